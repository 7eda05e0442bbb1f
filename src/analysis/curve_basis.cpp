#include "analysis/curve_basis.h"

namespace kolom {

std::vector<OutlinePoint> basisOutline(const std::vector<BasisPoint>& points) {
    std::vector<OutlinePoint> outline;
    if (points.size() < 2) return outline;
    // The squash load is left out: phi Pn,max caps the design load.
    const double top = points[1].phiPn;
    outline.reserve(points.size() + 1);
    outline.push_back({0, top});
    for (std::size_t k = 1; k < points.size(); ++k)
        outline.push_back({points[k].phiMn, points[k].phiPn});
    outline.push_back({0, top});
    return outline;
}

}  // namespace kolom
