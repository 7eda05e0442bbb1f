#pragma once
// The cross-section drawing and the interaction diagram.

#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"
#include "model/load_case.h"
#include "model/tabel_profil.h"

namespace kolom {

// Draws the section of the design to scale: concrete, tie, bars and profile.
// It asks nothing: a square's bar count that is not a multiple of 4 is the
// window's question, asked before it draws.
void Plot_Penampang(DrawingSurface& surface, const DataKolom& d, const ProfileValues& p);

// Draws the interaction diagram of the last computation, with the load point
// (Pu, Mu) of `d`.
void Plot_KurvaINT(DrawingSurface& surface, const DataKolom& d, const HasilKurva& r);

// The interaction diagram with every load case as its own numbered marker
// (see verdictMarker, its number beside it in the marker's colour) in place of
// the load point.
void plotLoadCases(DrawingSurface& surface, const HasilKurva& r,
                   const std::vector<LoadCase>& cases);

// The same with every curve of a run: the diagram of the first, each further
// curve dashed over it, and a case OK only when it lies within every curve.
// With `checked` (the run's check of the same cases, in their order) each
// verdict is the run's: a bare circle's case is read in its weakest direction.
void plotLoadCases(DrawingSurface& surface, const CurveList& curves,
                   const std::vector<LoadCase>& cases,
                   const std::vector<CheckedCase>* checked = nullptr);

// The load cases' markers alone, drawn over the diagram of `r` that the
// surface shows (its coordinates set by Plot_KurvaINT). A case is OK when it
// lies within the design curve of `r` and, when given, within `exact`'s too.
// With `checked` (the run's check of the same cases on those curves) each
// verdict is the run's.
void markLoadCases(DrawingSurface& surface, const HasilKurva& r, const std::vector<LoadCase>& cases,
                   const HasilKurva* exact = nullptr,
                   const std::vector<CheckedCase>* checked = nullptr);

// The colours of a case within its capacity and of one beyond it: a dark
// green and a red that differ in grey as well as in hue.
inline constexpr Colour kCaseOkColour{0, 150, 0};
inline constexpr Colour kCaseNotOkColour{255, 0, 0};

// A load case's verdict as a shape, so that it reads without colour: a filled
// circle for OK, a diagonal cross for NOT OK, centred on (x, y). `halfX` is
// the circle's radius and the cross's half width in horizontal units,
// `halfY` the cross's half height in vertical units. Leaves the pen solid,
// one pixel wide, and the fill off.
void verdictMarker(DrawingSurface& s, double x, double y, double halfX, double halfY, bool ok);

// The exact section's design curve, dashed, drawn over the diagram that the
// surface shows (its coordinates set by Plot_KurvaINT for the standard curve).
void markExactCurve(DrawingSurface& surface, const HasilKurva& exact);

// Any further design curve (another basis) dashed over the diagram.
void dashedOutline(DrawingSurface& surface, const std::vector<OutlinePoint>& outline);

}  // namespace kolom
