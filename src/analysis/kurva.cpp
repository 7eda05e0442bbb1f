#include "analysis/kurva.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/depth_curve.h"
#include "analysis/design_basis.h"
#include "analysis/neutral_axis.h"
#include "model/design_rules.h"
#include "model/number_text.h"
#include "model/section_model.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// Sizes and strengths far beyond any column overflow or underflow inside the
// formulas (a circle's h^3 becomes infinite, its tiny segment area 0) while
// every search still converges; the first value that the report would print as
// NaN or Infinity is named here instead.
std::optional<Refusal> nonFiniteResult(const HasilKurva& r) {
    std::optional<Refusal> found;
    // point 0: a section total
    auto check = [&](const Message& name, int point, double v) {
        if (found || std::isfinite(v)) return;
        const Message where =
            point > 0 ? msg("%1 titik %2 = %3", {name, std::to_string(point), boxText(v)})
                      : joined({name, " = " + boxText(v)});
        found = outOfRange(where, boxText(v));
    };
    const SectionTotals& t = r.totals;
    check("Ag", 0, t.Ag);
    check("rho_tul", 0, t.rho_tul);
    check("rho_profil", 0, t.rho_profil);
    check("rho_total", 0, t.rho_total);
    check("Pn0", 0, t.Pn0);
    check("Pn_batas", 0, t.Pn_batas);
    for (const AnalysedPoint& point : r.points) {
        const SectionState& s = point.state;
        check("c", point.number, s.c);
        check("Cc", point.number, s.Cc);
        check("y0", point.number, s.y0);
        for (const auto* layers : {&s.bars, &s.strips}) {
            for (const LayerState& l : *layers) {
                // The names are made only for a value that is refused: this
                // loop runs over every layer of every point.
                if (!std::isfinite(l.reg)) check(msg("regangan suatu lapis"), point.number, l.reg);
                if (!std::isfinite(l.gaya)) check(msg("gaya suatu lapis"), point.number, l.gaya);
            }
        }
    }
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const int point = static_cast<int>(k + 1);
        check("Pn", point, r.TitikKurva[k].Pn);
        check("Mn", point, r.TitikKurva[k].Mn);
        check("phi Pn", point, r.TitikKurvaReduksi[k].phiPn);
        check("phi Mn", point, r.TitikKurvaReduksi[k].phiMn);
    }
    return found;
}

// Areas, steel ratios, the squash load and its 0.8 share, the factor limit.
SectionTotals sectionTotals(const DataKolom& d, const ProfileValues& p, const SectionModel& m,
                            double topCut) {
    SectionTotals t;
    t.n_titik = 5 + 2 * static_cast<int>(d.n_tambahan);
    t.Ag = grossArea(d);
    t.As_tot = barArea(d);
    t.Aprop = m.strips.Aprop;
    t.rho_tul = t.As_tot / t.Ag * 100;
    t.rho_profil = t.Aprop / t.Ag * 100;
    t.rho_total = (t.As_tot + t.Aprop) / t.Ag * 100;
    // The squash load deducts the bars and the profile from the concrete area.
    t.Pn0 = 0.85 * d.fc * ((t.Ag - t.As_tot) - t.Aprop) + t.As_tot * d.fy + t.Aprop * p.fyp;
    t.PnMax = t.Pn0 * topCut;
    // Below 0.1 fc Ag (or the balanced load, if smaller) the factor moves
    // from phi_kolom towards phi_balok; the balanced load is set later.
    t.Pn_batas = t.Ag * (0.1 * d.fc);
    return t;
}

}  // namespace

Refused::Refused(Refusal refusal)
    : std::runtime_error(translated(refusal)), refusal_(std::move(refusal)) {}

Refusal notConverged(int number, double load) {
    const std::string kN = fixedNumber(load / 1000, 1, false);
    return Refusal{"point " + std::to_string(number), kN,
                   msg("pencarian garis netral untuk titik %1 (Pn = %2 kN) tidak konvergen: tidak "
                       "ada kedalaman garis netral sampai 3 x h yang memikul beban ini",
                       {std::to_string(number), kN})};
}

Refusal outOfRange(const Message& where, const std::string& value) {
    return Refusal{
        "", value,
        msg("%1: ukuran dan kekuatan rancangan ini di luar jangkauan perhitungan", {where})};
}

