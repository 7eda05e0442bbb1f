#include "analysis/biaxial_contour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/parallel_for.h"

namespace kolom {

LoadRange loadRangeOf(const std::vector<OutlinePoint>& outline) {
    if (outline.empty()) return {};
    LoadRange r{outline.front().P, outline.front().P};
    for (const OutlinePoint& o : outline) r.bottom = std::min(r.bottom, o.P);
    return r;
}

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kHalfTurn = 16;            // starting steps in 180 degrees: 11.25 degrees
constexpr double kFinest = kPi / 512;    // 0.35 degrees
using Capacities = std::vector<double>;  // per level, NaN where the level is outside

ContourPoint along(double beta, double M) { return {M * std::sin(beta), M * std::cos(beta)}; }

// The distance of m from the line through p and q, as a share of |m|.
double chordGap(ContourPoint p, ContourPoint q, ContourPoint m) {
    const double dx = q.Mux - p.Mux, dy = q.Muy - p.Muy;
    const double length = std::hypot(dx, dy), radius = std::hypot(m.Mux, m.Muy);
    if (!(length > 0) || !(radius > 0)) return 0;
    const double cross = dx * (m.Muy - p.Muy) - dy * (m.Mux - p.Mux);
    return std::fabs(cross) / length / radius;
}

// A moment direction with the design moment at each level.
struct Direction {
    double beta = 0;  // rad; during the sweep it may run past pi, see sweep()
    Capacities M;
};

// The direction beta of (-pi, pi] that an angle names.
double normalised(double beta) {
    const double r = std::remainder(beta, 2 * kPi);
    return r == -kPi ? kPi : r;
}

// Each direction's curve, all at once on every core.
void evaluate(const BiaxialDesign& b, std::span<const double> levels, std::vector<Direction>& d) {
    auto work = [&](std::size_t k) {
        const RunCurve curve = runCurveInDirection(b, normalised(d[k].beta));
        d[k].M.clear();
        for (const double Pu : levels) d[k].M.push_back(designMomentAt(curve, Pu));  // NaN outside
    };
    forEachIndexInParallel(d.size(), work);
}

// The directions of the polygon, in rounds: every interval still open gets
// its middle direction (all of a round's in parallel); both halves stay open
// while the chord misses the middle point by more than the tolerance at any
// level. The list stays in ascending order of beta, from just above -pi to
// the last middle below the first direction plus a full turn.
std::vector<Direction> sweep(const BiaxialDesign& b, std::span<const double> levels,
                             double tolerance) {
    // k pi / 16: multiples by powers of two, so 0, pi/2, pi and -pi/2 are
    // exactly the principal directions momentAngle gives.
    std::vector<Direction> dirs(std::size_t{2} * kHalfTurn);
    for (int k = -kHalfTurn + 1; k <= kHalfTurn; ++k)
        dirs[static_cast<std::size_t>(k + kHalfTurn - 1)].beta = kPi * k / kHalfTurn;
    evaluate(b, levels, dirs);
    std::vector<bool> open(dirs.size(), true);  // interval k: dirs[k] to the next
    for (;;) {
        const std::size_t n = dirs.size();
        auto upper = [&](std::size_t k) {
            return k + 1 < n ? dirs[k + 1].beta : dirs.front().beta + 2 * kPi;
        };
        std::vector<Direction> middles;
        std::vector<std::size_t> of;
        for (std::size_t k = 0; k < n; ++k) {
            if (!open[k] || upper(k) - dirs[k].beta <= kFinest) continue;
            middles.push_back({(dirs[k].beta + upper(k)) / 2, {}});
            of.push_back(k);
        }
        if (middles.empty()) break;
        evaluate(b, levels, middles);
        std::vector<Direction> next;
        std::vector<bool> nextOpen;
        next.reserve(n + middles.size());
        std::size_t m = 0;
        for (std::size_t k = 0; k < n; ++k) {
            next.push_back(dirs[k]);
            if (m == of.size() || of[m] != k) {
                nextOpen.push_back(false);
                continue;
            }
            const Direction& lo = dirs[k];
            const Direction& hi = dirs[(k + 1) % n];
            const Direction& mid = middles[m++];
            bool coarse = false;
            for (std::size_t i = 0; i < levels.size() && !coarse; ++i) {
                if (!(std::isfinite(lo.M[i]) && std::isfinite(hi.M[i]) && std::isfinite(mid.M[i])))
                    continue;
                coarse = chordGap(along(lo.beta, lo.M[i]), along(hi.beta, hi.M[i]),
                                  along(mid.beta, mid.M[i])) > tolerance;
            }
            nextOpen.push_back(coarse);
            next.push_back(mid);
            nextOpen.push_back(coarse);
        }
        dirs = std::move(next);
        open = std::move(nextOpen);
    }
    for (Direction& d : dirs) d.beta = normalised(d.beta);
    std::sort(dirs.begin(), dirs.end(),
              [](const Direction& a, const Direction& c) { return a.beta < c.beta; });
    return dirs;
}

}  // namespace

std::vector<BiaxialContour> biaxialContours(const BiaxialDesign& b, std::span<const double> levels,
                                            double tolerance) {
    const std::vector<Direction> table = sweep(b, levels, tolerance);
    std::vector<BiaxialContour> contours;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        BiaxialContour c{b.basis, levels[i], {}};
        c.points.reserve(table.size());
        for (const Direction& d : table) {
            if (!std::isfinite(d.M[i])) {
                c.points.clear();
                break;
            }
            c.points.push_back(along(d.beta, d.M[i]));
        }
        if (!c.points.empty()) contours.push_back(std::move(c));
    }
    return contours;
}

std::vector<double> contourLevels(double governingPu, std::span<const double> casePu,
                                  LoadRange range) {
    double lo = 0, hi = 0;
    for (const double P : casePu) {
        if (std::isfinite(P)) lo = std::min(lo, P), hi = std::max(hi, P);
    }
    const double close = 0.02 * std::max(hi - lo, range.top - range.bottom);
    std::vector<double> levels;
    for (const double P : {governingPu, 0.0, lo + (hi - lo) / 3, lo + 2 * (hi - lo) / 3}) {
        if (!std::isfinite(P) || P < range.bottom || P > range.top) continue;
        if (std::any_of(levels.begin(), levels.end(),
                        [&](double L) { return std::fabs(L - P) <= close; })) {
            continue;
        }
        levels.push_back(P);
    }
    return levels;
}

double contourRadius(const BiaxialContour& c, double Mux, double Muy) {
    const std::size_t n = c.points.size();
    const double length = std::hypot(Mux, Muy);
    if (n == 0 || !(length > 0)) return 0;
    const double dx = Mux / length, dy = Muy / length;
    for (std::size_t k = 0; k < n; ++k) {
        const ContourPoint p = c.points[k], q = c.points[(k + 1) % n];
        // t (dx, dy) = p + s (q - p), by Cramer's rule
        const double ex = q.Mux - p.Mux, ey = q.Muy - p.Muy;
        const double det = ex * dy - ey * dx;
        if (det == 0) continue;
        const double s = (p.Muy * dx - p.Mux * dy) / det;
        const double t = (p.Muy * ex - p.Mux * ey) / det;
        // a ray through a vertex may miss both its edges by a rounding
        if (s >= -1e-12 && s <= 1 + 1e-12 && t > 0) return t;
    }
    return 0;
}

}  // namespace kolom
