#include "analysis/independent_biaxial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "model/section_geometry.h"

namespace kolom::independent {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEcu = 0.003;
constexpr double kEs = 200000;
constexpr double kInf = std::numeric_limits<double>::infinity();

bool isCode(Rules r) { return r == Rules::CodeTied || r == Rules::CodeSpiral; }

// The block depth factor: the standard curve's (0.85 to 30 MPa, 0.05 less per 7 MPa,
// 0.65 from 58) or SNI 2847:2019 Table 22.2.2.4.3 (the same from 28 to 55 MPa).
double beta1(double fc, Rules r) {
    const double from = isCode(r) ? 28 : 30, to = isCode(r) ? 55 : 58;
    if (fc <= from) return 0.85;
    if (fc >= to) return 0.65;
    return 0.85 - 0.05 * (fc - from) / 7;
}

double steelStress(double eps, double fy) { return std::clamp(kEs * eps, -fy, fy); }

// The area of a circle of radius r on the near side of a chord at distance
// delta beyond its centre (delta <= -r: nothing, delta >= r: all of it).
double circleUpTo(double r, double delta) {
    if (delta <= -r) return 0;
    if (delta >= r) return kPi * r * r;
    return r * r * std::acos(-delta / r) + delta * std::sqrt(r * r - delta * delta);
}

// Cells of size about `size` on one rectangle, at least `across` of them along each side.
void addCells(std::vector<Cell>& cells, double x0, double y0, double x1, double y1, double size,
              int across) {
    const int nx = std::max(across, static_cast<int>(std::ceil((x1 - x0) / size)));
    const int ny = std::max(across, static_cast<int>(std::ceil((y1 - y0) / size)));
    const double sx = (x1 - x0) / nx, sy = (y1 - y0) / ny;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            Cell c;
            c.cx = c.x = x0 + (i + 0.5) * sx;
            c.cy = c.y = y0 + (j + 0.5) * sy;
            c.hx = sx / 2;
            c.hy = sy / 2;
            c.area = sx * sy;
            cells.push_back(c);
        }
    }
}

// The area and centroid of the part of a cell at least `ahead` along n: the
// rectangle clipped by the half-plane.
struct Part {
    double area = 0, x = 0, y = 0;
};

Part clipped(const Cell& k, double nx, double ny, double ahead) {
    const std::array<double, 4> px{k.cx - k.hx, k.cx + k.hx, k.cx + k.hx, k.cx - k.hx};
    const std::array<double, 4> py{k.cy - k.hy, k.cy - k.hy, k.cy + k.hy, k.cy + k.hy};
    std::array<double, 8> qx{}, qy{};
    std::size_t m = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        const double si = px[i] * nx + py[i] * ny - ahead, sj = px[j] * nx + py[j] * ny - ahead;
        if (si >= 0) {
            qx[m] = px[i];
            qy[m++] = py[i];
        }
        if ((si >= 0) != (sj >= 0)) {
            const double t = si / (si - sj);
            qx[m] = px[i] + t * (px[j] - px[i]);
            qy[m++] = py[i] + t * (py[j] - py[i]);
        }
    }
    Part part;
    double a2 = 0, gx = 0, gy = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t j = (i + 1) % m;
        const double cross = qx[i] * qy[j] - qx[j] * qy[i];
        a2 += cross;
        gx += (qx[i] + qx[j]) * cross;
        gy += (qy[i] + qy[j]) * cross;
    }
    if (a2 <= 0) return part;
    part.area = a2 / 2;
    part.x = gx / (3 * a2);
    part.y = gy / (3 * a2);
    return part;
}

}  // namespace

double fractionAhead(double hx, double hy, double nx, double ny, double t) {
    // z = u nx + v ny over the rectangle is the sum of two uniform variables
    // on [-p, p] and [-q, q]: a trapezoidal density.
    double p = hx * std::fabs(nx), q = hy * std::fabs(ny);
    if (p < q) std::swap(p, q);
    if (t <= -(p + q)) return 1;
    if (t >= p + q) return 0;
    double below = 0;  // P(z <= t)
    if (q <= 1e-12 * p) {
        below = (t + p) / (2 * p);
    } else if (t < q - p) {
        below = (t + p + q) * (t + p + q) / (8 * p * q);
    } else if (t <= p - q) {
        below = q / (2 * p) + (t + p - q) / (2 * p);
    } else {
        below = 1 - (p + q - t) * (p + q - t) / (8 * p * q);
    }
    return 1 - std::clamp(below, 0.0, 1.0);
}

