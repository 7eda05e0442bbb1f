#include "analysis/section_forces.h"

namespace kolom {

double fSteel(double reg, double fs) {
    if (reg < fs / kEs) return kEs * reg;
    return fs;
}

namespace {

// The signed force of a layer or strip at depth y: below the neutral axis it
// is stretched, on or above it shortened. `yieldStrain` is fs / Es, so the
// stress is fSteel(reg, fs).
inline double layerForce(double y, double area, double fs, double yieldStrain, double c,
                         double& reg) {
    if (y > c) {
        reg = 0.003 * (y - c) / c;
        return (reg < yieldStrain ? kEs * reg : fs) * area;
    }
    reg = 0.003 * (c - y) / c;
    return -((reg < yieldStrain ? kEs * reg : fs) * area);
}

// In the exact section the square block ends at the far face; otherwise the
// block depth is beta1 c, not limited (the circle's block stops by itself).
inline double blockDepth(const SectionModel& m, double beta1, double c) {
    const double a = c * beta1;
    if (m.exactSection && m.bentuk == Bentuk::Persegi && a > m.h) return m.h;
    return a;
}

}  // namespace

SectionEvaluator::SectionEvaluator(const SectionModel& m)
    : m_(m),
      beta1_(Beta1(m.fc)),
      barYield_(m.fy / kEs),
      stripYield_(m.fyp / kEs),
      circle_(m.bentuk == Bentuk::Persegi ? CircleConstants{} : circleConstants(m.h, m.fc)) {}

template <class Visit>
void SectionEvaluator::eachLayer(double c, double a, Visit&& visit) const {
    double reg = 0;
    // y < a < c: in the exact section a layer inside the block is compressed
    // and its area was already counted as concrete, so the block's 0.85 fc on
    // it is taken back.
    const double displaced = 0.85 * m_.fc;
    auto corrected = [&](double y, double area, double gaya) {
        return m_.exactSection && y < a ? gaya + displaced * area : gaya;
    };
    const std::vector<LapisTul>& bars = m_.layers.rows;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double gaya = corrected(bars[i].y, bars[i].As,
                                      layerForce(bars[i].y, bars[i].As, m_.fy, barYield_, c, reg));
        visit(Group::Bars, i, bars[i].y, bars[i].As, reg, gaya);
    }
    const std::vector<LapisProfil>& strips = m_.strips.rows;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const double gaya =
            corrected(strips[i].yp, strips[i].Ap,
                      layerForce(strips[i].yp, strips[i].Ap, m_.fyp, stripYield_, c, reg));
        visit(Group::Strips, i, strips[i].yp, strips[i].Ap, reg, gaya);
    }
}

double SectionEvaluator::axialSum(double c, double axialStart) const {
    const double a = blockDepth(m_, beta1_, c);
    // The block acts on the gross area: the concrete displaced by bars and
    // profile is not deducted here (only the squash load deducts it), except in
    // the exact section, where each layer inside the block gives it back.
    const double Cc =
        m_.bentuk == Bentuk::Persegi ? m_.fc * (0.85 * (a * m_.h)) : circularBlockForce(a, circle_);
    double sumP = axialStart - Cc;
    eachLayer(c, a,
              [&](Group, std::size_t, double, double, double, double gaya) { sumP = sumP + gaya; });
    return sumP;
}

void SectionEvaluator::evaluate(double c, double axialStart, SectionState& state) const {
    const double a = blockDepth(m_, beta1_, c);
    const BlokDesak block = m_.bentuk == Bentuk::Persegi ? BlokDesakKolPersegi(a, m_.h, m_.fc)
                                                         : BlokDesakKolBulat(a, circle_);
    state.c = c;
    state.Cc = block.Cc;
    state.y0 = block.y0;
    state.bars.resize(m_.layers.rows.size());
    state.strips.resize(m_.strips.rows.size());
    double sumP = axialStart - block.Cc;
    double sumM = -block.Cc * block.y0;
    eachLayer(c, a,
              [&](Group group, std::size_t i, double y, double area, double reg, double gaya) {
                  LayerState& out = group == Group::Bars ? state.bars[i] : state.strips[i];
                  out = {y, area, reg, gaya};
                  sumP = sumP + gaya;
                  sumM = sumM + y * gaya;
              });
    state.axialSum = sumP;
    state.M0 = sumM;
}

void GayaPenampang(const SectionModel& m, double c, double axialStart, SectionState& state) {
    SectionEvaluator(m).evaluate(c, axialStart, state);
}

}  // namespace kolom
