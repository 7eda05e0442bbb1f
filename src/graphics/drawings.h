#pragma once
// The cross-section drawing and the interaction diagram.

#include <vector>

#include "analysis/kurva.h"
#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"
#include "model/load_cases.h"
#include "model/prompter.h"
#include "model/tabel_profil.h"

namespace kolom {

// Draws the section of the current design to scale: concrete, tie, bars and
// profile. A square section whose bar count is not a multiple of 4 asks
// `prompter` for a count first and stores the answer in d.nbar (the box is
// not rewritten); without a prompter nothing is asked.
void Plot_Penampang(DrawingSurface& surface, DataKolom& d, const ProfileValues& p,
                    Prompter* prompter);

// Draws the interaction diagram of the last computation, with the load point
// (Pu, Mu) of `d`.
void Plot_KurvaINT(DrawingSurface& surface, const DataKolom& d, const HasilKurva& r);

// The interaction diagram with every load case as its own numbered marker (a
// red circle with a cross, its number beside it) in place of the load point.
void plotLoadCases(DrawingSurface& surface, const HasilKurva& r,
                   const std::vector<LoadCase>& cases);

}  // namespace kolom
