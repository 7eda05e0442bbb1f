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

}  // namespace

SectionEvaluator::SectionEvaluator(const SectionModel& m)
    : m_(m),
      beta1_(Beta1(m.fc)),
      barYield_(m.fy / kEs),
      stripYield_(m.fyp / kEs),
      circle_(m.bentuk == Bentuk::Persegi ? CircleConstants{} : circleConstants(m.h, m.fc)) {}

double SectionEvaluator::axialSum(double c, double axialStart) const {
    const double a = c * beta1_;
    // The block acts on the gross area: the concrete displaced by bars and
    // profile is not deducted here (only the squash load deducts it).
    const double Cc =
        m_.bentuk == Bentuk::Persegi ? m_.fc * (0.85 * (a * m_.h)) : circularBlockForce(a, circle_);
    double sumP = axialStart - Cc;
    double reg = 0;
    for (const LapisTul& layer : m_.layers.rows) {
        sumP = sumP + layerForce(layer.y, layer.As, m_.fy, barYield_, c, reg);
    }
    for (const LapisProfil& strip : m_.strips.rows) {
        sumP = sumP + layerForce(strip.yp, strip.Ap, m_.fyp, stripYield_, c, reg);
    }
    return sumP;
}

void SectionEvaluator::evaluate(double c, double axialStart, SectionState& state) const {
    const double a = c * beta1_;
    const BlokDesak block = m_.bentuk == Bentuk::Persegi ? BlokDesakKolPersegi(a, m_.h, m_.fc)
                                                         : BlokDesakKolBulat(a, circle_);
    state.c = c;
    state.Cc = block.Cc;
    state.y0 = block.y0;
    double sumP = axialStart - block.Cc;
    double sumM = -block.Cc * block.y0;
    auto add = [&](double y, double area, double fs, double yieldStrain, LayerState& out) {
        out.depth = y;
        out.area = area;
        out.gaya = layerForce(y, area, fs, yieldStrain, c, out.reg);
        sumP = sumP + out.gaya;
        sumM = sumM + y * out.gaya;
    };
    state.bars.resize(m_.layers.rows.size());
    for (std::size_t i = 0; i < m_.layers.rows.size(); ++i) {
        add(m_.layers.rows[i].y, m_.layers.rows[i].As, m_.fy, barYield_, state.bars[i]);
    }
    state.strips.resize(m_.strips.rows.size());
    for (std::size_t i = 0; i < m_.strips.rows.size(); ++i) {
        add(m_.strips.rows[i].yp, m_.strips.rows[i].Ap, m_.fyp, stripYield_, state.strips[i]);
    }
    state.axialSum = sumP;
    state.M0 = sumM;
}

void GayaPenampang(const SectionModel& m, double c, double axialStart, SectionState& state) {
    SectionEvaluator(m).evaluate(c, axialStart, state);
}

}  // namespace kolom
