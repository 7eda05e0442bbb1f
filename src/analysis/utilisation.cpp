#include "analysis/utilisation.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/number_text.h"

namespace kolom {

namespace {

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

double utilisation(const HasilKurva& r, double Pu, double Mu) {
    const auto& design = r.TitikKurvaReduksi;
    if (design.size() < 2) return std::numeric_limits<double>::infinity();
    const double M = std::fabs(Mu);
    if (M == 0 && Pu == 0) return 0;
    const double top = design[1].phiPn;         // the plateau at phi PnMax
    const double bottom = design.back().phiPn;  // the design full-tension load
    if (M == 0) {
        if (Pu > 0) return top > 0 ? Pu / top : std::numeric_limits<double>::infinity();
        return bottom < 0 ? Pu / bottom : std::numeric_limits<double>::infinity();
    }
    const std::vector<OutlinePoint>& outline = r.outline;
    const Point u{M, Pu};
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const Point a{outline[k].M, outline[k].P}, b{outline[k + 1].M, outline[k + 1].P};
        if (const auto s = rayCrossing(u, a, b); s && *s < nearest) nearest = *s;
    }
    return 1 / nearest;  // the point is at s = 1, the curve at s = nearest
}

std::string utilisationText(double u) {
    return (std::isfinite(u) ? fixedNumber(u, 3, false) : std::string("inf")) +
           (u <= 1 ? " OK" : " NOT OK");
}

}  // namespace kolom
