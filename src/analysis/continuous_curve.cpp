#include "analysis/continuous_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <utility>

#include "model/load_case.h"

namespace kolom {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A half is not halved again beyond this depth, nor once it is narrower than
// kNarrowest of its parameter: the states then differ in their last bits only.
constexpr int kMaxDepth = 48;
constexpr double kNarrowest = 1e-13;
// The halving's first levels are kept: a load is read some eight levels
// down, and the loads of one arc share its upper levels (255 states an arc).
constexpr int kKeptDepth = 8;

// Positive when the state lies above the ray through (M, P), its angle from
// the moment axis the greater; 0 on the ray. The nominal point and the
// design point lie on one ray from the origin, so either gives the side.
double side(double M, double P, const CurveState& s) { return M * s.Pn - P * s.Mn; }

// The utilisation of (M, P) on the chord of the design curve from p to q:
// the ray meets the chord at r (M, P), the load lies at r = 1. No crossing
// on the load's side of the origin, or a chord through it, is no capacity.
double onChord(const CurveState& p, const CurveState& q, double M, double P) {
    const double dM = q.phiMn() - p.phiMn(), dP = q.phiPn() - p.phiPn();
    const double reach = std::hypot(p.phiMn(), p.phiPn());
    // Ends that differ in their last bits only: the ray passes through them.
    const double across = M * dP - P * dM;                   // (M, P) x (q - p)
    const double toChord = p.phiMn() * dP - p.phiPn() * dM;  // p x (q - p)
    const double u =
        std::hypot(dM, dP) <= 1e-12 * reach ? std::hypot(M, P) / reach : across / toChord;  // 1 / r
    if (u > 0) return u;
    return kInfinity;
}

// Whether the chord from a to b passes the middle state m within `tolerance`
// of its distance from the origin.
bool flat(const CurveState& a, const CurveState& m, const CurveState& b, double tolerance) {
    if (m.phiMn() == 0 && m.phiPn() == 0) return true;  // no capacity there to refine
    return std::fabs(onChord(a, b, m.phiMn(), m.phiPn()) - 1) <= tolerance;
}

OutlinePoint designPoint(const CurveState& s) { return {s.phiMn(), s.phiPn()}; }

}  // namespace

std::optional<double> utilisationOffTheRay(RayLoad& load, double top, double bottom) {
    // A load beyond any column (or not a number) has no capacity to compare
    // with; the ray arithmetic would overflow.
    if (!(std::fabs(load.Pu) <= kLoadLimit && std::fabs(load.Mu) <= kLoadLimit)) return kInfinity;
    // A component below a billionth of a kN (or kN-m) is zero: a denormal
    // such as 1e-310 would otherwise overflow 1 / r.
    constexpr double kAtOrigin = 1e-9;
    if (std::fabs(load.Pu) < kAtOrigin) load.Pu = 0;
    if (std::fabs(load.Mu) < kAtOrigin) load.Mu = 0;
    load.Mu = std::fabs(load.Mu);  // the section is symmetric about its bending axis
    if (load.Mu == 0 && load.Pu == 0) return 0.0;
    if (load.Mu == 0) {
        if (load.Pu > 0) return top > 0 ? load.Pu / top : kInfinity;
        return bottom < 0 ? load.Pu / bottom : kInfinity;
    }
    return std::nullopt;
}

ContinuousCurve::ContinuousCurve(std::shared_ptr<const CurveSection> section,
                                 std::vector<CurveNode> listed, CurveState fullTension, double top,
                                 const PhiCorners& corners)
    : section_(std::move(section)), nodes_(std::move(listed)), top_(top) {
    if (nodes_.empty()) throw std::invalid_argument("a design curve without a listed state");
    nodes_.push_back({0, fullTension});
    addCorners(corners);
}

std::optional<CurveNode> ContinuousCurve::middle(const CurveNode& a, const CurveNode& b,
                                                 int depth) const {
    const double t = (a.t + b.t) / 2;
    auto solve = [&]() -> std::optional<CurveNode> {
        // full tension (t = 0) has no neutral axis to start from
        const double guess = b.t > 0 ? (a.state.axis + b.state.axis) / 2 : a.state.axis;
        const std::optional<CurveState> s = section_->at(t, guess);
        if (!s) return std::nullopt;
        return CurveNode{t, *s};
    };
    if (depth >= kKeptDepth) return solve();
    {
        const std::shared_lock lock(keptMutex_);
        if (const auto found = kept_.find(t); found != kept_.end()) return found->second;
    }
    // Two threads may solve the same state: it is the same, and kept once.
    const std::optional<CurveNode> m = solve();
    const std::unique_lock lock(keptMutex_);
    kept_.emplace(t, m);
    return m;
}

