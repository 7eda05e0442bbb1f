#pragma once
// The strain diagram of one section state, for a checker who follows a point
// by hand: plane sections stay plane, so the strain falls linearly from the
// concrete's ultimate strain at the compression face through zero at the
// neutral axis; each bar layer and profile face is marked at its depth with
// its strain, and the bars' yield strain is drawn on both sides.

#include <string>
#include <vector>

#include "graphics/drawing_surface.h"

namespace kolom {

struct StrainLevel {
    double depth = 0;   // mm below the compression face
    double strain = 0;  // compression positive
    std::string label;  // the strain as the document writes it
};

struct StrainProfile {
    double h = 0;                                // section depth, mm
    double c = 0;                                // neutral-axis depth, mm
    double ecu = 0.003;                          // at the compression face
    double eyBars = 0;                           // yield strain of the bars
    std::string ecuLabel, eyLabel, cLabel;       // "εcu = 0,003", "εty = ...", "c = ... mm"
    std::string compressionLabel, tensionLabel;  // the words for the two sides
    std::vector<StrainLevel> levels;
};

// Layout size in the surface's pixels: depth runs down, compression strain
// to the left of the section line, tension to the right. Each level's value
// stands on the other side of the section line, clear of the strain line; a
// value that would overlap one already written is left to the table.
inline constexpr double kStrainDiagramWidth = 420, kStrainDiagramHeight = 260;

void plotStrainDiagram(DrawingSurface& s, const StrainProfile& p);

}  // namespace kolom
