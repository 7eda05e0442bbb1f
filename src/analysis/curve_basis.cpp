#include "analysis/curve_basis.h"

namespace kolom {

std::vector<OutlinePoint> basisOutline(const std::vector<BasisPoint>& points) {
    // The squash load is left out: phi Pn,max caps the design load.
    return outlineOfPoints(points);
}

}  // namespace kolom