void ContinuousCurve::addCorners(const PhiCorners& corners) {
    // A corner of phi is a corner of the design curve: it becomes a state of
    // its own, so that no chord cuts across it. The index of the state at the
    // level, found or solved and added; nothing when the curve misses it.
    // A state within 1e-9 of the curve's range of the level is the corner.
    auto stateAt = [&](auto value, double level, double scale) -> std::optional<std::size_t> {
        const double close = 1e-9 * scale;
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (std::fabs(value(nodes_[k].state) - level) <= close) return k;
        }
        for (std::size_t k = 0; k + 1 < nodes_.size(); ++k) {
            const CurveNode a = nodes_[k], b = nodes_[k + 1];
            const double fa = value(a.state) - level, fb = value(b.state) - level;
            if ((fa < 0) == (fb < 0)) continue;
            // Regula falsi with the Illinois step on t in (b.t, a.t); an
            // infinite end (full tension's strain) falls back to halving.
            double lo = b.t, flo = fb, hi = a.t, fhi = fa;
            std::optional<CurveNode> found;
            int kept = 0;
            for (int i = 0; i < 100; ++i) {
                double t = hi - fhi * (hi - lo) / (fhi - flo);
                if (!(t > lo && t < hi)) t = (lo + hi) / 2;
                const double share = (t - b.t) / (a.t - b.t);
                const double guess =
                    b.t > 0 ? b.state.axis + share * (a.state.axis - b.state.axis) : a.state.axis;
                const std::optional<CurveState> s = section_->at(t, guess);
                if (!s) break;
                found = CurveNode{t, *s};
                const double f = value(*s) - level;
                if (std::fabs(f) <= 1e-12 * scale || hi - lo <= 1e-15 * a.t) break;
                if ((f < 0) == (flo < 0)) {
                    lo = t;
                    flo = f;
                    if (kept == -1) fhi /= 2;
                    kept = -1;
                } else {
                    hi = t;
                    fhi = f;
                    if (kept == 1) flo /= 2;
                    kept = 1;
                }
            }
            if (!(found && found->t < a.t && found->t > b.t)) return std::nullopt;
            nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(k + 1), *found);
            return k + 1;  // a curve meets each level once
        }
        return std::nullopt;
    };
    const double loads =
        std::max(std::fabs(nodes_.front().state.Pn), std::fabs(nodes_.back().state.Pn));
    auto load = [](const CurveState& s) { return s.Pn; };
    for (const double level : corners.loads) stateAt(load, level, loads);
    for (const double strain : corners.strains) {
        // strains of the order of the yield strain
        stateAt([](const CurveState& s) { return s.eps_t.value_or(kInfinity); }, strain, 1e-3);
    }
    // A step's state once with each side's factor: the curve runs along its
    // ray between them. Full tension, the curve's end, takes the lower side's.
    for (const PhiStep& step : corners.steps) {
        const std::optional<std::size_t> k = stateAt(load, step.load, loads);
        if (!k || *k + 1 == nodes_.size()) continue;
        CurveNode lower = nodes_[*k];
        nodes_[*k].state.phi = step.above;
        lower.state.phi = step.below;
        nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(*k + 1), lower);
    }
}

std::optional<ContinuousCurve::OnRay> ContinuousCurve::throughState(std::size_t k,
                                                                    const Ray& r) const {
    if (side(r.M, r.P, nodes_[k].state) != 0) return std::nullopt;
    // A step of phi holds the state twice: the nearer of its design points,
    // the closed curve's first crossing from the origin.
    std::size_t nearest = k;
    auto reach = [&](std::size_t i) {
        return std::hypot(nodes_[i].state.phiMn(), nodes_[i].state.phiPn());
    };
    for (std::size_t i = k + 1; i < nodes_.size() && nodes_[i].t == nodes_[k].t; ++i) {
        if (reach(i) < reach(nearest)) nearest = i;
    }
    const double to = reach(nearest);
    return OnRay{to > 0 ? std::hypot(r.M, r.P) / to : kInfinity, nodes_[nearest]};
}

ContinuousCurve::OnRay ContinuousCurve::solved(const CurveNode& a, const CurveNode& b,
                                               const Ray& r) const {
    // One step of regula falsi on the side of the ray, from a chord already
    // within kCheckTolerance of the curve: the state there lies all but on
    // the ray, and the chord from it to the end across the ray reads the load.
    const double above = side(r.M, r.P, a.state), below = side(r.M, r.P, b.state);
    const CurveNode& nearer = above < -below ? a : b;
    if (!(above > 0 && below < 0)) return {onChord(a.state, b.state, r.M, r.P), nearer};
    const double t = a.t + (b.t - a.t) * (above / (above - below));
    if (!(t < a.t && t > b.t)) return {onChord(a.state, b.state, r.M, r.P), nearer};
    const double share = (t - b.t) / (a.t - b.t);
    const double guess =
        b.t > 0 ? b.state.axis + share * (a.state.axis - b.state.axis) : a.state.axis;
    const std::optional<CurveState> x = section_->at(t, guess);
    if (!x) return {std::numeric_limits<double>::quiet_NaN(), std::nullopt};
    const double u =
        side(r.M, r.P, *x) > 0 ? onChord(*x, b.state, r.M, r.P) : onChord(a.state, *x, r.M, r.P);
    return {u, CurveNode{t, *x}};
}

