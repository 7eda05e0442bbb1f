#include "analysis/basis_sni2847.h"

#include <cmath>

#include "analysis/depth_curve.h"
#include "analysis/design_basis.h"
#include "analysis/kurva.h"
#include "analysis/neutral_axis.h"
#include "model/design_rules.h"
#include "model/number_text.h"
#include "model/section_model.h"
#include "translation/translate.h"

namespace kolom {

namespace {

constexpr double kEcu = 0.003;         // concrete crushing strain, 22.2.2.1
constexpr double kEpsTension = 0.005;  // tension-controlled limit, Table 21.2.2 (ACI 318M-14)

double sniTensionStrain(double /*eps_ty*/) { return kEpsTension; }

struct Solved {
    double c = 0;
    double P = 0;  // N
    double M = 0;  // N mm about the centre
};

// The section at a given neutral-axis depth.
Solved atDepth(const SectionModel& m, double c) {
    SectionState s;
    GayaPenampang(m, c, 0, s);
    const double P = -s.axialSum;
    return {c, P, s.M0 + m.h * P / 2};
}

// The depth that carries `load` (N), by the system's bisection.
Solved forLoad(const SectionModel& m, int number, double load) {
    AxisSearch found = iterasi_cariM(m, load);
    if (!found.converged) {
        throw Refused(notConverged(number, load));
    }
    return {found.state.c, load, found.Mn};
}

}  // namespace

double beta1Sni2847(double fc) {
    if (fc <= 28) return 0.85;
    if (fc >= 55) return 0.65;
    return 0.85 - 0.05 * (fc - 28) / 7;
}

double phiSni2847(double eps_t, double eps_ty, Transverse t) {
    const double low = t == Transverse::Spiral ? 0.75 : 0.65;
    if (eps_t <= eps_ty) return low;
    if (eps_t >= kEpsTension) return 0.90;
    return low + (0.90 - low) * (eps_t - eps_ty) / (kEpsTension - eps_ty);
}

namespace {

// The code's section of a design: the exact section with the code's block.
struct CodeSection {
    SectionModel m;
    double d_t = 0;  // depth of the deepest bar layer, mm
};

CodeSection codeSection(const DesignBasis& rules, const DataKolom& d, const ProfileValues& p,
                        const BasisSettings& settings) {
    CodeSection k;
    k.m = basisSectionModel(d, p, rules, settings);
    // The deepest bar layer gives the net tensile strain; the profile does not count.
    k.d_t = k.m.layers.rows.back().y;
    return k;
}

BasisPoint pointOf(const CodeSection& k, std::string_view label, const Solved& s) {
    BasisPoint b;
    b.label = std::string(label);
    b.Pn = s.P / 1000;
    b.Mn = s.M / 1000000;
    b.c = s.c;
    b.eps_t = kEcu * (k.d_t - s.c) / s.c;
    return b;
}

// Table 21.2.2 from the point's net tensile strain; full tension has no strain
// and is tension-controlled.
double codePhi(const DataKolom& d, const BasisSettings& s, const PointState& point) {
    return point.eps_t ? phiSni2847(*point.eps_t, d.fy / kEs, s.transverse) : 0.90;
}

// Table 21.2.2 changes its slope where eps_t reaches eps_ty and 0.005.
PhiCorners codePhiCorners(const DataKolom& d, const BasisSettings& /*s*/, double /*Pn_batas*/) {
    return {{}, {d.fy / kEs, kEpsTension}, {}};
}

}  // namespace

// Table 22.4.2.1: 0.80 Po with ties, 0.85 Po with a spiral.
double codeTopCut(const BasisSettings& s) {
    return s.transverse == Transverse::Spiral ? 0.85 : 0.80;
}

namespace {

void applyPhi(const DesignBasis& rules, BasisPoint& b, const DataKolom& d, const BasisSettings& s) {
    b.phi = rules.phi(d, s, {b.Pn, 0, b.eps_t});
    b.phiPn = b.phi * b.Pn;
    b.phiMn = b.phi * b.Mn;
    for (const double v : {b.Pn, b.Mn, b.phiPn, b.phiMn}) {
        if (!std::isfinite(v)) {
            throw Refused(outOfRange(b.label + " = " + boxText(v), boxText(v)));
        }
    }
}

}  // namespace

BasisPoint codeAtLoad(const DesignBasis& rules, const DataKolom& d, const ProfileValues& p,
                      const BasisSettings& s, double Pn) {
    const CodeSection k = codeSection(rules, d, p, s);
    BasisPoint b = pointOf(k, "", forLoad(k.m, 0, Pn * 1000));
    applyPhi(rules, b, d, s);
    return b;
}

BasisPoint sni2847AtLoad(const DataKolom& d, const ProfileValues& p, const BasisSettings& s,
                         double Pn) {
    return codeAtLoad(kSni2847Basis, d, p, s, Pn);
}

BasisCurve codeBasisCurve(const DesignBasis& rules, const DataKolom& d, const ProfileValues& p,
                          const BasisSettings& settings) {
    const CodeSection k = codeSection(rules, d, p, settings);
    const SectionModel& m = k.m;
    const double d_t = k.d_t;
    BasisCurve curve;
    curve.id = std::string(rules.codeName);
    curve.beta1 = m.beta1;
    const double Ag = grossArea(d);
    const double Ast = barArea(d);
    const double Aprofil = m.strips.Aprop;
    // 22.4.2.2: the concrete net of bars and profile, the steel at yield.
    const double Po = 0.85 * d.fc * (Ag - Ast - Aprofil) + d.fy * Ast + p.fyp * Aprofil;
    const double PnMax = rules.topCut(settings) * Po;

    auto point = [&](std::string_view label, const Solved& s) { return pointOf(k, label, s); };

    const int n = static_cast<int>(d.n_tambahan);
    std::vector<BasisPoint>& pts = curve.points;
    BasisPoint top;
    top.label = std::string(pointLabel(PointKind::Pn0));
    top.Pn = Po / 1000;
    top.eps_t = -kEcu;  // uniform crushing strain
    // c_b = d_t 600 / (600 + fy): 600 = 0.003 Es in MPa, so eps_t = fy / Es.
    const Solved balanced = atDepth(m, d_t * (600 / (600 + d.fy)));
    const double Pfull = -(Ast * d.fy + Aprofil * p.fyp);
    // the points by their rows, each searched point numbered by its row
    const std::vector<CurvePlace> places =
        curvePlaces({Po, PnMax, balanced.P, leastLoad(m), Pfull}, n);
    for (std::size_t row = 0; row < places.size(); ++row) {
        const CurvePlace& place = places[row];
        const std::string_view label = pointLabel(place.kind);
        if (place.kind == PointKind::Pn0) {
            pts.push_back(top);
        } else if (place.kind == PointKind::Balans) {
            pts.push_back(point(label, balanced));
        } else if (place.kind != PointKind::FullTarik) {
            pts.push_back(point(label, forLoad(m, static_cast<int>(row + 1), place.load)));
        }
    }
    // The tension-controlled point of the basis (eps_t = 0.005, c = 0.375 d_t,
    // for SNI 2847:2019), in its place by load.
    const double eps_tc = rules.tensionStrain(d.fy / kEs);
    const BasisPoint tension = point("Kendali tarik", atDepth(m, d_t * (kEcu / (kEcu + eps_tc))));
    auto at = pts.begin() + 2;
    while (at != pts.end() && at->Pn >= tension.Pn) ++at;
    pts.insert(at, tension);
    BasisPoint bottom;
    bottom.label = std::string(pointLabel(PointKind::FullTarik));
    bottom.Pn = Pfull / 1000;
    pts.push_back(bottom);

    for (BasisPoint& b : pts) applyPhi(rules, b, d, settings);
    curve.Po = Po / 1000;
    curve.PnMax = PnMax / 1000;
    curve.Pnb = balanced.P / 1000;
    curve.outline = basisOutline(pts);
    std::vector<double> depths;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) depths.push_back(pts[i].c);
    const CurveState fullTension{bottom.Pn, 0, std::nullopt, pts.back().phi};
    curve.continuous =
        depthCurve(m, d, rules, settings, 0, std::move(depths), pts[1].phiPn, fullTension);
    return curve;
}