namespace {

// One point of the curve: the neutral-axis depth that carries `load` (N).
struct SolvedPoint {
    AnalysedPoint point;
    double Mn = 0;  // N mm
};

SolvedPoint solvePoint(const SectionModel& m, int number, PointKind kind, double load) {
    AxisSearch found = iterasi_cariM(m, load);
    if (!found.converged) {
        throw Refused(notConverged(number, load));
    }
    return {{number, kind, load, std::move(found.state)}, found.Mn};
}

// A row of the curve tables, from N and N mm.
BarisTitikKurva curveRow(double Pn, double Mn, PointKind kind) {
    return {Pn / 1000, Mn / 1000000, kind, std::string(pointLabel(kind))};
}

// The nominal curve, solved in the order the report prints the points: 2,
// the balanced point, the extra points of each zone, pure bending.
void nominalCurve(HasilKurva& r, const DataKolom& d) {
    const SectionModel& m = r.model;
    SectionTotals& t = r.totals;
    const int n = static_cast<int>(d.n_tambahan);
    r.TitikKurva.assign(static_cast<std::size_t>(t.n_titik), {});
    auto row = [&](int k) -> BarisTitikKurva& {
        return r.TitikKurva[static_cast<std::size_t>(k - 1)];
    };
    auto solved = [&](int k, PointKind kind, double load) {
        SolvedPoint s = solvePoint(m, k, kind, load);
        row(k) = curveRow(load, s.Mn, kind);
        r.points.push_back(std::move(s.point));
    };

    row(1) = curveRow(t.Pn0, 0, PointKind::Pn0);
    solved(2, PointKind::PnMax, t.PnMax);

    BalancedPoint b = Hitung_Balans(m);
    t.Pnb = b.Pnb;
    t.Mnb = b.Mnb;
    if (t.Pn_batas > t.Pnb) t.Pn_batas = t.Pnb;
    const double Pfull = -t.As_tot * d.fy - t.Aprop * r.model.fyp;
    const std::vector<CurvePlace> places =
        curvePlaces({t.Pn0, t.PnMax, t.Pnb, leastLoad(m), Pfull}, n);
    auto each = [&](PointKind kind, auto&& f) {
        for (std::size_t k = 0; k < places.size(); ++k)
            if (places[k].kind == kind) f(static_cast<int>(k + 1), places[k].load);
    };
    each(PointKind::Balans, [&](int k, double /*load*/) {
        row(k) = curveRow(b.Pnb, b.Mnb, PointKind::Balans);
        r.points.push_back({k, PointKind::Balans, b.Pnb, std::move(b.state)});
    });
    for (const PointKind kind : {PointKind::Tekan, PointKind::Tarik, PointKind::BalokMurni})
        each(kind, [&](int k, double load) { solved(k, kind, load); });
    row(t.n_titik) = curveRow(Pfull, 0, PointKind::FullTarik);
}

// The net tensile strain of the deepest bar layer at a point's depth c.
double netTensileStrain(const SectionModel& m, double c) {
    return 0.003 * (m.layers.rows.back().y - c) / c;
}

// The design curve: the nominal one, each row scaled by the basis's reduction
// factor of its state.
std::vector<BarisTitikKurvaReduksi> designCurve(const HasilKurva& r, const DataKolom& d,
                                                const DesignBasis& basis, const BasisSettings& s) {
    const double Pn_batas = r.totals.Pn_batas / 1000;  // kN, as the rows
    std::vector<std::optional<double>> eps_t(r.TitikKurva.size());
    for (const AnalysedPoint& point : r.points)
        eps_t[static_cast<std::size_t>(point.number - 1)] =
            netTensileStrain(r.model, point.state.c);
    std::vector<BarisTitikKurvaReduksi> design;
    design.reserve(r.TitikKurva.size());
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const BarisTitikKurva& row = r.TitikKurva[k];
        const double phi = basis.phi(d, s, {row.Pn, Pn_batas, eps_t[k]});
        design.push_back({row.Pn * phi, row.Mn * phi, phi});
    }
    return design;
}

// The design curve between the rows: the section at every depth from point
// 2's down to full tension, on the basis's section and reduction factor.
std::shared_ptr<const ContinuousCurve> continuousCurve(const HasilKurva& r, const DataKolom& d,
                                                       const DesignBasis& basis,
                                                       const BasisSettings& s) {
    std::vector<double> depths;
    for (const AnalysedPoint& point : r.points) depths.push_back(point.state.c);
    const BarisTitikKurva& end = r.TitikKurva.back();
    const CurveState fullTension{end.Pn, end.Mn, std::nullopt, r.TitikKurvaReduksi.back().phi};
    return depthCurve(r.model, d, basis, s, r.totals.Pn_batas / 1000, std::move(depths),
                      r.TitikKurvaReduksi[1].phiPn, fullTension);
}

}  // namespace