void ContinuousCurve::read(const CurveNode& a, const CurveNode& b, std::span<Ray> rays, int depth,
                           std::span<double> out) const {
    if (rays.empty()) return;
    if (depth >= kMaxDepth || !(a.t - b.t > kNarrowest * a.t)) {
        for (const Ray& r : rays) out[r.index] = onChord(a.state, b.state, r.M, r.P);
        return;
    }
    const std::optional<CurveNode> m = middle(a, b, depth);
    if (!m) {
        // a state the section cannot find: nothing is known between a and b
        for (const Ray& r : rays) out[r.index] = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // Rays at or above the middle state cross between a and it, the rest below it.
    const auto below = std::partition(rays.begin(), rays.end(),
                                      [&](const Ray& r) { return side(r.M, r.P, m->state) <= 0; });
    const std::span<Ray> upper(rays.begin(), below), lower(below, rays.end());
    if (flat(a.state, m->state, b.state, kCheckTolerance)) {
        for (const Ray& r : upper) out[r.index] = solved(a, *m, r).utilisation;
        for (const Ray& r : lower) out[r.index] = solved(*m, b, r).utilisation;
        return;
    }
    read(a, *m, upper, depth + 1, out);
    read(*m, b, lower, depth + 1, out);
}

std::optional<std::size_t> ContinuousCurve::locate(RayLoad& load, double& u) const {
    if (const auto off = utilisationOffTheRay(load, top_, bottom())) {
        u = *off;
        return std::nullopt;
    }
    const double M = load.Mu, P = load.Pu;
    // At or above the top cut's state: the plateau at phi Pn,max.
    if (!(side(M, P, nodes_.front().state) > 0)) {
        u = P > 0 && top_ > 0 ? P / top_ : kInfinity;
        return std::nullopt;
    }
    // The first state below the ray; the one before it lies above.
    std::size_t k = 1;
    while (k < nodes_.size() && side(M, P, nodes_[k].state) > 0) ++k;
    if (k == nodes_.size()) {
        u = kInfinity;  // below full tension: the curve never meets this ray
        return std::nullopt;
    }
    return k;
}

ContinuousCurve::OnRay ContinuousCurve::onRay(double Pu, double Mu) const {
    // The halving of utilisations() for one load.
    RayLoad load{Pu, Mu};
    double u = 0;
    const auto k = locate(load, u);
    if (!k) return {u, std::nullopt};
    const Ray r{load.Mu, load.Pu, 0};
    if (const auto through = throughState(*k, r)) return *through;
    CurveNode a = nodes_[*k - 1], b = nodes_[*k];
    for (int depth = 0; depth < kMaxDepth && a.t - b.t > kNarrowest * a.t; ++depth) {
        const std::optional<CurveNode> m = middle(a, b, depth);
        if (!m) return {std::numeric_limits<double>::quiet_NaN(), std::nullopt};
        const bool upper = side(r.M, r.P, m->state) <= 0;
        if (flat(a.state, m->state, b.state, kCheckTolerance))
            return upper ? solved(a, *m, r) : solved(*m, b, r);
        if (upper) {
            b = *m;
        } else {
            a = *m;
        }
    }
    const double above = side(r.M, r.P, a.state), below = side(r.M, r.P, b.state);
    return {onChord(a.state, b.state, r.M, r.P), above < -below ? a : b};
}

double ContinuousCurve::utilisation(double Pu, double Mu) const {
    return onRay(Pu, Mu).utilisation;
}

void ContinuousCurve::utilisations(std::span<const RayLoad> loads, std::span<double> out) const {
    // The loads are read arc by arc (between two neighbouring states whose
    // sides of the ray differ), so that the states of an arc's halving are
    // computed once for all of them.
    std::vector<std::pair<std::size_t, Ray>> located;
    located.reserve(loads.size());
    std::vector<std::size_t> start(nodes_.size() + 1, 0);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        RayLoad load = loads[i];
        if (const auto k = locate(load, out[i])) {
            const Ray r{load.Mu, load.Pu, i};
            if (const auto through = throughState(*k, r)) {
                out[i] = through->utilisation;
                continue;
            }
            located.emplace_back(*k, r);
            ++start[*k + 1];
        }
    }
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    // arc k's loads at start[k] .. start[k + 1], in the loads' order
    std::vector<Ray> rays(located.size());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const auto& [k, ray] : located) rays[next[k]++] = ray;
    for (std::size_t k = 1; k < nodes_.size(); ++k) {
        const auto from = rays.begin() + static_cast<std::ptrdiff_t>(start[k]);
        const auto to = rays.begin() + static_cast<std::ptrdiff_t>(start[k + 1]);
        read(nodes_[k - 1], nodes_[k], std::span<Ray>(from, to), 0, out);
    }
}