BasisCurve sni2847Curve(const DataKolom& d, const ProfileValues& p, const BasisSettings& settings) {
    return codeBasisCurve(kSni2847Basis, d, p, settings);
}

namespace {

BasisTexts codeTexts() {
    return {tr("kurva rencana SNI 2847:2019"),
            tr("kurva SNI 2847:2019"),
            tr("utilisasi SNI"),
            "SNI 2847:2019",
            tr("Kurva SNI 2847:2019"),
            tr("SNI 2847:2019, φ dari regangan tarik"),
            tr("penampang eksak, εcu = 0,003, blok 0,85 fc setinggi β1 c dengan β1 menurut "
               "Tabel 22.2.2.4.3, Pn,max = 0,80 Po (sengkang) atau 0,85 Po (spiral) "
               "(Tabel 22.4.2.1)"),
            tr("φ dari regangan tarik neto εt tulangan terluar (Tabel 21.2.2): 0,65 "
               "(sengkang) atau 0,75 (spiral) bila εt ≤ εty, 0,90 bila εt ≥ 0,005, linear "
               "di antaranya"),
            tr("Utilisasi SNI"),
            tr("Hasil SNI"),
            tr("Kasus penentu terhadap kurva SNI 2847:2019: no. %1 (%2), utilisasi %3, %4"),
            tr("Kurva nominal SNI 2847:2019"),
            tr("Kurva rencana SNI 2847:2019"),
            tr("Kontur rencana SNI 2847:2019"),
            tr("Utilisasi SNI 2847:2019"),
            tr("Penampang eksak dengan β1 = %1; φ setiap titik dari regangan tarik neto εt "
               "lapis tulangan terdalam (tarik positif, SNI 2847:2019 Tabel 21.2.2); kurva "
               "rencana dipotong pada φ Pn,max = φ · %2 kN (pasal 22.4.2.1). Digambar "
               "putus-putus jingga pada diagram.")};
}

BasisCurveVariant codeCurve(const DataKolom& d, const ProfileValues& p, const BasisSettings& s) {
    return sni2847Curve(d, p, s);
}

}  // namespace

const DesignBasis kSni2847Basis{
    // drawn orange
    CurveBasis::Sni2847, kSni2847Id,   kSni2847Id,       codeTexts, {200, 90, 0},
    SectionKind::Exact,  beta1Sni2847, codeTopCut,       codePhi,   codePhiCorners,
    transverseRefusal,   codeCurve,    sniTensionStrain,
};

}  // namespace kolom