FibreSection::FibreSection(const DataKolom& d, const ProfileValues& p, double cell)
    : d_(d), fyp_(p.fyp) {
    const SectionGeometry g = sectionGeometry(d, p);
    const double h = d.h;
    const bool circle = d.bentuk == Bentuk::Lingkaran;
    Ag_ = circle ? h * h * 0.7853981633974475 : h * h;
    for (const GeometryBar& b : g.bars) {
        const double area = 0.25 * 3.14159265358979 * b.d * b.d;
        bars_.push_back({b.x, b.y, b.d, area});
    }
    As_ = d.nbar * 0.25 * 3.14159265358979 * d.dbar * d.dbar;
    for (const GeometryRect& r : g.profile) {
        Ap_ += r.area();
        addCells(steel_, r.x0, r.y0, r.x1, r.y1, 8, 3);
    }

    const int m = static_cast<int>(std::ceil(h / cell));
    const double s = h / m, R = h / 2;
    constexpr int kSub = 32;  // samples along a side of a cell the circle cuts
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            Cell c;
            c.cx = c.x = -R + (i + 0.5) * s;
            c.cy = c.y = -R + (j + 0.5) * s;
            c.hx = c.hy = s / 2;
            c.area = s * s;
            if (circle) {
                const double far = std::hypot(std::fabs(c.cx) + s / 2, std::fabs(c.cy) + s / 2);
                const double nx = std::max(0.0, std::fabs(c.cx) - s / 2);
                const double ny = std::max(0.0, std::fabs(c.cy) - s / 2);
                if (std::hypot(nx, ny) >= R) {
                    c.area = 0;
                } else if (far > R) {
                    int inside = 0;
                    double sx = 0, sy = 0;
                    for (int a = 0; a < kSub; ++a) {
                        for (int b = 0; b < kSub; ++b) {
                            const double x = c.cx - s / 2 + (a + 0.5) * s / kSub;
                            const double y = c.cy - s / 2 + (b + 0.5) * s / kSub;
                            if (x * x + y * y < R * R) {
                                ++inside;
                                sx += x;
                                sy += y;
                            }
                        }
                    }
                    c.area = s * s * inside / (kSub * kSub);
                    if (inside > 0) {
                        c.x = sx / inside;
                        c.y = sy / inside;
                    }
                }
            }
            concrete_.push_back(c);
        }
    }
    // Running sums along every column (fixed i) and every row (fixed j).
    m_ = m;
    cell_ = s;
    const auto size = static_cast<std::size_t>(m) * static_cast<std::size_t>(m + 1);
    byColumn_.assign(size, {});
    byRow_.assign(size, {});
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const Cell& c = concrete_[index(i, j)];
            const BlockPart moment{c.area, c.area * c.x, c.area * c.y};
            auto step = [&moment](BlockPart& next, const BlockPart& prev) {
                next = {prev.area + moment.area, prev.x + moment.x, prev.y + moment.y};
            };
            step(byColumn_[sumIndex(i, j + 1)], byColumn_[sumIndex(i, j)]);
            step(byRow_[sumIndex(j, i + 1)], byRow_[sumIndex(j, i)]);
        }
    }
}

double FibreSection::meshArea() const {
    double a = 0;
    for (const Cell& c : concrete_) a += c.area;
    return a;
}

double FibreSection::extreme(double phi) const {
    const double R = d_.h / 2;
    if (d_.bentuk == Bentuk::Lingkaran) return R;
    return R * (std::fabs(std::cos(phi)) + std::fabs(std::sin(phi)));
}

double FibreSection::deepestBar(double phi) const {
    const double nx = std::cos(phi), ny = std::sin(phi), e = extreme(phi);
    double deepest = 0;
    for (const PointBar& b : bars_) deepest = std::max(deepest, e - (b.x * nx + b.y * ny));
    return deepest;
}

