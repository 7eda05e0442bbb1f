#include "analysis/biaxial_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "analysis/continuous_curve.h"
#include "analysis/parallel_for.h"

namespace kolom {

double momentAngleDegrees(double Mux, double Muy) {
    constexpr double kDegreesPerRadian = 57.29577951308232;  // 180 / pi
    return momentAngle(Mux, Muy) * kDegreesPerRadian;
}

std::vector<BiaxialDesign> prepareBiaxialCurves(const DataKolom& d, const ProfileValues& p,
                                                const CurveList& curves, const BasisSettings& s) {
    std::vector<BiaxialDesign> designs;
    designs.reserve(curves.size());
    for (const RunCurve& c : curves) designs.push_back(prepareBiaxial(d, p, c, s));
    return designs;
}

BiaxialCasesOnCurves checkBiaxialOnCurves(std::span<const BiaxialDesign> designs,
                                          std::vector<BiaxialCase> cases) {
    if (designs.size() > CaseUtilisations::kCapacity)
        throw std::length_error("more curves than curve bases");
    std::vector<BiaxialLoad> loads;
    loads.reserve(cases.size());
    for (const BiaxialCase& c : cases) loads.push_back({c.Pu, c.Mux, c.Muy});
    std::vector<double> all(cases.size() * designs.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::vector<double> u = biaxialUtilisations(designs[i], loads);
        for (std::size_t k = 0; k < u.size(); ++k) all[k * designs.size() + i] = u[k];
    }
    return {std::move(cases), std::move(all), designs.size()};
}

double designMomentAt(const std::vector<OutlinePoint>& outline, double Pu) {
    double farthest = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const OutlinePoint a = outline[k], b = outline[k + 1];
        if (Pu < std::min(a.P, b.P) || Pu > std::max(a.P, b.P)) continue;
        const double M =
            a.P == b.P ? std::max(a.M, b.M) : a.M + (b.M - a.M) * (Pu - a.P) / (b.P - a.P);
        if (!(M <= farthest)) farthest = M;
    }
    return farthest;
}

double designMomentAt(const RunCurve& c, double Pu) {
    return std::visit(
        [&](const auto& curve) {
            return curve.continuous ? curve.continuous->momentAt(Pu)
                                    : designMomentAt(curve.outline, Pu);
        },
        c.curve);
}

BiaxialCasesOnCurves checkBiaxialOnCurves(const DataKolom& d, const ProfileValues& p,
                                          const CurveList& curves, std::vector<BiaxialCase> cases,
                                          const BasisSettings& s) {
    const std::vector<BiaxialDesign> designs = prepareBiaxialCurves(d, p, curves, s);
    return checkBiaxialOnCurves(designs, std::move(cases));
}

}  // namespace kolom
