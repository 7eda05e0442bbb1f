#include "analysis/biaxial_check.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace kolom {

double momentAngleDegrees(double Mux, double Muy) {
    constexpr double kDegreesPerRadian = 57.29577951308232;  // 180 / pi
    return momentAngle(Mux, Muy) * kDegreesPerRadian;
}

BiaxialCasesOnCurves::BiaxialCasesOnCurves(const std::vector<BiaxialCaseOnCurves>& checked) {
    for (const BiaxialCaseOnCurves& c : checked) {
        if (cases_.empty()) curves_ = c.utilisation.size();
        if (c.utilisation.size() != curves_)
            throw std::invalid_argument("every case needs one utilisation per curve");
        cases_.push_back(c.load);
        utilisation_.insert(utilisation_.end(), c.utilisation.begin(), c.utilisation.end());
    }
}

bool BiaxialCasesOnCurves::allOk() const {
    for (std::size_t k = 0; k < size(); ++k) {
        if (!ok(k)) return false;
    }
    return true;
}

std::size_t BiaxialCasesOnCurves::governing() const {
    std::size_t at = size();
    for (std::size_t k = 0; k < size(); ++k) {
        const double w = worst(k);
        if (at == size() || w > worst(at) || (std::isnan(w) && !std::isnan(worst(at)))) at = k;
    }
    return at;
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
    BiaxialCasesOnCurves checked;
    checked.curves_ = designs.size();
    checked.utilisation_.resize(cases.size() * designs.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::vector<double> u = biaxialUtilisations(designs[i], loads);
        for (std::size_t k = 0; k < u.size(); ++k)
            checked.utilisation_[k * designs.size() + i] = u[k];
    }
    checked.cases_ = std::move(cases);
    return checked;
}

BiaxialCasesOnCurves checkBiaxialOnCurves(const DataKolom& d, const ProfileValues& p,
                                          const CurveList& curves, std::vector<BiaxialCase> cases,
                                          const BasisSettings& s) {
    const std::vector<BiaxialDesign> designs = prepareBiaxialCurves(d, p, curves, s);
    return checkBiaxialOnCurves(designs, std::move(cases));
}

}  // namespace kolom
