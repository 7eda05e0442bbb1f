#include "analysis/basis_sni2847.h"

#include <cmath>

#include "analysis/kurva.h"
#include "analysis/neutral_axis.h"
#include "model/design_rules.h"
#include "model/number_text.h"
#include "model/section_model.h"
#include "model/translate.h"

namespace kolom {

namespace {

constexpr double kEcu = 0.003;         // concrete crushing strain, 22.2.2.1
constexpr double kEpsTension = 0.005;  // tension-controlled limit, Table 21.2.2 (ACI 318M-14)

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

std::optional<Refusal> transverseRefusal(const DataKolom& d, const BasisSettings& s) {
    if (s.transverse == Transverse::Spiral && d.bentuk == Bentuk::Persegi) {
        return Refusal{"transverse", "spiral",
                       msg("tulangan spiral hanya untuk kolom bulat (SNI 2847:2019 Tabel "
                           "22.4.2.1); kolom persegi memakai sengkang")};
    }
    return std::nullopt;
}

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
    double d_t = 0;     // depth of the deepest bar layer, mm
    double eps_ty = 0;  // fy / Es
};

CodeSection codeSection(const DataKolom& d, const ProfileValues& p, const BasisSettings& settings) {
    if (const auto why = designRefusal(d, p)) throw Refused(*why);
    if (const auto why = transverseRefusal(d, settings)) throw Refused(*why);
    CodeSection k;
    k.m = buildSectionModel(d, p);
    k.m.exactSection = true;
    k.m.beta1 = beta1Sni2847(d.fc);
    // The deepest bar layer gives the net tensile strain; the profile does not count.
    k.d_t = k.m.layers.rows.back().y;
    k.eps_ty = d.fy / kEs;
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

void applyPhi(BasisPoint& b, const CodeSection& k, Transverse t) {
    // Full tension has no strain limit: it is tension-controlled.
    b.phi = b.eps_t ? phiSni2847(*b.eps_t, k.eps_ty, t) : 0.90;
    b.phiPn = b.phi * b.Pn;
    b.phiMn = b.phi * b.Mn;
    for (const double v : {b.Pn, b.Mn, b.phiPn, b.phiMn}) {
        if (!std::isfinite(v)) {
            throw Refused(outOfRange(b.label + " = " + boxText(v), boxText(v)));
        }
    }
}

}  // namespace

BasisPoint sni2847AtLoad(const DataKolom& d, const ProfileValues& p, const BasisSettings& s,
                         double Pn) {
    const CodeSection k = codeSection(d, p, s);
    BasisPoint b = pointOf(k, "", forLoad(k.m, 0, Pn * 1000));
    applyPhi(b, k, s.transverse);
    return b;
}

BasisCurve sni2847Curve(const DataKolom& d, const ProfileValues& p, const BasisSettings& settings) {
    const CodeSection k = codeSection(d, p, settings);
    const SectionModel& m = k.m;
    const double d_t = k.d_t;
    BasisCurve curve;
    curve.id = std::string(kSni2847Id);
    curve.beta1 = m.beta1;
    const double Ag = d.bentuk == Bentuk::Persegi ? d.h * d.h : d.h * d.h * 0.7853981633974475;
    const double Ast = d.nbar * 0.25 * kPi * (d.dbar * d.dbar);
    const double Aprofil = m.strips.Aprop;
    // 22.4.2.2: the concrete net of bars and profile, the steel at yield.
    const double Po = 0.85 * d.fc * (Ag - Ast - Aprofil) + d.fy * Ast + p.fyp * Aprofil;
    // Table 22.4.2.1: 0.80 Po with ties, 0.85 Po with a spiral.
    const double PnMax = (settings.transverse == Transverse::Spiral ? 0.85 : 0.80) * Po;

    auto point = [&](std::string_view label, const Solved& s) { return pointOf(k, label, s); };

    const int n = static_cast<int>(d.n_tambahan);
    std::vector<BasisPoint>& pts = curve.points;
    BasisPoint top;
    top.label = std::string(pointLabel(PointKind::Pn0));
    top.Pn = Po / 1000;
    top.eps_t = -kEcu;  // uniform crushing strain
    pts.push_back(top);
    int number = 2;
    pts.push_back(point(pointLabel(PointKind::PnMax), forLoad(m, number++, PnMax)));
    // c_b = d_t 600 / (600 + fy): 600 = 0.003 Es in MPa, so eps_t = fy / Es.
    const Solved balanced = atDepth(m, d_t * (600 / (600 + d.fy)));
    for (int i = 1; i <= n; ++i) {
        const double load = PnMax - i * ((PnMax - balanced.P) / (n + 1));
        pts.push_back(point(pointLabel(PointKind::Tekan), forLoad(m, number++, load)));
    }
    pts.push_back(point(pointLabel(PointKind::Balans), balanced));
    ++number;
    for (int i = 1; i <= n; ++i) {
        const double load = balanced.P - i * (balanced.P / (n + 1));
        pts.push_back(point(pointLabel(PointKind::Tarik), forLoad(m, number++, load)));
    }
    pts.push_back(point(pointLabel(PointKind::BalokMurni), forLoad(m, number++, 0)));
    // The tension-controlled point, eps_t = 0.005 (c = 0.375 d_t), in its place by load.
    const BasisPoint tension =
        point("Kendali tarik", atDepth(m, d_t * (kEcu / (kEcu + kEpsTension))));
    auto at = pts.begin() + 2;
    while (at != pts.end() && at->Pn >= tension.Pn) ++at;
    pts.insert(at, tension);
    BasisPoint bottom;
    bottom.label = std::string(pointLabel(PointKind::FullTarik));
    bottom.Pn = -(Ast * d.fy + Aprofil * p.fyp) / 1000;
    pts.push_back(bottom);

    for (BasisPoint& b : pts) applyPhi(b, k, settings.transverse);
    curve.Po = Po / 1000;
    curve.PnMax = PnMax / 1000;
    curve.Pnb = balanced.P / 1000;
    curve.outline = basisOutline(pts);
    return curve;
}

}  // namespace kolom