BlockPart FibreSection::block(double phi, double a) const {
    const double nx = std::cos(phi), ny = std::sin(phi);
    const double ahead = extreme(phi) - a;
    const double R = d_.h / 2, half = cell_ / 2;
    const double reach = half * (std::fabs(nx) + std::fabs(ny));
    double area = 0, mx = 0, my = 0;
    auto addCell = [&](const Cell& k) {
        if (k.area == 0) return;
        const double t = ahead - (k.cx * nx + k.cy * ny);
        if (t >= reach) return;
        if (t <= -reach) {
            area += k.area;
            mx += k.area * k.x;
            my += k.area * k.y;
        } else if (k.area == 4 * k.hx * k.hy) {
            const Part part = clipped(k, nx, ny, ahead);
            area += part.area;
            mx += part.area * part.x;
            my += part.area * part.y;
        } else {  // a cell the circle cuts: its share of the part inside
            const double A = k.area * fractionAhead(k.hx, k.hy, nx, ny, t);
            area += A;
            mx += A * k.x;
            my += A * k.y;
        }
    };
    // Along each line of cells (columns when the block's edge runs across
    // them) the cells the edge cuts form a short band: those are clipped one
    // by one, the whole cells beyond it come from the running sums.
    const bool columns = std::fabs(ny) >= std::fabs(nx);
    const double along = columns ? ny : nx, other = columns ? nx : ny;
    const std::vector<BlockPart>& sums = columns ? byColumn_ : byRow_;
    for (int i = 0; i < m_; ++i) {
        const double fixed = -R + (i + 0.5) * cell_;
        const double u1 = (ahead - fixed * other - reach) / along;
        const double u2 = (ahead - fixed * other + reach) / along;
        auto place = [&](double u) { return std::clamp((u + R) / cell_ - 0.5, -2.0, m_ + 1.0); };
        const int lo = std::max(0, static_cast<int>(std::floor(place(std::min(u1, u2)))) - 1);
        const int hi = std::min(m_ - 1, static_cast<int>(std::ceil(place(std::max(u1, u2)))) + 1);
        for (int j = lo; j <= hi; ++j) addCell(concrete_[columns ? index(i, j) : index(j, i)]);
        // The whole cells: beyond the band on the side the block lies.
        int from = 0, to = 0;
        if (along > 0) {
            from = std::max(hi + 1, lo);
            to = m_;
        } else {
            from = 0;
            to = std::min(lo, hi + 1);
        }
        if (lo > hi) {  // the band lies off the line: the line is all in or all out
            from = 0;
            to = (along > 0) == (hi < 0) ? m_ : 0;
        }
        if (to > from) {
            const BlockPart& e = sums[sumIndex(i, to)];
            const BlockPart& b = sums[sumIndex(i, from)];
            area += e.area - b.area;
            mx += e.x - b.x;
            my += e.y - b.y;
        }
    }
    if (area == 0) return {};
    return {area, mx / area, my / area};
}

Forces FibreSection::at(double phi, double c, Rules rules) const {
    const double nx = std::cos(phi), ny = std::sin(phi), e = extreme(phi);
    const double fc = d_.fc, a = beta1(fc, rules) * c, blockStress = 0.85 * fc;
    const bool deduct = rules != Rules::Standard;
    // Points at least `ahead` along n from the centre lie within the block.
    const double ahead = e - a;
    Forces f;
    auto add = [&f](double F, double x, double y) {
        f.P += F;
        f.Mx += F * y;
        f.My += F * x;
    };
    const BlockPart c0 = block(phi, a);
    add(blockStress * c0.area, c0.x, c0.y);
    for (const PointBar& b : bars_) {
        const double depth = e - (b.x * nx + b.y * ny);
        double F = b.area * steelStress(kEcu * (c - depth) / c, d_.fy);
        if (deduct) F -= blockStress * circleUpTo(b.d / 2, a - depth);
        add(F, b.x, b.y);
    }
    for (const Cell& k : steel_) {
        const double depth = e - (k.x * nx + k.y * ny);
        double F = k.area * steelStress(kEcu * (c - depth) / c, fyp_);
        if (deduct)
            F -= blockStress * k.area * fractionAhead(k.hx, k.hy, nx, ny, ahead - (e - depth));
        add(F, k.x, k.y);
    }
    return f;
}

namespace {

// Illinois regula falsi on an increasing-through-zero function over [lo, hi]
// whose values at the ends have opposite signs.
template <class F>
double findRoot(F f, double lo, double hi, double flo, double fhi, double tolF, double tolX) {
    int side = 0;
    double x = lo;
    for (int it = 0; it < 300; ++it) {
        x = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(x > lo && x < hi)) x = (lo + hi) / 2;
        const double fx = f(x);
        if (std::fabs(fx) <= tolF || hi - lo <= tolX) return x;
        if ((fx < 0) == (flo < 0)) {
            lo = x;
            flo = fx;
            if (side == -1) fhi /= 2;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1) flo /= 2;
            side = 1;
        }
    }
    return x;
}

