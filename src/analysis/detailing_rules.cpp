#include "analysis/detailing_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/design_search.h"
#include "model/design_rules.h"
#include "model/section_geometry.h"
#include "model/section_model.h"

namespace kolom {

std::vector<BarPosition> barPositions(const DataKolom& d) {
    // the section geometry's bars, seen from the compression face
    const SectionGeometry g = barGeometry(d);
    std::vector<BarPosition> bars;
    bars.reserve(g.bars.size());
    for (const GeometryBar& b : g.bars) bars.push_back({facePlace(g, b).along, b.depth});
    return bars;
}

double profileBarGap(const DataKolom& d, const ProfileValues& p) {
    // half the outline along the depth and across it, centred in the section
    const double halfDepth = (d.sumbu == Sumbu::Kuat ? p.H : p.B) / 2;
    const double halfWidth = (d.sumbu == Sumbu::Kuat ? p.B : p.H) / 2;
    double least = std::numeric_limits<double>::infinity();
    for (const BarPosition& b : barPositions(d)) {
        const double outX = std::fabs(b.x) - halfWidth;
        const double outY = std::fabs(b.y - d.h / 2) - halfDepth;
        // outside: the distance to the rectangle; inside: minus the depth reached
        const double centre = outX > 0 || outY > 0
                                  ? std::hypot(std::max(outX, 0.0), std::max(outY, 0.0))
                                  : std::max(outX, outY);
        least = std::min(least, centre - d.dbar / 2);
    }
    return least;
}

std::vector<DetailingCheck> detailingChecks(const DataKolom& d, const ProfileValues& p,
                                            const DetailingSettings& s) {
    std::vector<DetailingCheck> rows;
    auto add = [&](DetailingRule rule, std::string_view clause, double value, double limit,
                   Bound bound) {
        const bool ok = bound == Bound::AtLeast ? value >= limit : value <= limit;
        rows.push_back({rule, clause, value, limit, bound, ok});
    };
    const double Ag = grossArea(d);
    const double rho = barArea(d) / Ag * 100;  // %
    // 20.6.1.3.1: the cover is measured to the tie, which sits outside the bars.
    add(DetailingRule::CoverToTie, "SNI 2847:2019 20.6.1.3.1", d.d1,
        s.selimut + s.sengkang + d.dbar / 2, Bound::AtLeast);
    // 25.2.3: clear spacing of column bars at least 1.5 db, 40 mm and 4/3 of
    // the largest aggregate.
    add(DetailingRule::BarSpacing, "SNI 2847:2019 25.2.3", clearBarSpacing(d),
        std::max({1.5 * d.dbar, 40.0, 4.0 / 3.0 * s.agregat}), Bound::AtLeast);
    add(DetailingRule::BarRatioMin, "SNI 2847:2019 10.6.1.1", rho, kBarRatioMinPercent,
        Bound::AtLeast);
    // 18.7.4.1 narrows the upper limit to 6 % in a special moment frame.
    if (s.srpmk) {
        add(DetailingRule::BarRatioMax, "SNI 2847:2019 18.7.4.1", rho, 6, Bound::AtMost);
    } else {
        add(DetailingRule::BarRatioMax, "SNI 2847:2019 10.6.1.1", rho, kBarRatioMaxPercent,
            Bound::AtMost);
    }
    // 10.7.3.1: four bars within ties, six within a spiral.
    add(DetailingRule::BarCountMin, "SNI 2847:2019 10.7.3.1", d.nbar,
        s.transverse == Transverse::Spiral ? 6 : 4, Bound::AtLeast);
    const bool profile = d.idx_profil >= 0 && p.H > 0 && p.B > 0;
    if (!profile) return rows;
    const double Aprofil = profileStrips(d, p).Aprop;
    // I2.1a(1): the steel core at least 1 % of the composite section.
    add(DetailingRule::SteelCore, "SNI 1729:2020 I2.1a(1)", Aprofil / Ag * 100, 1, Bound::AtLeast);
    // I2.1a(3): continuous longitudinal bars at least 0.4 % of the section.
    add(DetailingRule::CompositeBarRatio, "SNI 1729:2020 I2.1a(3)", rho, 0.4, Bound::AtLeast);
    // I2.1e: clear spacing between the steel core and the bars at least 1.5 db and 38 mm.
    add(DetailingRule::ProfileGap, "SNI 1729:2020 I2.1e", profileBarGap(d, p),
        std::max(1.5 * d.dbar, 38.0), Bound::AtLeast);
    return rows;
}

}  // namespace kolom
