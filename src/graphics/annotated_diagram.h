#pragma once
// The interaction diagram for a report: axes with titles and round tick
// values on a light grid, a legend, the design data as a title, a white
// background, the point numbers that have room, and every load case marked,
// numbered and coloured by its verdict. A range that holds every case.

#include <string>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"
#include "model/load_case.h"

namespace kolom {

// The surface's size in its layout pixels, and the width of a thin line in
// those pixels (the design curve is twice as wide).
struct AnnotatedLayout {
    int width = 720;
    int height = 540;
    double thinLine = 1;
    std::string title;
    // The cases of the run when the diagram marks only some of them (the
    // legend says how many of how many); 0 when it marks all.
    std::size_t caseCount = 0;
};

inline constexpr int kAnnotatedWidth = 720;
inline constexpr int kAnnotatedHeight = 540;

// A thin line in layout pixels for a picture shown `scale` times its layout
// size: the shown width grows only with the square root of the scale, so a
// print-size picture keeps hairlines instead of strokes ten pixels wide.
double thinLineFor(double scale);

// The design in one line: shape and size, bars, cover, materials, profile,
// grade and axis.
std::string designTitle(const DataKolom& d);

// Round tick values (1, 2 or 5 times a power of ten apart) that lie in
// [lo, hi], about `count` of them; none when the interval is empty.
std::vector<double> roundTicks(double lo, double hi, int count);

// Draws the whole diagram on `surface`, which is layout.width x
// layout.height pixels. `cases` are drawn with their own number, red when the
// utilisation is above 1, green otherwise. With `exact` its nominal and design
// curves are drawn dashed beside the standard curve, and a case is green only when
// it lies within both design curves.
void plotAnnotatedDiagram(DrawingSurface& surface, const HasilKurva& r,
                          const std::vector<CheckedCase>& cases, const AnnotatedLayout& layout,
                          const HasilKurva* exact = nullptr);

// The same with every further curve of a run (those after the standard curve, in
// the run's order) dashed in its basis's colour and named in the legend; a
// case is green only when it lies within every design curve.
void plotAnnotatedDiagram(DrawingSurface& surface, const HasilKurva& r,
                          const std::vector<CheckedCase>& cases, const AnnotatedLayout& layout,
                          const CurveList& further);

// The cases a report checks: the load cases when there are any, otherwise
// the stored load point when it is a load (Pu or Mu above 0).
std::vector<CheckedCase> casesToCheck(const HasilKurva& r, const DataKolom& d,
                                      const std::vector<LoadCase>* loadCases);

}  // namespace kolom