double wrap(double a) {
    while (a > kPi) a -= 2 * kPi;
    while (a <= -kPi) a += 2 * kPi;
    return a;
}

// The angle between the moment of f and beta.
double offBeta(const Forces& f, double beta) { return wrap(std::atan2(f.Mx, f.My) - beta); }

struct AtAngle {
    double c = 0;
    Forces f;
};

// The depth along phi at which the section carries P.
AtAngle depthForLoad(const FibreSection& s, Rules rules, double phi, double P) {
    const double h = s.design().h;
    const double scale = s.design().fc * s.grossArea();
    double lo = 1e-7 * h, hi = 4 * h;
    double flo = s.at(phi, lo, rules).P - P, fhi = s.at(phi, hi, rules).P - P;
    while (fhi < 0 && hi < 1e4 * h) {
        hi *= 2;
        fhi = s.at(phi, hi, rules).P - P;
    }
    if (flo > 0 || fhi < 0) return {-1, {}};
    const double c = findRoot([&](double x) { return s.at(phi, x, rules).P - P; }, lo, hi, flo, fhi,
                              1e-11 * scale, 1e-13 * h);
    return {c, s.at(phi, c, rules)};
}

// The angle phi within 90 degrees of beta at which `atAngle` gives a moment
// along beta.
template <class F>
Solved solveAngle(F atAngle, double beta) {
    const double half = kPi / 2 - 1e-9;
    Solved best;
    auto g = [&](double phi) {
        const AtAngle r = atAngle(phi);
        if (r.c < 0) return std::numeric_limits<double>::quiet_NaN();
        best = {true, phi, r.c, r.f};
        return offBeta(r.f, beta);
    };
    const double g0 = g(beta);
    if (std::isnan(g0)) return {};
    if (std::fabs(g0) < 1e-12) return best;
    // The moment lies within 90 degrees of the compression direction, so the
    // root is between beta and beta -+ 90 degrees.
    double lo = g0 > 0 ? beta - half : beta, hi = g0 > 0 ? beta : beta + half;
    double glo = g0 > 0 ? -1 : g0, ghi = g0 > 0 ? g0 : 1;  // the far end's sign only
    bool loKnown = g0 <= 0, hiKnown = g0 > 0;
    double xPrev = beta, gPrev = g0;
    double x = beta - g0;  // the first step: the moment turns about as the axis does
    for (int it = 0; it < 100; ++it) {
        if (!(x > lo && x < hi)) x = (lo + hi) / 2;
        const double gx = g(x);
        if (std::isnan(gx)) return {};
        if (std::fabs(gx) < 1e-11 || hi - lo < 1e-13) return best;
        if (gx < 0) {
            lo = x;
            glo = gx;
            loKnown = true;
        } else {
            hi = x;
            ghi = gx;
            hiKnown = true;
        }
        double next = gx != gPrev ? x - gx * (x - xPrev) / (gx - gPrev) : (lo + hi) / 2;
        if (loKnown && hiKnown && !(next > lo && next < hi)) {
            next = (lo * ghi - hi * glo) / (ghi - glo);
        }
        xPrev = x;
        gPrev = gx;
        x = next;
    }
    return best;
}

CurvePoint pointOf(const Solved& s) { return {s.f.P / 1000, std::hypot(s.f.Mx, s.f.My) / 1e6, 0}; }

}  // namespace

Solved solveAtLoad(const FibreSection& s, Rules rules, double beta, double P) {
    return solveAngle([&](double phi) { return depthForLoad(s, rules, phi, P); }, beta);
}

Solved solveAtBarShare(const FibreSection& s, Rules rules, double beta, double share) {
    return solveAngle(
        [&](double phi) {
            const double c = share * s.deepestBar(phi);
            return AtAngle{c, s.at(phi, c, rules)};
        },
        beta);
}

