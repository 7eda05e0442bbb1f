#include "analysis/utilisation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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
    // A load beyond any column (or not a number) has no capacity to compare
    // with; the ray arithmetic would overflow.
    if (!(std::fabs(Pu) <= kLoadLimit && std::fabs(Mu) <= kLoadLimit)) return kInfinity;
    // A component below a billionth of a kN (or kN-m) is zero: a denormal
    // such as 1e-310 would otherwise overflow 1 / s.
    constexpr double kAtOrigin = 1e-9;
    if (std::fabs(Pu) < kAtOrigin) Pu = 0;
    if (std::fabs(Mu) < kAtOrigin) Mu = 0;
    const double M = std::fabs(Mu);
    if (M == 0 && Pu == 0) return 0;
    if (M == 0) {
        if (Pu > 0) return top > 0 ? Pu / top : kInfinity;
        return bottom < 0 ? Pu / bottom : kInfinity;
    }
    const Point u{M, Pu};
    double nearest = kInfinity;
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const Point a{outline[k].M, outline[k].P}, b{outline[k + 1].M, outline[k + 1].P};
        if (const auto s = rayCrossing(u, a, b); s && *s < nearest) nearest = *s;
    }
    // The point is at s = 1, the curve at s = nearest; no crossing at all
    // means no capacity along this ray, never a utilisation of 0.
    return nearest == kInfinity ? kInfinity : 1 / nearest;
}

double utilisation(const HasilKurva& r, double Pu, double Mu) {
    const auto& design = r.TitikKurvaReduksi;
    if (design.size() < 2) return kInfinity;
    // the plateau at phi PnMax, and the design full-tension load
    return outlineUtilisation(design[1].phiPn, design.back().phiPn, r.outline, Pu, Mu);
}

double utilisation(const BasisCurve& c, double Pu, double Mu) {
    if (c.points.size() < 2) return kInfinity;
    return outlineUtilisation(c.points[1].phiPn, c.points.back().phiPn, c.outline, Pu, Mu);
}

std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, std::vector<LoadCase> cases) {
    std::vector<CheckedCase> out;
    out.reserve(cases.size());
    for (LoadCase& c : cases) {
        const double u = utilisation(r, c.Pu, c.Mu);
        out.push_back({std::move(c), u});
    }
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
