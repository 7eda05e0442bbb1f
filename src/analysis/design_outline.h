#pragma once
// The design curve as the closed outline of the diagram, in kN-m (moment) and
// kN (load): from the load axis at phi PnMax along the plateau to point 2,
// point by point to full tension, and back up the load axis. The utilisation
// measures against it and the diagram draws it (all but the closing edge,
// which lies on the load axis).

#include <vector>

namespace kolom {

struct TitikKurvaReduksiRow;

struct OutlinePoint {
    double M = 0;  // kN-m
    double P = 0;  // kN
};

// Empty when the curve has fewer than two points: no outline exists.
std::vector<OutlinePoint> designOutline(const std::vector<TitikKurvaReduksiRow>& design);

}  // namespace kolom
