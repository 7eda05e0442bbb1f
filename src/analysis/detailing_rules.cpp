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

double leastTieDiameter(double dbar) {
    // 25.7.2.2: D10 ties round bars up to D32, D13 round D36 and larger.
    return dbar > 32 ? 13 : 10;
}

namespace {

constexpr double kLeastSpiralDiameter = 10;  // mm, SNI 2847:2019 25.7.3.2

bool hasSpiral(const DataKolom& d, const DetailingSettings& s) {
    return s.transverse == Transverse::Spiral && d.bentuk == Bentuk::Lingkaran;
}

}  // namespace

double transverseDiameter(const DataKolom& d, const DetailingSettings& s) {
    if (hasSpiral(d, s)) return std::max(s.spiral, kLeastSpiralDiameter);
    return std::max(s.sengkang.value_or(0.0), leastTieDiameter(d.dbar));
}

std::vector<DetailingCheck> detailingChecks(const DataKolom& d, const ProfileValues& p,
                                            const DetailingSettings& s) {
    std::vector<DetailingCheck> rows;
    auto add = [&](DetailingRule rule, std::string_view clause, double value, double limit,
                   Bound bound) {
        const bool ok = bound == Bound::AtLeast  ? value >= limit
                        : bound == Bound::AtMost ? value <= limit
                                                 : value > limit;
        rows.push_back({rule, clause, value, limit, bound, ok});
    };
    const double Ag = grossArea(d);
    const double rho = barArea(d) / Ag * 100;  // %
    const bool spiral = hasSpiral(d, s);
    // 19.2.1.1 (Table 19.2.1.1): structural concrete at least 17 MPa.
    add(DetailingRule::ConcreteStrength, "SNI 2847:2019 19.2.1.1", d.fc, 17, Bound::AtLeast);
    if (s.srpmk) {
        // Table 19.2.1.1: at least 21 MPa in a special moment frame.
        add(DetailingRule::FrameConcrete, "SNI 2847:2019 Tabel 19.2.1.1", d.fc, 21, Bound::AtLeast);
        // 20.2.2.5: longitudinal bars of a special moment frame at most 420 MPa.
        add(DetailingRule::FrameBarYield, "SNI 2847:2019 20.2.2.5", d.fy, 420, Bound::AtMost);
        // 18.7.2.1(a): the least dimension through the centroid at least 300
        // mm; the side of the square, the diameter of the circle.
        add(DetailingRule::FrameLeastDimension, "SNI 2847:2019 18.7.2.1", d.h, 300, Bound::AtLeast);
    }
    if (spiral) {
        add(DetailingRule::SpiralDiameter, "SNI 2847:2019 25.7.3.2", s.spiral, kLeastSpiralDiameter,
            Bound::AtLeast);
    } else {
        // 25.7.2.2; a tie left unset is taken as the least the bars ask.
        add(DetailingRule::TieDiameter, "SNI 2847:2019 25.7.2.2",
            s.sengkang.value_or(leastTieDiameter(d.dbar)), leastTieDiameter(d.dbar),
            Bound::AtLeast);
    }
    // 20.6.1.3.1: the cover is measured to the tie (or spiral), which sits
    // outside the bars; never over a thinner one than 25.7.2.2 asks.
    add(DetailingRule::CoverToTie, "SNI 2847:2019 20.6.1.3.1", d.d1,
        s.selimut + transverseDiameter(d, s) + d.dbar / 2, Bound::AtLeast);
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
    if (spiral) {
        // 25.7.3.3: rho_s = 4 Asp / (Dc s) >= 0.45 (Ag / Ach - 1) fc / fyt. The
        // cover is clear to the spiral, so the core's diameter Dc to the
        // spiral's outside is h - 2 cover and Ach = pi Dc^2 / 4; fyt counts up
        // to 700 MPa (Table 20.2.2.4(a), spirals for confinement).
        const double Dc = d.h - 2 * s.selimut;
        const double Asp = 0.7853981633974475 * (s.spiral * s.spiral);
        const double Ach = 0.7853981633974475 * (Dc * Dc);
        const double fyt = std::min(s.fyt, 700.0);
        const bool core = Dc > 0;
        const double rhoS = core ? 4 * Asp / (Dc * s.jarak_spiral) * 100 : 0;  // %
        const double least = core ? 0.45 * (Ag / Ach - 1) * d.fc / fyt * 100
                                  : std::numeric_limits<double>::infinity();
        add(DetailingRule::SpiralRatio, "SNI 2847:2019 25.7.3.3", rhoS, least, Bound::AtLeast);
        // 25.7.3.1: the clear pitch at least the greater of 25 mm and 4/3 of
        // the largest aggregate, and at most 75 mm.
        const double clear = s.jarak_spiral - s.spiral;
        add(DetailingRule::SpiralPitchMin, "SNI 2847:2019 25.7.3.1", clear,
            std::max(25.0, 4.0 / 3.0 * s.agregat), Bound::AtLeast);
        add(DetailingRule::SpiralPitchMax, "SNI 2847:2019 25.7.3.1", clear, 75, Bound::AtMost);
    }
    const bool profile = d.idx_profil >= 0 && p.H > 0 && p.B > 0;
    if (!profile) return rows;
    // I1.3(b): the strength is computed from the steel's specified yield stress;
    // a profile without a grade has none and would count for nothing.
    add(DetailingRule::ProfileGrade, "SNI 1729:2020 I1.3", p.fyp, 0, Bound::Above);
    // I1.3(a): normal-weight concrete of a composite member 21 to 70 MPa.
    add(DetailingRule::CompositeConcreteMin, "SNI 1729:2020 I1.3", d.fc, 21, Bound::AtLeast);
    add(DetailingRule::CompositeConcreteMax, "SNI 1729:2020 I1.3", d.fc, 70, Bound::AtMost);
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