namespace {

// The reduction factor of a state: SNI 2847:2019 Table 21.2.2 from the net
// tensile strain (none: full tension, tension controlled), or the load rule
// of the standard curve from Pn (kN) with its limit `batas`: phi_kolom above
// it, and with a balanced point in tension (batas < 0) at that point too
// (`balanced`), phi_balok below it.
double reduction(const DataKolom& d, Rules rules, double Pn, bool hasEps, double epsT, double batas,
                 bool balanced = false) {
    if (isCode(rules)) {
        const double low = rules == Rules::CodeSpiral ? 0.75 : 0.65, ety = d.fy / kEs;
        if (!hasEps || epsT >= 0.005) return 0.90;
        if (epsT <= ety) return low;
        return low + (0.90 - low) * (epsT - ety) / (0.005 - ety);
    }
    if (Pn > batas || (batas < 0 && balanced)) return d.phi_kolom;
    if (Pn > 0 && batas > 0) return d.phi_balok - Pn * ((d.phi_balok - d.phi_kolom) / batas);
    return d.phi_balok;
}

struct Direction {
    std::vector<CurvePoint> points;
    double batas = 0;  // kN: the standard rule's limit in this direction
};

Direction directionCurve(const FibreSection& s, Rules rules, double beta) {
    const DataKolom& d = s.design();
    const double As = s.barArea(), Ap = s.profileArea(), fyp = s.profileYield();
    const double Pn0 = 0.85 * d.fc * (s.grossArea() - As - Ap) + As * d.fy + Ap * fyp;
    const double cut = rules == Rules::CodeSpiral ? 0.85 : 0.80;
    const double PnMax = cut * Pn0;
    const int n = static_cast<int>(d.n_tambahan);
    const bool code = isCode(rules);

    struct Entry {
        CurvePoint pt;
        double epsT = 0;
        bool hasEps = false;
        bool balanced = false;
    };
    std::vector<Entry> pts;
    auto solved = [&](const Solved& q) {
        if (!q.ok) return Entry{{std::numeric_limits<double>::quiet_NaN(), 0, 0}, 0, false};
        const double dt = s.deepestBar(q.phi);
        return Entry{pointOf(q), kEcu * (dt - q.c) / q.c, true};
    };
    auto atLoad = [&](double P) { return solved(solveAtLoad(s, rules, beta, P)); };

    pts.push_back({{Pn0 / 1000, 0, 0}, -kEcu, true});
    pts.push_back(atLoad(PnMax));
    // Balanced: the deepest bar at fy / Es, c = d 600 / (600 + fy), its
    // load and moment those of its forces, in tension too.
    Entry balanced = solved(solveAtBarShare(s, rules, beta, 600 / (600 + d.fy)));
    balanced.balanced = true;
    const double Pnb = balanced.pt.Pn * 1000;
    const double Pfull = -(As * d.fy + Ap * fyp);
    // Deeper neutral axes than the balanced one (the compression zone) take
    // n points from PnMax down to Pnb; shallower ones (the tension zone) n
    // from Pnb down to zero, or to full tension when Pnb itself is tension,
    // and pure bending then belongs to the compression zone.
    bool bendingPlaced = Pnb >= 0;
    for (int i = 1; i <= n; ++i) {
        const double P = PnMax - i * (PnMax - Pnb) / (n + 1);
        if (!bendingPlaced && P < 0) {
            pts.push_back(atLoad(0));
            bendingPlaced = true;
        }
        pts.push_back(atLoad(P));
    }
    if (!bendingPlaced) pts.push_back(atLoad(0));
    pts.push_back(balanced);
    const double zoneEnd = Pnb < 0 ? Pfull : 0;
    for (int i = 1; i <= n; ++i) pts.push_back(atLoad(Pnb - i * (Pnb - zoneEnd) / (n + 1)));
    if (Pnb >= 0) pts.push_back(atLoad(0));
    if (code) {
        // Tension controlled: eps_t = 0.005 at c = 0.003 / 0.008 d_t, placed by its load.
        const Entry t = solved(solveAtBarShare(s, rules, beta, kEcu / (kEcu + 0.005)));
        auto at = pts.begin() + 2;
        while (at != pts.end() && at->pt.Pn >= t.pt.Pn) ++at;
        pts.insert(at, t);
    }
    pts.push_back({{Pfull / 1000, 0, 0}, 0, false});

    Direction out;
    out.batas = std::min(s.grossArea() * (0.1 * d.fc) / 1000, Pnb / 1000);
    for (Entry& e : pts) {
        e.pt.phi = reduction(d, rules, e.pt.Pn, e.hasEps, e.epsT, out.batas, e.balanced);
        out.points.push_back(e.pt);
    }
    return out;
}

}  // namespace

std::vector<CurvePoint> curveInDirection(const FibreSection& s, Rules rules, double beta) {
    return directionCurve(s, rules, beta).points;
}

