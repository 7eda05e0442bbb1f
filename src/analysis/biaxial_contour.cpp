#include "analysis/biaxial_contour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace kolom {

LoadRange loadRangeOf(const std::vector<OutlinePoint>& outline) {
    if (outline.empty()) return {};
    LoadRange r{outline.front().P, outline.front().P};
    for (const OutlinePoint& o : outline) r.bottom = std::min(r.bottom, o.P);
    return r;
}

std::optional<double> outlineMomentAt(const std::vector<OutlinePoint>& outline, double Pu) {
    if (outline.size() < 2 || !std::isfinite(Pu)) return std::nullopt;
    const LoadRange r = loadRangeOf(outline);
    if (Pu > r.top || Pu < r.bottom) return std::nullopt;
    double M = 0;
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const OutlinePoint& a = outline[k];
        const OutlinePoint& b = outline[k + 1];
        if (Pu < std::min(a.P, b.P) || Pu > std::max(a.P, b.P)) continue;
        if (a.P == b.P) {  // the plateau of the top cut
            M = std::max({M, a.M, b.M});
        } else {
            M = std::max(M, a.M + (b.M - a.M) * (Pu - a.P) / (b.P - a.P));
        }
    }
    return M;
}

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kStartSteps = 32;          // 11.25 degrees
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

class Sweep {
public:
    Sweep(const BiaxialDesign& b, std::span<const double> levels, double tolerance)
        : b_(b), levels_(levels), tolerance_(tolerance) {}

    std::map<double, Capacities> run() {
        // k pi / 16: multiples by powers of two, so 0, pi/2, pi and -pi/2 are
        // exactly the principal directions momentAngle gives.
        std::vector<double> start;
        for (int k = -kStartSteps / 2 + 1; k <= kStartSteps / 2; ++k)
            start.push_back(kPi * k / (kStartSteps / 2));
        for (const double beta : start) at(beta);
        for (std::size_t k = 0; k < start.size(); ++k) {
            const double b0 = start[k];
            const double b1 = k + 1 < start.size() ? start[k + 1] : start.front() + 2 * kPi;
            refine(b0, b1);
        }
        return std::move(table_);
    }

private:
    const Capacities& at(double beta) {
        const double key =
            std::remainder(beta, 2 * kPi) == -kPi ? kPi : std::remainder(beta, 2 * kPi);
        if (const auto found = table_.find(key); found != table_.end()) return found->second;
        const RunCurve curve = runCurveInDirection(b_, key);
        const std::vector<OutlinePoint>& outline = designOutlineOf(curve);
        Capacities M;
        M.reserve(levels_.size());
        for (const double Pu : levels_)
            M.push_back(
                outlineMomentAt(outline, Pu).value_or(std::numeric_limits<double>::quiet_NaN()));
        return table_.emplace(key, std::move(M)).first->second;
    }

    void refine(double b0, double b1) {
        const double mid = (b0 + b1) / 2;
        const Capacities m0 = at(b0), m1 = at(b1), mm = at(mid);
        if (b1 - b0 <= kFinest) return;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            if (!(std::isfinite(m0[i]) && std::isfinite(m1[i]) && std::isfinite(mm[i]))) continue;
            if (chordGap(along(b0, m0[i]), along(b1, m1[i]), along(mid, mm[i])) > tolerance_) {
                refine(b0, mid);
                refine(mid, b1);
                return;
            }
        }
    }

    const BiaxialDesign& b_;
    std::span<const double> levels_;
    double tolerance_;
    std::map<double, Capacities> table_;  // by direction in (-pi, pi]
};

}  // namespace

std::vector<BiaxialContour> biaxialContours(const BiaxialDesign& b, std::span<const double> levels,
                                            double tolerance) {
    const std::map<double, Capacities> table = Sweep(b, levels, tolerance).run();
    std::vector<BiaxialContour> contours;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        BiaxialContour c{b.basis, levels[i], {}};
        c.points.reserve(table.size());
        for (const auto& [beta, M] : table) {
            if (!std::isfinite(M[i])) {
                c.points.clear();
                break;
            }
            c.points.push_back(along(beta, M[i]));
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
