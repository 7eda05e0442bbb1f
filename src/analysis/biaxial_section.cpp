#include "analysis/biaxial_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/compression_block.h"
#include "analysis/section_forces.h"

namespace kolom {

namespace {

constexpr double kEcu = 0.003;  // concrete strain at the extreme fibre
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Vec {
    double x = 0, y = 0;
};

double along(AxisDirection n, Vec p) { return p.x * n.nx + p.y * n.ny; }

// Area and first moments of the square's part on the side t >= tCut, by
// clipping the outline at the line and the shoelace formula.
struct Region {
    double area = 0, sx = 0, sy = 0;  // mm2, and area times centroid x and y
};

Region squareRegionBeyond(double h, AxisDirection n, double tCut) {
    const double s = h / 2;
    const std::array<Vec, 4> square{{{s, s}, {-s, s}, {-s, -s}, {s, -s}}};
    std::array<Vec, 8> clipped{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < square.size(); ++i) {
        const Vec p = square[i], q = square[(i + 1) % square.size()];
        const double tp = along(n, p) - tCut, tq = along(n, q) - tCut;
        if (tp >= 0) clipped[count++] = p;
        if ((tp >= 0) != (tq >= 0)) {
            const double f = tp / (tp - tq);
            clipped[count++] = {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
        }
    }
    Region r;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec p = clipped[i], q = clipped[(i + 1) % count];
        const double cross = p.x * q.y - q.x * p.y;
        r.area += cross / 2;
        r.sx += (p.x + q.x) * cross / 6;
        r.sy += (p.y + q.y) * cross / 6;
    }
    return r;
}

// The chord of an axis-parallel rectangle on the line p = t n + s e, with
// e = (-ny, nx): its ends in s, or an empty chord (lo >= hi).
std::pair<double, double> chord(const GeometryRect& r, AxisDirection n, double t) {
    double lo = -kInfinity, hi = kInfinity;
    auto slab = [&](double base, double slope, double low, double high) {
        // low <= base + slope s <= high
        if (slope == 0) {
            if (base < low || base > high) hi = lo;
            return;
        }
        double s0 = (low - base) / slope, s1 = (high - base) / slope;
        if (s0 > s1) std::swap(s0, s1);
        lo = std::max(lo, s0);
        hi = std::min(hi, s1);
    };
    slab(t * n.nx, -n.ny, r.x0, r.x1);
    slab(t * n.ny, n.nx, r.y0, r.y1);
    return {lo, hi};
}

}  // namespace

AxisDirection AxisDirection::at(double phi) { return {std::cos(phi), std::sin(phi)}; }

BiaxialSection::BiaxialSection(SectionGeometry g, double fc, double fy, double fyp,
                               SectionKind kind, std::optional<double> beta1)
    : g_(std::move(g)),
      fc_(fc),
      fy_(fy),
      fyp_(fyp),
      beta1_(beta1 ? *beta1 : Beta1(fc)),
      barArea_(g_.bars.empty() ? 0 : LuasTul(g_.bars.front().d)),
      kind_(kind) {}

double BiaxialSection::extremeFibre(AxisDirection n) const {
    if (g_.bentuk == Bentuk::Lingkaran) return g_.h / 2;
    return g_.h / 2 * (std::fabs(n.nx) + std::fabs(n.ny));
}

double BiaxialSection::deepestBar(AxisDirection n) const {
    double lowest = kInfinity;
    for (const GeometryBar& b : g_.bars) lowest = std::min(lowest, along(n, {b.x, b.y}));
    return extremeFibre(n) - lowest;
}

double BiaxialSection::sectionDepth(AxisDirection n) const { return 2 * extremeFibre(n); }

BiaxialForces BiaxialSection::forces(AxisDirection n, double c) const {
    const double top = extremeFibre(n);
    const double a = beta1_ * c;
    BiaxialForces f;
    // The concrete block, on the gross area as in the section model of the
    // curve: the concrete the steel displaces is not deducted.
    if (g_.bentuk == Bentuk::Persegi) {
        const Region block = squareRegionBeyond(g_.h, n, top - a);
        const double Cc = fc_ * (0.85 * block.area);
        f.P = Cc;
        f.Mux = 0.85 * fc_ * block.sy;
        f.Muy = 0.85 * fc_ * block.sx;
    } else {
        // A circle looks the same from every direction: its block is the
        // segment of the principal case, centroid at depth y0 along n.
        const BlokDesak block = BlokDesakKolBulat(a, g_.h, fc_);
        const double t = top - block.y0;
        f.P = block.Cc;
        f.Mux = block.Cc * t * n.ny;
        f.Muy = block.Cc * t * n.nx;
    }
    // Bars: the steel law of the layers, with a bar on the neutral axis
    // counted as compressed.
    for (const GeometryBar& b : g_.bars) {
        const double depth = top - along(n, {b.x, b.y});
        const double F = depth > c ? -(fSteel(kEcu * (depth - c) / c, fy_) * barArea_)
                                   : fSteel(kEcu * (c - depth) / c, fy_) * barArea_;
        f.P += F;
        f.Mux += F * b.y;
        f.Muy += F * b.x;
        // The part of the bar's circle inside the block is a circular segment
        // as deep as the block reaches past the bar's outermost point. The bar
        // carries its stress less 0.85 fc on that part at its centre, as the
        // layers of the stored curve do, so the curve of a direction meets
        // the stored one where the two coincide.
        const double radius = b.d / 2;
        const double into = a - (depth - radius);
        if (kind_ == SectionKind::Exact && into > 0) {
            const BlokDesak displaced = BlokDesakKolBulat(std::min(into, b.d), b.d, fc_);
            f.P -= displaced.Cc;
            f.Mux -= displaced.Cc * b.y;
            f.Muy -= displaced.Cc * b.x;
        }
    }
    // Profile: along n the stress is linear between the yield levels and the
    // chord width linear between the corners' levels, so two Gauss points per
    // piece integrate force and moments exactly.
    const double yieldStrain = fyp_ / kEs;
    const double blockEdge = top - a;
    const double displaced = kind_ == SectionKind::Exact ? 0.85 * fc_ : 0;
    auto stress = [&](double t) {
        const double strain = kEcu * (c - (top - t)) / c;
        const double steel = std::clamp(kEs * strain, -fyp_, fyp_);
        return t > blockEdge ? steel - displaced : steel;
    };
    const double gauss = 1 / std::sqrt(3.0);
    for (const GeometryRect& r : g_.profile) {
        std::array<double, 7> cuts{along(n, {r.x0, r.y0}), along(n, {r.x1, r.y0}),
                                   along(n, {r.x0, r.y1}), along(n, {r.x1, r.y1}),
                                   // the levels where the strain reaches +-fyp / Es
                                   top - c * (1 - yieldStrain / kEcu),
                                   top - c * (1 + yieldStrain / kEcu), blockEdge};
        const double low = std::min({cuts[0], cuts[1], cuts[2], cuts[3]});
        const double high = std::max({cuts[0], cuts[1], cuts[2], cuts[3]});
        for (double& t : cuts) t = std::clamp(t, low, high);
        std::sort(cuts.begin(), cuts.end());
        double force = 0, alongN = 0, alongE = 0;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double mid = (cuts[i] + cuts[i + 1]) / 2, half = (cuts[i + 1] - cuts[i]) / 2;
            if (!(half > 0)) continue;
            for (const double t : {mid - half * gauss, mid + half * gauss}) {
                const auto [lo, hi] = chord(r, n, t);
                if (!(hi > lo)) continue;
                const double q = half * stress(t);
                force += q * (hi - lo);
                alongN += q * (hi - lo) * t;
                alongE += q * (hi * hi - lo * lo) / 2;
            }
        }
        // back from (n, e) to x and y, e = (-ny, nx)
        f.P += force;
        f.Mux += alongN * n.ny + alongE * n.nx;
        f.Muy += alongN * n.nx - alongE * n.ny;
    }
    return f;
}

}  // namespace kolom
