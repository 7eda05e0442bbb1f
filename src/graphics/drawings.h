#pragma once
// The cross-section drawing and the interaction diagram.

#include <vector>

#include "analysis/kurva.h"
#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"
#include "model/load_cases.h"
#include "model/tabel_profil.h"

namespace kolom {

// Draws the section of the design to scale: concrete, tie, bars and profile.
// It asks nothing: a square's bar count that is not a multiple of 4 is the
// window's question, asked before it draws.
void Plot_Penampang(DrawingSurface& surface, const DataKolom& d, const ProfileValues& p);

// Draws the interaction diagram of the last computation, with the load point
// (Pu, Mu) of `d`.
void Plot_KurvaINT(DrawingSurface& surface, const DataKolom& d, const HasilKurva& r);

// The interaction diagram with every load case as its own numbered marker (a
// red circle with a cross, its number beside it) in place of the load point.
void plotLoadCases(DrawingSurface& surface, const HasilKurva& r,
                   const std::vector<LoadCase>& cases);

// The load cases' markers alone, drawn over the diagram of `r` that the
// surface shows (its coordinates set by Plot_KurvaINT).
void markLoadCases(DrawingSurface& surface, const HasilKurva& r,
                   const std::vector<LoadCase>& cases);

// The exact section's design curve, dashed, drawn over the diagram that the
// surface shows (its coordinates set by Plot_KurvaINT for the system's curve).
void markExactCurve(DrawingSurface& surface, const HasilKurva& exact);

}  // namespace kolom
