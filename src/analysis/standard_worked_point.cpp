#include "analysis/standard_worked_point.h"

#include <algorithm>

#include "analysis/compression_block.h"
#include "analysis/section_forces.h"

namespace kolom {

namespace {

const AnalysedPoint* storedBalanced(const HasilKurva& r) {
    for (const AnalysedPoint& a : r.points) {
        if (a.kind == PointKind::Balans) return &a;
    }
    return nullptr;
}

}  // namespace

StandardWorkedPoint standardWorkedPoint(const DataKolom& d, const ProfileValues& p,
                                        const HasilKurva& r, bool withProfile) {
    StandardWorkedPoint out;
    out.beta1 = Beta1(d.fc);
    out.ecu = kCrushingStrain;
    out.eps_ty = d.fy / kEs;
    out.eps_yp = p.fyp / kEs;
    for (const AnalysedPoint& a : r.points) {
        for (const LayerState& l : a.state.bars) out.d_t = std::max(out.d_t, l.y);
    }
    const AnalysedPoint* b = storedBalanced(r);
    out.cb = b != nullptr ? b->state.c : out.d_t * 600 / (600 + d.fy);
    if (b == nullptr || !(d.h > 0)) return out;

    const SectionState& st = b->state;
    const double h = d.h;
    auto strainAt = [&](double depth) { return kCrushingStrain * (st.c - depth) / st.c; };
    WorkedState w;
    w.c = st.c;
    w.beta1 = out.beta1;
    w.a = out.beta1 * st.c;
    w.Cc = st.Cc;
    w.y0 = st.y0;
    w.CcArm = h / 2 - st.y0;
    w.CcMoment = st.Cc * w.CcArm;
    w.d_t = out.d_t;
    w.eps_t = -strainAt(out.d_t);
    w.eps_ty = out.eps_ty;
    double sumF = st.Cc, sumM = w.CcMoment;
    auto layer = [&](const LayerState& l) {
        WorkedLayer k;
        k.y = l.y;
        k.area = l.As;
        k.strain = strainAt(l.y);
        k.force = -l.gaya;
        k.stress = l.As > 0 ? k.force / l.As : 0;
        k.arm = h / 2 - l.y;
        k.moment = k.force * k.arm;
        return k;
    };
    for (const LayerState& l : st.bars) {
        const WorkedLayer k = layer(l);
        sumF += k.force;
        sumM += k.moment;
        w.bars.push_back(k);
    }
    for (const LayerState& l : st.strips) {
        const WorkedLayer k = layer(l);
        if (l.As > 0) {  // a section without a profile has empty strips
            sumF += k.force;
            sumM += k.moment;
        }
        w.strips.push_back(k);
    }
    w.Pn = sumF;
    w.Mn = sumM;
    if (withProfile) {
        const double depth = d.sumbu == Sumbu::Kuat ? p.H : p.B;
        for (const double y : {(h - depth) / 2, (h + depth) / 2})
            w.profileFaces.push_back({y, strainAt(y)});
    }
    out.balanced = std::move(w);
    return out;
}

}  // namespace kolom
