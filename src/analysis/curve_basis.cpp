#include "analysis/curve_basis.h"

#include <array>

#include "analysis/basis_sni2847.h"

namespace kolom {

namespace {

constexpr std::array<BasisEntry, 1> kBases = {{
    {kSni2847Id, &sni2847Curve},
}};

}  // namespace

std::span<const BasisEntry> registeredBases() { return kBases; }

const BasisEntry* findBasis(std::string_view id) {
    for (const BasisEntry& b : kBases) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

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