std::vector<CurvePlace> curvePlaces(const CurveLoads& loads, int n) {
    const double PnMax = loads.PnMax, Pnb = loads.Pnb;
    std::vector<CurvePlace> places{{PointKind::Pn0, loads.Pn0}, {PointKind::PnMax, PnMax}};
    places.reserve(5 + 2 * static_cast<std::size_t>(std::max(n, 0)));
    const bool inTension = Pnb < 0;
    // The extra points divide each zone into n + 1 equal load steps.
    const double step = (PnMax - Pnb) / (n + 1);
    for (int i = 1; i <= n; ++i) places.push_back({PointKind::Tekan, PnMax - i * step});
    if (inTension) {
        // pure bending is a state of the compression zone: in its place by load
        auto at = places.begin() + 2;
        while (at != places.end() && at->load >= 0) ++at;
        places.insert(at, {PointKind::BalokMurni, 0});
    }
    places.push_back({PointKind::Balans, Pnb});
    const double tensionStep = inTension ? (Pnb - loads.Pleast) / (n + 1) : Pnb / (n + 1);
    for (int i = 1; i <= n; ++i) places.push_back({PointKind::Tarik, Pnb - i * tensionStep});
    if (!inTension) places.push_back({PointKind::BalokMurni, 0});
    places.push_back({PointKind::FullTarik, loads.Pfull});
    return places;
}

std::size_t balancedRow(const std::vector<BarisTitikKurva>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].kind == PointKind::Balans) return k + 1;
    }
    return 0;
}

std::size_t HasilKurva::indexOf(PointKind kind) const {
    for (std::size_t k = 0; k < TitikKurva.size(); ++k) {
        if (TitikKurva[k].kind == kind) return k;
    }
    throw std::logic_error("a curve without the point asked for");
}

std::string_view pointLabel(PointKind kind) {
    switch (kind) {
        case PointKind::Pn0:
            return "Pn0";
        case PointKind::PnMax:
            return "PnMax dan Mn e-min";
        case PointKind::Tekan:
            return "--";
        case PointKind::Balans:
            return "Kondisi Balans";
        case PointKind::Tarik:
            return "++";
        case PointKind::BalokMurni:
            return "Balok Murni";
        case PointKind::FullTarik:
            return "Full tarik";
    }
    return "";
}

double reductionFactor(double P, double Pn_batas, double phi_kolom, double phi_balok) {
    if (P > Pn_batas) return phi_kolom;
    // Compression-controlled down to a balanced load in tension, that state
    // included, so that no chord of the design curve reaches past it.
    if (Pn_batas < 0) return P == Pn_batas ? phi_kolom : phi_balok;
    if (P > 0) return phi_balok - P * ((phi_balok - phi_kolom) / Pn_batas);
    return phi_balok;
}

SectionModel basisSectionModel(const DataKolom& d, const ProfileValues& p, const DesignBasis& basis,
                               const BasisSettings& s) {
    if (const auto why = designRefusal(d, p)) throw Refused(*why);
    if (const auto why = basis.refusal(d, s)) throw Refused(*why);
    SectionModel m = buildSectionModel(d, p);
    m.section = basis.section;
    m.beta1 = basis.beta1(d.fc);
    return m;
}

HasilKurva Hitung(const DataKolom& d, const ProfileValues& p, const DesignBasis& basis,
                  const BasisSettings& s) {
    HasilKurva r;
    r.model = basisSectionModel(d, p, basis, s);
    r.totals = sectionTotals(d, p, r.model, basis.topCut(s));
    nominalCurve(r, d);
    r.TitikKurvaReduksi = designCurve(r, d, basis, s);
    r.outline = designOutline(r.TitikKurvaReduksi);
    if (auto why = nonFiniteResult(r)) throw Refused(std::move(*why));
    r.continuous = continuousCurve(r, d, basis, s);
    return r;
}

HasilKurva Hitung(const DataKolom& d, const ProfileValues& p) {
    return Hitung(d, p, kStandardBasis);
}

}  // namespace kolom
