#include "analysis/curve_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

#include "analysis/basis_sni2847.h"
#include "analysis/utilisation.h"

namespace kolom {

const CurveBasisInfo& basisInfo(CurveBasis b) {
    for (const CurveBasisInfo& info : kCurveBases) {
        if (info.basis == b) return info;
    }
    throw std::logic_error("curve basis without an entry in kCurveBases");
}

std::optional<CurveBasis> codeBasis(std::string_view name) {
    for (const CurveBasisInfo& info : kCurveBases) {
        if (!info.codeName.empty() && info.codeName == name) return info.basis;
    }
    return std::nullopt;
}

std::vector<CurveBasis> orderedBases(std::vector<CurveBasis> asked) {
    asked.push_back(CurveBasis::System);
    std::vector<CurveBasis> ordered;
    for (const CurveBasisInfo& info : kCurveBases) {
        if (std::find(asked.begin(), asked.end(), info.basis) != asked.end())
            ordered.push_back(info.basis);
    }
    return ordered;
}

RunCurve computeCurve(const DataKolom& d, const ProfileValues& p, CurveBasis b,
                      const BasisSettings& s) {
    switch (b) {
        case CurveBasis::System:
            return {b, Hitung(d, p)};
        case CurveBasis::Exact:
            return {b, Hitung(d, p, true)};
        case CurveBasis::Sni2847:
            return {b, sni2847Curve(d, p, s)};
    }
    throw std::logic_error("curve basis without a curve");
}

CurveList computeCurves(const DataKolom& d, const ProfileValues& p,
                        const std::vector<CurveBasis>& bases, const BasisSettings& s) {
    CurveList curves;
    curves.reserve(bases.size());
    for (const CurveBasis b : bases) curves.push_back(computeCurve(d, p, b, s));
    return curves;
}

const HasilKurva* findCurve(const CurveList& curves, CurveBasis b) {
    for (const RunCurve& c : curves) {
        if (c.basis == b) return std::get_if<HasilKurva>(&c.curve);
    }
    return nullptr;
}

const BasisCurve* findBasisCurve(const CurveList& curves, CurveBasis b) {
    for (const RunCurve& c : curves) {
        if (c.basis == b) return std::get_if<BasisCurve>(&c.curve);
    }
    return nullptr;
}

double utilisation(const RunCurve& c, double Pu, double Mu) {
    return std::visit([&](const auto& curve) { return utilisation(curve, Pu, Mu); }, c.curve);
}

const std::vector<OutlinePoint>& designOutlineOf(const RunCurve& c) {
    return std::visit(
        [](const auto& curve) -> const std::vector<OutlinePoint>& { return curve.outline; },
        c.curve);
}

std::vector<double> utilisations(const CurveList& curves, double Pu, double Mu) {
    std::vector<double> u;
    u.reserve(curves.size());
    for (const RunCurve& c : curves) u.push_back(utilisation(c, Pu, Mu));
    return u;
}

double worstUtilisation(const std::vector<double>& u) {
    double worst = 0;
    for (const double x : u) {
        if (std::isnan(x)) return x;
        worst = std::max(worst, x);
    }
    return worst;
}

bool withinEveryCurve(const std::vector<double>& u) {
    return !u.empty() && std::all_of(u.begin(), u.end(), [](double x) { return x <= 1; });
}

std::vector<CaseOnCurves> checkOnCurves(const CurveList& curves, std::vector<LoadCase> cases) {
    std::vector<CaseOnCurves> checked;
    checked.reserve(cases.size());
    for (LoadCase& c : cases) {
        std::vector<double> u = utilisations(curves, c.Pu, c.Mu);
        checked.push_back({std::move(c), std::move(u)});
    }
    return checked;
}

std::vector<CheckedCase> worstOfCurves(const std::vector<CaseOnCurves>& checked) {
    std::vector<CheckedCase> worst;
    worst.reserve(checked.size());
    for (const CaseOnCurves& c : checked) worst.push_back({{}, c.worst()});
    return worst;
}

}  // namespace kolom