double continuousUtilisation(const FibreSection& s, Rules rules, double Pu, double Mux,
                             double Muy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double M = std::hypot(Mux, Muy);
    const double beta = M == 0 ? 0 : std::atan2(Mux, Muy);
    const Direction dir = directionCurve(s, rules, beta);
    const std::vector<CurvePoint>& c = dir.points;
    for (const CurvePoint& q : c) {
        if (std::isnan(q.Pn)) return nan;
    }
    const double top = c[1].phi * c[1].Pn, bottom = c.back().phi * c.back().Pn;
    if (M == 0) {
        if (Pu == 0) return 0;
        if (Pu > 0) return top > 0 ? Pu / top : kInf;
        return bottom < 0 ? Pu / bottom : kInf;
    }
    // The ray meets the nominal curve where P M - Pu Mn(P) changes sign; a
    // reduction factor moves a state along its own ray, so the design curve
    // meets the ray at that same state. Above point 2 lies the top cut.
    auto across = [&](double P, double Mn) { return P * M - Pu * Mn; };
    if (!(across(c[1].Pn, c[1].Mn) > 0)) return Pu > 0 && top > 0 ? Pu / top : kInf;
    std::size_t k = 2;
    while (k < c.size() && across(c[k].Pn, c[k].Mn) > 0) ++k;
    if (k == c.size()) return kInf;
    // Illinois on the load between the two points, the state at each trial
    // load found by the fibres' own search at that load.
    double hi = c[k - 1].Pn, fhi = across(c[k - 1].Pn, c[k - 1].Mn);
    double lo = c[k].Pn, flo = across(c[k].Pn, c[k].Mn);
    if (k + 1 == c.size()) lo = c[k].Pn * (1 - 1e-9);  // just above full tension
    Solved state;
    double P = lo;
    int kept = 0;
    for (int it = 0; it < 200; ++it) {
        P = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(P > lo && P < hi)) P = (lo + hi) / 2;
        state = solveAtLoad(s, rules, beta, P * 1000);
        if (!state.ok) return nan;
        const CurvePoint q = pointOf(state);
        const double f = across(q.Pn, q.Mn);
        if (std::fabs(f) <= 1e-12 * std::hypot(M, Pu) * std::hypot(q.Pn, q.Mn) ||
            hi - lo <= 1e-12 * std::fabs(c[1].Pn))
            break;
        if (f < 0) {
            lo = P;
            flo = f;
            if (kept == -1) fhi /= 2;
            kept = -1;
        } else {
            hi = P;
            fhi = f;
            if (kept == 1) flo /= 2;
            kept = 1;
        }
    }
    const CurvePoint q = pointOf(state);
    const double dt = s.deepestBar(state.phi);
    const double phi =
        reduction(s.design(), rules, q.Pn, true, kEcu * (dt - state.c) / state.c, dir.batas);
    return std::hypot(M, Pu) / (phi * std::hypot(q.Pn, q.Mn));
}

double utilisation(const FibreSection& s, Rules rules, double Pu, double Mux, double Muy) {
    const double M = std::hypot(Mux, Muy);
    const double beta = M == 0 ? 0 : std::atan2(Mux, Muy);
    const std::vector<CurvePoint> c = curveInDirection(s, rules, beta);
    for (const CurvePoint& q : c) {
        if (std::isnan(q.Pn)) return std::numeric_limits<double>::quiet_NaN();
    }
    const double top = c[1].phi * c[1].Pn, bottom = c.back().phi * c.back().Pn;
    if (M == 0) {
        if (Pu == 0) return 0;
        if (Pu > 0) return top > 0 ? Pu / top : kInf;
        return bottom < 0 ? Pu / bottom : kInf;
    }
    // The closed outline: the plateau at the top cut, points 2 to the last, the load axis.
    std::vector<std::pair<double, double>> outline;  // (M, P)
    outline.emplace_back(0, top);
    for (std::size_t k = 1; k < c.size(); ++k)
        outline.emplace_back(c[k].phi * c[k].Mn, c[k].phi * c[k].Pn);
    outline.emplace_back(0, top);
    double nearest = kInf;
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const auto [aM, aP] = outline[k];
        const auto [bM, bP] = outline[k + 1];
        // s (M, Pu) = a + t (b - a)
        const double dM = bM - aM, dP = bP - aP;
        const double det = -M * dP + Pu * dM;
        if (det == 0) continue;
        const double sRay = (-aM * dP + aP * dM) / det;
        const double t = (M * aP - Pu * aM) / det;
        if (t < -1e-12 || t > 1 + 1e-12 || sRay <= 0) continue;
        nearest = std::min(nearest, sRay);
    }
    return nearest == kInf ? kInf : 1 / nearest;
}

}  // namespace kolom::independent
