#include "analysis/utilisation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "analysis/continuous_curve.h"

namespace kolom {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Point {
    double M, P;
};

// The parameter s >= 0 at which the ray s * u crosses segment a-b, or nothing
// when they do not meet (parallel segments never count: the ray along the load
// axis is handled apart).
std::optional<double> rayCrossing(Point u, Point a, Point b) {
    const Point d{b.M - a.M, b.P - a.P};
    const double det = u.M * (-d.P) - u.P * (-d.M);
    if (det == 0) return std::nullopt;
    // s u = a + t d  =>  s u - t d = a
    const double s = (a.M * (-d.P) - a.P * (-d.M)) / det;
    const double t = (u.M * a.P - u.P * a.M) / det;
    constexpr double kEdge = 1e-12;  // a crossing at a vertex belongs to both segments
    if (t < -kEdge || t > 1 + kEdge || s <= 0) return std::nullopt;
    return s;
}

}  // namespace

double outlineUtilisation(double top, double bottom, const std::vector<OutlinePoint>& outline,
                          double Pu, double Mu) {
    RayLoad load{Pu, Mu};
    if (const auto u = utilisationOffTheRay(load, top, bottom)) return *u;
    const Point u{load.Mu, load.Pu};
    double nearest = kInfinity;
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const Point a{outline[k].M, outline[k].P}, b{outline[k + 1].M, outline[k + 1].P};
        if (const auto s = rayCrossing(u, a, b); s && *s < nearest) nearest = *s;
    }
    // The point is at s = 1, the curve at s = nearest; no crossing at all
    // means no capacity along this ray, never a utilisation of 0.
    return nearest == kInfinity ? kInfinity : 1 / nearest;
}

double listedUtilisation(const HasilKurva& r, double Pu, double Mu) {
    const auto& design = r.TitikKurvaReduksi;
    if (design.size() < 2) return kInfinity;
    // the plateau at phi PnMax, and the design full-tension load
    return outlineUtilisation(design[1].phiPn, design.back().phiPn, r.outline, Pu, Mu);
}

double listedUtilisation(const BasisCurve& c, double Pu, double Mu) {
    if (c.points.size() < 2) return kInfinity;
    return outlineUtilisation(c.points[1].phiPn, c.points.back().phiPn, c.outline, Pu, Mu);
}

double utilisation(const HasilKurva& r, double Pu, double Mu) {
    return r.continuous ? r.continuous->utilisation(Pu, Mu) : listedUtilisation(r, Pu, Mu);
}

double utilisation(const BasisCurve& c, double Pu, double Mu) {
    return c.continuous ? c.continuous->utilisation(Pu, Mu) : listedUtilisation(c, Pu, Mu);
}

namespace {

template <class Curve>
void curveUtilisations(const Curve& curve, std::span<const RayLoad> loads, std::span<double> out) {
    if (curve.continuous) {
        curve.continuous->utilisations(loads, out);
        return;
    }
    for (std::size_t k = 0; k < loads.size(); ++k)
        out[k] = utilisation(curve, loads[k].Pu, loads[k].Mu);
}

template <class Curve>
std::vector<OutlinePoint> curveOutline(const Curve& curve) {
    return curve.continuous ? curve.continuous->outline(kDrawTolerance) : curve.outline;
}

}  // namespace

void utilisations(const HasilKurva& r, std::span<const RayLoad> loads, std::span<double> out) {
    curveUtilisations(r, loads, out);
}

void utilisations(const BasisCurve& c, std::span<const RayLoad> loads, std::span<double> out) {
    curveUtilisations(c, loads, out);
}

std::vector<OutlinePoint> drawnOutline(const HasilKurva& r) { return curveOutline(r); }

std::vector<OutlinePoint> drawnOutline(const BasisCurve& c) { return curveOutline(c); }

std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, std::vector<LoadCase> cases) {
    std::vector<RayLoad> loads;
    loads.reserve(cases.size());
    for (const LoadCase& c : cases) loads.push_back({c.Pu, c.Mu});
    std::vector<double> u(cases.size());
    utilisations(r, loads, u);
    std::vector<CheckedCase> out;
    out.reserve(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) out.push_back({std::move(cases[k]), u[k]});
    return out;
}

std::vector<std::size_t> casesToMark(const std::vector<CheckedCase>& checked, std::size_t limit) {
    std::vector<std::size_t> order(checked.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    const std::size_t n = std::min(limit, order.size());
    // Highest first; ties keep the earlier case, so the choice is reproducible.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](std::size_t a, std::size_t b) {
                          const double ua = checked[a].utilisation, ub = checked[b].utilisation;
                          return ua > ub || (ua == ub && a < b);
                      });
    order.resize(n);
    std::sort(order.begin(), order.end());
    return order;
}

}  // namespace kolom
