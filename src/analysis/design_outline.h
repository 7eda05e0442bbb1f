#pragma once
// The design curve as the closed outline of the diagram, in kN-m (moment) and
// kN (load): from the load axis at phi PnMax along the plateau to point 2,
// point by point to full tension, and back up the load axis. The utilisation
// measures against it and the diagram draws it (all but the closing edge,
// which lies on the load axis).

#include <cstddef>
#include <vector>

namespace kolom {

struct BarisTitikKurvaReduksi;

struct OutlinePoint {
    double M = 0;  // kN-m
    double P = 0;  // kN
};

// The outline of any curve whose points carry phiMn and phiPn, point 1 (the
// squash load) left out: phi PnMax caps the design load. Empty when the curve
// has fewer than two points: no outline exists.
template <class Point>
std::vector<OutlinePoint> outlineOfPoints(const std::vector<Point>& design) {
    std::vector<OutlinePoint> outline;
    if (design.size() < 2) return outline;
    const double top = design[1].phiPn;
    outline.reserve(design.size() + 1);
    outline.push_back({0, top});
    for (std::size_t k = 1; k < design.size(); ++k)
        outline.push_back({design[k].phiMn, design[k].phiPn});
    outline.push_back({0, top});
    return outline;
}

// The outline of the standard and the exact section's design curves.
std::vector<OutlinePoint> designOutline(const std::vector<BarisTitikKurvaReduksi>& design);

}  // namespace kolom
