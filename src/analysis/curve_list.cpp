#include "analysis/curve_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

#include "analysis/parallel_for.h"
#include "analysis/utilisation.h"

namespace kolom {

std::optional<CurveBasis> codeBasis(std::string_view name) {
    for (const DesignBasis* basis : kDesignBases) {
        if (!basis->codeName.empty() && basis->codeName == name) return basis->basis;
    }
    return std::nullopt;
}

std::vector<CurveBasis> orderedBases(std::vector<CurveBasis> asked) {
    asked.push_back(CurveBasis::Standard);
    std::vector<CurveBasis> ordered;
    for (const DesignBasis* basis : kDesignBases) {
        if (std::find(asked.begin(), asked.end(), basis->basis) != asked.end())
            ordered.push_back(basis->basis);
    }
    return ordered;
}

RunCurve computeCurve(const DataKolom& d, const ProfileValues& p, CurveBasis b,
                      const BasisSettings& s) {
    return {b, basisInfo(b).curve(d, p, s)};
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

double balancedLoad(const RunCurve& c) {
    if (const auto* rows = std::get_if<HasilKurva>(&c.curve)) return rows->totals.Pnb / 1000;
    return std::get<BasisCurve>(c.curve).Pnb;
}

double utilisation(const RunCurve& c, double Pu, double Mu) {
    return std::visit([&](const auto& curve) { return utilisation(curve, Pu, Mu); }, c.curve);
}

void utilisations(const RunCurve& c, std::span<const RayLoad> loads, std::span<double> out) {
    std::visit([&](const auto& curve) { utilisations(curve, loads, out); }, c.curve);
}

std::vector<OutlinePoint> designOutlineOf(const RunCurve& c) {
    return std::visit([](const auto& curve) { return drawnOutline(curve); }, c.curve);
}

std::vector<double> utilisations(const CurveList& curves, double Pu, double Mu) {
    std::vector<double> u;
    u.reserve(curves.size());
    for (const RunCurve& c : curves) u.push_back(utilisation(c, Pu, Mu));
    return u;
}

double worstUtilisation(std::span<const double> u) {
    double worst = 0;
    for (const double x : u) {
        if (std::isnan(x)) return x;
        worst = std::max(worst, x);
    }
    return worst;
}

bool withinEveryCurve(std::span<const double> u) {
    return !u.empty() && std::all_of(u.begin(), u.end(), [](double x) { return x <= 1; });
}

CaseUtilisations::CaseUtilisations(std::span<const double> u) : size_(u.size()) {
    if (u.size() > kCapacity) throw std::length_error("more utilisations than curve bases");
    std::copy(u.begin(), u.end(), values_.begin());
}

CasesOnCurves checkOnCurves(const CurveList& curves, std::vector<LoadCase> cases) {
    if (curves.size() > CaseUtilisations::kCapacity)
        throw std::length_error("more curves than curve bases");
    // Curve by curve, a piece of the cases at once: the piece shares the
    // curve's states, and many pieces are spread over the cores. A case reads
    // the same in any piece, so the pieces change nothing but the time.
    constexpr std::size_t kPiece = 16384;
    const std::size_t pieces = (cases.size() + kPiece - 1) / kPiece;
    std::vector<double> u(cases.size() * curves.size());
    auto work = [&](std::size_t job) {
        const std::size_t i = job % curves.size(), from = job / curves.size() * kPiece;
        const std::size_t count = std::min(kPiece, cases.size() - from);
        std::vector<RayLoad> loads(count);
        for (std::size_t k = 0; k < count; ++k) loads[k] = {cases[from + k].Pu, cases[from + k].Mu};
        std::vector<double> one(count);
        utilisations(curves[i], loads, one);
        for (std::size_t k = 0; k < count; ++k) u[(from + k) * curves.size() + i] = one[k];
    };
    if (pieces > 1) {
        forEachIndexInParallel(pieces * curves.size(), work);
    } else {
        for (std::size_t job = 0; job < pieces * curves.size(); ++job) work(job);
    }
    return {std::move(cases), std::move(u), curves.size()};
}

std::vector<CheckedCase> worstOfCurves(const CasesOnCurves& checked) {
    std::vector<CheckedCase> worst;
    worst.reserve(checked.size());
    for (std::size_t k = 0; k < checked.size(); ++k)
        worst.push_back({{}, worstUtilisation(checked.utilisations(k))});
    return worst;
}

}  // namespace kolom
