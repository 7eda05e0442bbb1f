#pragma once
// The Mx-My diagram of a biaxial check: the contours of the design surface
// at a few axial loads, each labelled with its Pu, and every case marked at
// its (Mux, Muy) with its number and its verdict's shape (a filled circle
// within every curve, a cross beyond one). Mux runs to the right, Muy up, on
// one scale, so that a circle's contour is drawn round.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/biaxial_contour.h"
#include "graphics/annotated_diagram.h"
#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"

namespace kolom {

// The most cases a picture marks; beyond it the worst are marked and the
// legend says how many of how many.
inline constexpr std::size_t kBiaxialMarkLimit = 100;

struct BiaxialMark {
    std::size_t number = 0;  // the case's number in its load file
    BiaxialLoad load;
    bool ok = false;  // within every curve of the run
};

// What the diagram draws, computed beforehand so that drawing only draws.
struct BiaxialPicture {
    std::string title;     // the design in one line (designTitle)
    std::string subtitle;  // a second line, e.g. the case shown; may be empty
    // The standard curve's contours first, then each further curve's (drawn
    // dashed in its basis's colour), each at its level.
    std::vector<BiaxialContour> contours;
    double governingPu = 0;          // the contours at this level are drawn thick
    std::vector<BiaxialMark> marks;  // the worst first
    std::size_t caseCount = 0;       // the run's cases when marks holds only some; else 0
};

// The picture of a run's biaxial cases: the standard contours at the levels
// of contourLevels (from the governing case and the cases' loads, within the
// standard curve), each further curve's at the governing case's Pu, and at
// most `limit` cases, the worst first.
// `designs` are the run's curves prepared (prepareBiaxialCurves), the
// standard curve first, as `checked` was checked on them. Throws Refused when a
// direction's curve cannot be found.
BiaxialPicture biaxialPicture(const DataKolom& d, std::span<const BiaxialDesign> designs,
                              const BiaxialCasesOnCurves& checked,
                              std::size_t limit = kBiaxialMarkLimit);

// The picture of case k alone: every curve's contour at its Pu, the case
// marked, and the case named in the subtitle.
BiaxialPicture biaxialCasePicture(const DataKolom& d, std::span<const BiaxialDesign> designs,
                                  const BiaxialCasesOnCurves& checked, std::size_t k);

// Draws the picture on `surface`, which is layout.width x layout.height
// pixels (layout.title and layout.caseCount are not read: the picture
// carries its own).
void plotBiaxialDiagram(DrawingSurface& surface, const BiaxialPicture& picture,
                        const AnnotatedLayout& layout);

}  // namespace kolom
