#include "analysis/design_outline.h"

#include "analysis/kurva.h"

namespace kolom {

std::vector<OutlinePoint> designOutline(const std::vector<TitikKurvaReduksiRow>& design) {
    std::vector<OutlinePoint> outline;
    if (design.size() < 2) return outline;
    // Point 1 (the squash load) is left out: phi PnMax caps the design load.
    const double top = design[1].phiPn;
    outline.reserve(design.size() + 1);
    outline.push_back({0, top});
    for (std::size_t k = 1; k < design.size(); ++k) {
        outline.push_back({design[k].phiMn, design[k].phiPn});
    }
    outline.push_back({0, top});
    return outline;
}

}  // namespace kolom
