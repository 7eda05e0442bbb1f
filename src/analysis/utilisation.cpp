#include "analysis/utilisation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

// The closed design outline, built once for any number of load points.
class DesignOutline {
public:
    explicit DesignOutline(const HasilKurva& r) {
        const auto& design = r.TitikKurvaReduksi;
        if (design.size() < 2) return;
        top_ = design[1].phiPn;         // the plateau at phi PnMax
        bottom_ = design.back().phiPn;  // the design full-tension load
        points_.push_back({0, top_});
        for (std::size_t k = 1; k < design.size(); ++k)
            points_.push_back({design[k].phiMn, design[k].phiPn});
        points_.push_back({0, top_});  // back up the load axis
    }

    double utilisation(double Pu, double Mu) const {
        if (points_.empty()) return kInfinity;
        const double M = std::fabs(Mu);
        if (M == 0 && Pu == 0) return 0;
        if (M == 0) {
            if (Pu > 0) return top_ > 0 ? Pu / top_ : kInfinity;
            return bottom_ < 0 ? Pu / bottom_ : kInfinity;
        }
        const Point u{M, Pu};
        double nearest = kInfinity;
        for (std::size_t k = 0; k + 1 < points_.size(); ++k) {
            if (const auto s = rayCrossing(u, points_[k], points_[k + 1]); s && *s < nearest)
                nearest = *s;
        }
        // The point is at s = 1, the curve at s = nearest; no crossing at all
        // means no capacity along this ray.
        return nearest == kInfinity ? kInfinity : 1 / nearest;
    }

private:
    std::vector<Point> points_;
    double top_ = 0, bottom_ = 0;
};

}  // namespace

double utilisation(const HasilKurva& r, double Pu, double Mu) {
    return DesignOutline(r).utilisation(Pu, Mu);
}

std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, const std::vector<LoadCase>& cases) {
    const DesignOutline outline(r);
    std::vector<CheckedCase> out;
    out.reserve(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k)
        out.push_back({k, outline.utilisation(cases[k].Pu, cases[k].Mu)});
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
    std::vector<std::size_t> marked;
    marked.reserve(n);
    for (const std::size_t k : order) marked.push_back(checked[k].index);
    return marked;
}

}  // namespace kolom
