#include "analysis/worked_point.h"

#include <cmath>

#include "analysis/continuous_curve.h"
#include "analysis/kurva.h"
#include "analysis/section_forces.h"
#include "model/section_model.h"

namespace kolom {

namespace {

constexpr double kEcu = 0.003;  // concrete crushing strain, SNI 2847:2019 22.2.2.1

// A layer of the evaluated state with its stress and the concrete it
// displaces, compression positive (the state's forces are tension positive).
WorkedLayer layerOf(const LayerState& l, double c, double fs, double share, double fc, double h) {
    const bool compressed = l.y <= c;  // as the evaluation signs the force
    WorkedLayer w;
    w.y = l.y;
    w.area = l.As;
    w.strain = compressed ? l.reg : -l.reg;
    w.stress = compressed ? fSteel(l.reg, fs) : -fSteel(l.reg, fs);
    w.displaced = 0.85 * fc * share;
    w.force = -l.gaya;
    w.arm = h / 2 - l.y;
    w.moment = w.force * w.arm;
    return w;
}

WorkedState stateOf(const SectionModel& m, const DataKolom& d, const ProfileValues& p,
                    const DesignBasis& basis, const BasisSettings& s, double c) {
    SectionState st;
    GayaPenampang(m, c, 0, st);
    WorkedState w;
    w.c = c;
    w.beta1 = m.beta1;
    w.a = blockDepthAt(m, c);
    w.Cc = st.Cc;
    w.y0 = st.y0;
    w.CcArm = m.h / 2 - st.y0;
    w.CcMoment = st.Cc * w.CcArm;
    const bool exact = m.section == SectionKind::Exact;
    for (const LayerState& l : st.bars) {
        const double share = exact ? circleShareInBlock(l.y, m.dbar, w.a) : 0;
        w.bars.push_back(layerOf(l, c, m.fy, share, m.fc, m.h));
    }
    for (std::size_t k = 0; k < st.strips.size(); ++k) {
        const LayerState& l = st.strips[k];
        const double share = exact ? stripShareInBlock(l.y, m.strips.rows[k].t, w.a) : 0;
        w.strips.push_back(layerOf(l, c, m.fyp, share, m.fc, m.h));
    }
    if (m.strips.Aprop > 0) {
        const double depth = d.sumbu == Sumbu::Kuat ? p.H : p.B;
        for (const double y : {(m.h - depth) / 2, (m.h + depth) / 2})
            w.profileFaces.push_back({y, kEcu * (c - y) / c});
    }
    // The curve's own sums: P from the axial sum, M moved from the compression face
    // to the centre.
    w.Pn = -st.axialSum;
    w.Mn = st.M0 + m.h * w.Pn / 2;
    // The net tensile strain at the deepest bar layer; the profile does not count.
    w.d_t = m.layers.rows.back().y;
    w.eps_t = kEcu * (w.d_t - c) / c;
    w.eps_ty = m.fy / kEs;
    w.phi = basis.phi(d, s, {w.Pn / 1000, 0, w.eps_t});
    return w;
}

}  // namespace

WorkedState workedState(const DataKolom& d, const ProfileValues& p, const DesignBasis& basis,
                        const BasisSettings& s, double c) {
    return stateOf(basisSectionModel(d, p, basis, s), d, p, basis, s, c);
}

WorkedState workedBalancedPoint(const DataKolom& d, const ProfileValues& p,
                                const DesignBasis& basis, const BasisSettings& s) {
    const SectionModel m = basisSectionModel(d, p, basis, s);
    // c_b = d_t 600 / (600 + fy): 600 = 0.003 Es in MPa, so eps_t = fy / Es.
    const double d_t = m.layers.rows.back().y;
    return stateOf(m, d, p, basis, s, d_t * (600 / (600 + d.fy)));
}

std::optional<WorkedRay> workedRay(const DataKolom& d, const ProfileValues& p,
                                   const DesignBasis& basis, const BasisSettings& s,
                                   const BasisCurve& curve, double Pu, double Mu) {
    if (!std::isfinite(Pu) || !std::isfinite(Mu) || !curve.continuous || curve.points.size() < 3)
        return std::nullopt;
    const double M = std::fabs(Mu);
    if (std::fabs(Pu) < 1e-9 && M < 1e-9) return std::nullopt;
    // The check's own solve, so that the worked utilisation is the one the
    // tables give: the state it finds next to the ray (phi scales a state
    // along its own ray, so the nominal state there lies in the load's
    // direction), the capacity on the ray at the distance that utilisation
    // gives.
    const ContinuousCurve::OnRay on = curve.continuous->onRay(Pu, Mu);
    if (!(on.utilisation > 0 && std::isfinite(on.utilisation))) return std::nullopt;
    const SectionModel m = basisSectionModel(d, p, basis, s);
    WorkedRay r;
    r.Pu = Pu;
    r.Mu = Mu;
    r.utilisation = on.utilisation;
    r.load = std::hypot(Pu, M);
    r.capacity = r.load / on.utilisation;
    r.phiPn = Pu / on.utilisation;
    r.phiMn = M / on.utilisation;
    if (on.state) {
        r.meets = RayMeets::Curve;
        r.state = stateOf(m, d, p, basis, s, on.state->t);
        r.phi = on.state->state.phi;
    } else if (M < 1e-9 && Pu < 0) {
        r.meets = RayMeets::FullTension;
        r.phi = curve.points.back().phi;
    } else {
        // above Pn,max's own direction: the cut at phi Pn,max
        const BasisPoint& top = curve.points[1];
        r.meets = RayMeets::TopCut;
        r.state = stateOf(m, d, p, basis, s, top.c);
        r.phi = top.phi;
    }
    return r;
}

}  // namespace kolom