namespace {

// The moment where the chord from p to q of the design curve has the design load Pu.
double momentOnChord(const CurveState& p, const CurveState& q, double Pu) {
    const double dP = q.phiPn() - p.phiPn();
    if (dP == 0) return std::max(p.phiMn(), q.phiMn());
    return p.phiMn() + (q.phiMn() - p.phiMn()) * ((Pu - p.phiPn()) / dP);
}

}  // namespace

double ContinuousCurve::momentOnArc(const CurveNode& a, const CurveNode& b, double Pu,
                                    int depth) const {
    if (depth >= kMaxDepth || !(a.t - b.t > kNarrowest * a.t))
        return momentOnChord(a.state, b.state, Pu);
    const std::optional<CurveNode> m = middle(a, b, depth);
    if (!m) return std::numeric_limits<double>::quiet_NaN();
    // the side of the middle state on which the design load Pu lies
    const bool upper = (m->state.phiPn() - Pu < 0) == (b.state.phiPn() - Pu < 0);
    const CurveNode& from = upper ? a : *m;
    const CurveNode& to = upper ? *m : b;
    if (!flat(a.state, m->state, b.state, kCheckTolerance))
        return momentOnArc(from, to, Pu, depth + 1);
    // one step of regula falsi on the load, as a ray's is solved
    const double above = from.state.phiPn() - Pu, below = to.state.phiPn() - Pu;
    const double t = from.t + (to.t - from.t) * (above / (above - below));
    if (!(above != below && t < from.t && t > to.t)) return momentOnChord(from.state, to.state, Pu);
    const double share = (t - to.t) / (from.t - to.t);
    const double guess =
        to.t > 0 ? to.state.axis + share * (from.state.axis - to.state.axis) : from.state.axis;
    const std::optional<CurveState> x = section_->at(t, guess);
    if (!x) return std::numeric_limits<double>::quiet_NaN();
    return (x->phiPn() - Pu < 0) == (below < 0) ? momentOnChord(from.state, *x, Pu)
                                                : momentOnChord(*x, to.state, Pu);
}

double ContinuousCurve::momentAt(double Pu) const {
    if (!(Pu <= top_ && Pu >= bottom())) return std::numeric_limits<double>::quiet_NaN();
    // the plateau reaches out to point 2
    double farthest = Pu == top_ ? nodes_.front().state.phiMn() : -kInfinity;
    for (std::size_t k = 1; k < nodes_.size(); ++k) {
        const CurveState &a = nodes_[k - 1].state, &b = nodes_[k].state;
        const double fa = a.phiPn() - Pu, fb = b.phiPn() - Pu;
        if (fa == 0) farthest = std::max(farthest, a.phiMn());
        if (fb == 0) farthest = std::max(farthest, b.phiMn());
        if ((fa < 0) == (fb < 0) || fa == 0 || fb == 0) continue;
        farthest = std::max(farthest, momentOnArc(nodes_[k - 1], nodes_[k], Pu, 0));
    }
    return farthest == -kInfinity ? std::numeric_limits<double>::quiet_NaN() : farthest;
}

void ContinuousCurve::refine(const CurveNode& a, const CurveNode& b, int depth, double tolerance,
                             std::vector<OutlinePoint>& out) const {
    if (depth >= kMaxDepth || !(a.t - b.t > kNarrowest * a.t)) return;
    const std::optional<CurveNode> m = middle(a, b, depth);
    if (!m) return;
    if (flat(a.state, m->state, b.state, tolerance)) {
        out.push_back(designPoint(m->state));
        return;
    }
    refine(a, *m, depth + 1, tolerance, out);
    out.push_back(designPoint(m->state));
    refine(*m, b, depth + 1, tolerance, out);
}

std::vector<OutlinePoint> ContinuousCurve::outline(double tolerance) const {
    std::vector<OutlinePoint> out;
    out.push_back({0, top_});
    out.push_back(designPoint(nodes_.front().state));
    for (std::size_t k = 1; k < nodes_.size(); ++k) {
        refine(nodes_[k - 1], nodes_[k], 0, tolerance, out);
        out.push_back(designPoint(nodes_[k].state));
    }
    out.push_back({0, top_});
    return out;
}

}  // namespace kolom
