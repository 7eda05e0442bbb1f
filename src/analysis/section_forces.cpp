#include "analysis/section_forces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolom {

namespace {

// The share of a circle on the compression side of a line at u radii below
// its centre (u in -1..1): the segment area r^2 (acos(-u) + u sqrt(1 - u^2))
// over the circle's pi r^2.
double circleShareAbove(double u) {
    if (u <= -1) return 0;
    if (u >= 1) return 1;
    return (std::acos(-u) + u * std::sqrt(1 - u * u)) / std::numbers::pi;
}

}  // namespace

double circleShareInBlock(double y, double d, double a) {
    const double r = d / 2;
    if (!(r > 0)) return y < a && y > 0 ? 1 : 0;
    if (a <= y - r) return 0;
    // There is no concrete above the compression face, so nothing is displaced there.
    if (y - r >= 0 && a >= y + r) return 1;
    return std::max(0.0, circleShareAbove((a - y) / r) - circleShareAbove(-y / r));
}

double stripShareInBlock(double y, double t, double a) {
    const double top = y - t / 2;
    const double bottom = y + t / 2;
    if (!(t > 0)) return y < a && y > 0 ? 1 : 0;
    if (a <= top) return 0;
    if (top >= 0 && a >= bottom) return 1;
    const double inside = std::min(a, bottom) - std::max(top, 0.0);
    return inside > 0 ? inside / t : 0;
}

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
    if (m.section == SectionKind::Exact && m.bentuk == Bentuk::Persegi && a > m.h) return m.h;
    return a;
}

}  // namespace

SectionEvaluator::SectionEvaluator(const SectionModel& m)
    : m_(m),
      beta1_(m.beta1 > 0 ? m.beta1 : Beta1(m.fc)),
      barYield_(m.fy / kEs),
      stripYield_(m.fyp / kEs),
      circle_(m.bentuk == Bentuk::Persegi ? CircleConstants{} : circleConstants(m.h, m.fc)) {}

template <class Visit>
void SectionEvaluator::eachLayer(double c, double a, Visit&& visit) const {
    double reg = 0;
    // a < c: in the exact section the steel inside the block is compressed and
    // its area was already counted as concrete, so the block's 0.85 fc on the
    // part of each bar's circle and each strip inside the block is taken back.
    // The share moves smoothly with a, so the axial load does too.
    const double displaced = 0.85 * m_.fc;
    const std::vector<LapisTul>& bars = m_.layers.rows;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        double gaya = layerForce(bars[i].y, bars[i].As, m_.fy, barYield_, c, reg);
        if (m_.section == SectionKind::Exact) {
            const double share = circleShareInBlock(bars[i].y, m_.dbar, a);
            if (share > 0) gaya = gaya + displaced * (share * bars[i].As);
        }
        visit(Group::Bars, i, bars[i].y, bars[i].As, reg, gaya);
    }
    const std::vector<LapisProfil>& strips = m_.strips.rows;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        double gaya = layerForce(strips[i].yp, strips[i].Ap, m_.fyp, stripYield_, c, reg);
        if (m_.section == SectionKind::Exact) {
            const double share = stripShareInBlock(strips[i].yp, strips[i].t, a);
            if (share > 0) gaya = gaya + displaced * (share * strips[i].Ap);
        }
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

SectionEvaluator::Resultant SectionEvaluator::resultant(double c) const {
    const double a = blockDepth(m_, beta1_, c);
    const BlokDesak block = m_.bentuk == Bentuk::Persegi ? BlokDesakKolPersegi(a, m_.h, m_.fc)
                                                         : BlokDesakKolBulat(a, circle_);
    double sumP = -block.Cc;
    double sumM = -block.Cc * block.y0;
    eachLayer(c, a, [&](Group, std::size_t, double y, double, double, double gaya) {
        sumP = sumP + gaya;
        sumM = sumM + y * gaya;
    });
    return {-sumP, sumM};
}

double blockDepthAt(const SectionModel& m, double c) {
    return blockDepth(m, m.beta1 > 0 ? m.beta1 : Beta1(m.fc), c);
}

void GayaPenampang(const SectionModel& m, double c, double axialStart, SectionState& state) {
    SectionEvaluator(m).evaluate(c, axialStart, state);
}

}  // namespace kolom
