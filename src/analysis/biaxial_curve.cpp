#include "analysis/biaxial_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "analysis/curve_basis.h"
#include "analysis/design_basis.h"
#include "analysis/design_outline.h"
#include "analysis/parallel_for.h"
#include "analysis/section_forces.h"
#include "analysis/utilisation.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

constexpr double kPiFull = 3.141592653589793;  // angles of directions only, never in a formula
constexpr double kHalfTurn = kPiFull / 2;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The depth is solved to 0.0001 N, which leaves the side of the moment
// uncertain by about 1e-10: turning the axis closer than that only dithers.
constexpr double kSideTolerance = 1e-10;

// Regula falsi with the Illinois step on an increasing function: f(lo) <= 0
// <= f(hi). Ends when |f| <= ftol or the bracket is narrower than xtol; each
// evaluation reports through f, which keeps what it needs of the last one.
template <class F>
bool illinois(F&& f, double lo, double flo, double hi, double fhi, double ftol, double xtol,
              int& evaluations) {
    int side = 0;
    for (int k = 0; k < 200; ++k) {
        double x = hi - fhi * (hi - lo) / (fhi - flo);
        if (!(x > lo && x < hi)) x = (lo + hi) / 2;
        const double fx = f(x);
        ++evaluations;
        if (std::fabs(fx) <= ftol) return true;
        if (fx < 0) {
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
        if (hi - lo <= xtol) return true;
    }
    return false;
}

// The depth at which the section carries Pn with compression towards n.
struct DepthSolve {
    bool converged = false;
    double c = 0;
    BiaxialForces forces;
};

DepthSolve solveDepth(const BiaxialSection& s, AxisDirection n, double Pn) {
    const double span = s.sectionDepth(n);
    DepthSolve out;
    auto residual = [&](double c) {
        out.c = c;
        out.forces = s.forces(n, c);
        return out.forces.P - Pn;
    };
    // Near c = 0 all the steel yields in tension, the least the section carries.
    const double lo = span * 1e-9;
    const double flo = residual(lo);
    if (flo >= 0) {
        out.converged = flo <= 1e-4;
        return out;
    }
    // The block covers the whole outline from c = span / Beta1 on; beyond it
    // only the steel strains still grow, towards 0.003.
    double hi = 3 * span;
    double fhi = residual(hi);
    for (int k = 0; k < 60 && fhi < 0; ++k) fhi = residual(hi *= 2);
    if (fhi < 0) return out;
    if (fhi <= 1e-4) {
        out.converged = true;
        return out;
    }
    int evaluations = 0;
    out.converged = illinois(residual, lo, flo, hi, fhi, 1e-4, span * 1e-15, evaluations);
    return out;
}

// Sine of the angle from the moment direction beta to the section's moment:
// positive when the moment has turned past beta, 0 without a moment.
double momentSide(const BiaxialForces& f, double beta) {
    const double size = std::hypot(f.Mux, f.Muy);
    if (size == 0) return 0;
    return (std::cos(beta) * f.Mux - std::sin(beta) * f.Muy) / size;
}

// The angle of n that turns the moment onto beta; forcesAt(n) gives whether
// a depth was found, the depth and the forces there. The section's moment never points more than 90
// degrees away from n (every fibre's force grows towards the compression
// side and the centroid of each material lies at the centre), so the side of
// the moment changes sign between beta - 90 and beta + 90 degrees.
template <class Forces>
BiaxialAxis turnAxis(double beta, Forces&& forcesAt) {
    BiaxialAxis axis;
    auto side = [&](double phi) {
        const auto [ok, c, f] = forcesAt(AxisDirection::at(phi));
        axis.converged = ok;
        axis.phi = phi;
        axis.c = c;
        axis.forces = f;
        ++axis.turns;
        return ok ? momentSide(f, beta) : std::numeric_limits<double>::quiet_NaN();
    };
    // Start at beta: the section alike in both directions needs no more.
    const double at = side(beta);
    if (!axis.converged) return axis;
    if (std::fabs(at) <= kSideTolerance) return axis;
    double lo = beta - kHalfTurn, hi = beta + kHalfTurn;
    double flo = 0, fhi = 0;
    if (at < 0) {
        lo = beta;
        flo = at;
        fhi = std::max(side(hi), 0.0);
    } else {
        hi = beta;
        fhi = at;
        flo = std::min(side(lo), 0.0);
    }
    if (!axis.converged) return axis;
    int evaluations = 0;
    const bool found = illinois(
        [&](double phi) {
            const double v = side(phi);
            // a failed depth ends the turn at once
            return axis.converged ? v : 0.0;
        },
        lo, flo, hi, fhi, kSideTolerance, 1e-12, evaluations);
    axis.converged = axis.converged && found;
    return axis;
}

BarisTitikKurva curveRow(double Pn, double Mn, PointKind kind) {
    return {Pn / 1000, Mn / 1000000, kind, std::string(pointLabel(kind))};
}

// The least load of the section with its neutral axis at the angle of
// `axis`, as the depth search starts from it (N).
double leastLoad(const BiaxialSection& s, const BiaxialAxis& axis) {
    const AxisDirection n = AxisDirection::at(axis.phi);
    return s.forces(n, s.sectionDepth(n) * 1e-9).P;
}

// Degrees for a message.
std::string degrees(double beta) { return fixedNumber(beta * 180 / kPiFull, 1, false); }

}  // namespace

double momentAngle(double Mux, double Muy) {
    // -0 and +0 are one direction
    return std::atan2(Mux == 0 ? 0.0 : Mux, Muy == 0 ? 0.0 : Muy);
}

BiaxialAxis solveBiaxialAxis(const BiaxialSection& s, double beta, double Pn) {
    return turnAxis(beta, [&](AxisDirection n) {
        const DepthSolve d = solveDepth(s, n, Pn);
        return std::tuple{d.converged, d.c, d.forces};
    });
}

BiaxialAxis solveBiaxialAtBarShare(const BiaxialSection& s, double beta, double share) {
    return turnAxis(beta, [&](AxisDirection n) {
        const double c = s.deepestBar(n) * share;
        return std::tuple{true, c, s.forces(n, c)};
    });
}

BiaxialAxis solveBiaxialBalanced(const BiaxialSection& s, double beta) {
    // 600 = 0.003 Es in MPa: the strain at the deepest bar is fy / Es
    return solveBiaxialAtBarShare(s, beta, 600 / (600 + s.fy()));
}

bool mirroredAcrossItsAxis(const DataKolom& d) {
    return d.bentuk == Bentuk::Persegi || std::fmod(roundHalfEven(d.nbar), 2.0) == 0;
}

BiaxialDesign prepareBiaxial(const DataKolom& d, const ProfileValues& p, CurveBasis basis,
                             const BasisSettings& s) {
    return prepareBiaxial(d, p, computeCurve(d, p, basis, s), s);
}

BiaxialDesign prepareBiaxial(const DataKolom& d, const ProfileValues& p, RunCurve stored,
                             const BasisSettings& s) {
    const bool mirrored = mirroredAcrossItsAxis(d);
    // the section model and block of the stored curve's basis
    const DesignBasis& rules = basisInfo(stored.basis);
    BiaxialSection section(sectionGeometry(d, p), d.fc, d.fy, p.fyp, rules.section,
                           rules.beta1(d.fc));
    const CurveBasis basis = stored.basis;
    return {d, basis, s, std::move(stored), std::move(section), mirrored};
}

bool isStoredDirection(const BiaxialDesign& b, double beta) {
    const bool strong = b.d.sumbu == Sumbu::Kuat;
    if (beta == (strong ? momentAngle(1, 0) : momentAngle(0, 1))) return true;
    return b.mirrored && beta == (strong ? momentAngle(-1, 0) : momentAngle(0, -1));
}

namespace {

Refused directionRefused(double beta, int k, double load) {
    return Refused(
        Refusal{"point " + std::to_string(k), degrees(beta),
                msg("arah momen %1 derajat: garis netral titik %2 (Pn = %3 kN) "
                    "tidak ditemukan",
                    {degrees(beta), std::to_string(k), fixedNumber(load / 1000, 1, false)})});
}

// The resultant moment's share along beta: all of it once converged.
double alongMoment(const BiaxialForces& f, double beta) {
    return std::cos(beta) * f.Muy + std::sin(beta) * f.Mux;
}

HasilKurva standardCurveInDirection(const BiaxialDesign& b, double beta) {
    const DataKolom& d = b.d;
    const BiaxialSection& s = b.section;
    HasilKurva r;
    r.totals = b.storedRows().totals;
    SectionTotals& t = r.totals;
    const int n = static_cast<int>(d.n_tambahan);
    r.TitikKurva.assign(static_cast<std::size_t>(t.n_titik), {});
    auto row = [&](int k) -> BarisTitikKurva& {
        return r.TitikKurva[static_cast<std::size_t>(k - 1)];
    };
    auto along = [&](const BiaxialForces& f) { return alongMoment(f, beta); };
    auto refused = [&](int k, double load) { return directionRefused(beta, k, load); };
    auto solved = [&](int k, PointKind kind, double load) {
        const BiaxialAxis axis = solveBiaxialAxis(s, beta, load);
        if (!axis.converged) throw refused(k, load);
        row(k) = curveRow(load, along(axis.forces), kind);
    };

    row(1) = curveRow(t.Pn0, 0, PointKind::Pn0);
    solved(2, PointKind::PnMax, t.PnMax);
    const BiaxialAxis balanced = solveBiaxialBalanced(s, beta);
    if (!balanced.converged) throw refused(3 + n, balanced.forces.P);
    // the balanced state as it is, its load in tension too
    t.Pnb = balanced.forces.P;
    t.Mnb = along(balanced.forces);
    // Pn_batas: 0.1 fc Ag, or the balanced load of this direction if smaller
    t.Pn_batas = t.Ag * (0.1 * d.fc);
    if (t.Pn_batas > t.Pnb) t.Pn_batas = t.Pnb;
    // full tension: no moment in any direction
    const BarisTitikKurva fullTension = b.storedRows().TitikKurva.back();
    const std::vector<CurvePlace> places =
        curvePlaces({t.Pn0, t.PnMax, t.Pnb, leastLoad(s, balanced), fullTension.Pn * 1000}, n);
    for (std::size_t k = 2; k + 1 < places.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        if (places[k].kind == PointKind::Balans) {
            row(number) = curveRow(t.Pnb, t.Mnb, PointKind::Balans);
        } else {
            solved(number, places[k].kind, places[k].load);
        }
    }
    row(t.n_titik) = fullTension;

    // the basis's reduction factor, from each point's load (a direction's
    // rows keep no layer states, so no strain reaches it)
    const DesignBasis& rules = basisInfo(b.basis);
    const double Pn_batas = t.Pn_batas / 1000;  // kN, as the rows
    r.TitikKurvaReduksi.reserve(r.TitikKurva.size());
    for (const BarisTitikKurva& k : r.TitikKurva) {
        const double phi = rules.phi(d, b.settings, {k.Pn, Pn_batas, std::nullopt});
        r.TitikKurvaReduksi.push_back({k.Pn * phi, k.Mn * phi, phi});
    }
    r.outline = designOutline(r.TitikKurvaReduksi);
    return r;
}

constexpr double kEcu = 0.003;  // concrete crushing strain, SNI 2847:2019 22.2.2.1

// The code's curve in direction beta with the code's own points, in the
// order of its stored curve: Po, Pn,max = 0.80 (0.85 spiral) Po, the extra
// points down to the balanced point (eps_t = fy / Es at the bar farthest
// from the extreme fibre of that direction), the extra points down to pure
// bending, the basis's tension-controlled point in its place by load,
// full tension. phi from eps_t of that bar (Table 21.2.2), the outline cut at
// phi Pn,max (Table 22.4.2.1).
BasisCurve codeCurveInDirection(const BiaxialDesign& b, double beta) {
    const auto& stored = std::get<BasisCurve>(b.stored.curve);
    const DataKolom& d = b.d;
    const BiaxialSection& s = b.section;
    BasisCurve curve;
    curve.id = stored.id;
    curve.beta1 = stored.beta1;
    curve.Po = stored.Po;
    curve.PnMax = stored.PnMax;
    auto point = [&](std::string_view label, const BiaxialAxis& axis) {
        BasisPoint p;
        p.label = std::string(label);
        p.Pn = axis.forces.P / 1000;
        p.Mn = alongMoment(axis.forces, beta) / 1000000;
        p.c = axis.c;
        const double d_t = s.deepestBar(AxisDirection::at(axis.phi));
        p.eps_t = kEcu * (d_t - axis.c) / axis.c;
        return p;
    };
    auto solved = [&](int number, std::string_view label, double load) {
        const BiaxialAxis axis = solveBiaxialAxis(s, beta, load);
        if (!axis.converged) throw directionRefused(beta, number, load);
        BasisPoint p = point(label, axis);
        p.Pn = load / 1000;  // the load the depth was solved for
        return p;
    };
    std::vector<BasisPoint>& pts = curve.points;
    pts.push_back(stored.points.front());  // the squash load has no direction
    const double PnMax = stored.PnMax * 1000;
    pts.push_back(solved(2, pointLabel(PointKind::PnMax), PnMax));
    const int n = static_cast<int>(d.n_tambahan);
    const BiaxialAxis balancedAxis = solveBiaxialBalanced(s, beta);
    if (!balancedAxis.converged) throw directionRefused(beta, 3 + n, balancedAxis.forces.P);
    const double Pb = balancedAxis.forces.P;
    const std::vector<CurvePlace> places = curvePlaces(
        {stored.Po * 1000, PnMax, Pb, leastLoad(s, balancedAxis), stored.points.back().Pn * 1000},
        n);
    for (std::size_t k = 2; k + 1 < places.size(); ++k) {
        const std::string_view label = pointLabel(places[k].kind);
        pts.push_back(places[k].kind == PointKind::Balans
                          ? point(label, balancedAxis)
                          : solved(static_cast<int>(k + 1), label, places[k].load));
    }
    // the basis's tension-controlled strain at the bar farthest in tension
    // (0.005 gives c = 0.375 d_t)
    const double eps_tc = basisInfo(b.basis).tensionStrain(d.fy / kEs);
    const BiaxialAxis tensionAxis = solveBiaxialAtBarShare(s, beta, kEcu / (kEcu + eps_tc));
    if (!tensionAxis.converged)
        throw directionRefused(beta, static_cast<int>(places.size()), tensionAxis.forces.P);
    const BasisPoint tension = point("Kendali tarik", tensionAxis);
    auto at = pts.begin() + 2;
    while (at != pts.end() && at->Pn >= tension.Pn) ++at;
    pts.insert(at, tension);
    const DesignBasis& rules = basisInfo(b.basis);
    for (BasisPoint& p : pts) {
        p.phi = rules.phi(d, b.settings, {p.Pn, 0, p.eps_t});
        p.phiPn = p.phi * p.Pn;
        p.phiMn = p.phi * p.Mn;
    }
    pts.front() = stored.points.front();
    pts.push_back(stored.points.back());  // full tension: no moment in any direction
    curve.Pnb = Pb / 1000;
    curve.outline = basisOutline(pts);
    return curve;
}

}  // namespace

RunCurve runCurveInDirection(const BiaxialDesign& b, double beta) {
    if (isStoredDirection(b, beta)) return b.stored;
    // a code's curve is its points with their states, as its stored curve is
    if (std::holds_alternative<BasisCurve>(b.stored.curve))
        return {b.basis, codeCurveInDirection(b, beta)};
    return {b.basis, standardCurveInDirection(b, beta)};
}

HasilKurva curveInDirection(const BiaxialDesign& b, double beta) {
    if (std::holds_alternative<BasisCurve>(b.stored.curve))
        throw std::logic_error("the code basis's curve is a BasisCurve: runCurveInDirection");
    if (isStoredDirection(b, beta)) return b.storedRows();
    return standardCurveInDirection(b, beta);
}

namespace {

bool finite(const BiaxialLoad& l) {
    return std::isfinite(l.Pu) && std::isfinite(l.Mux) && std::isfinite(l.Muy);
}

}  // namespace

double biaxialUtilisation(const BiaxialDesign& b, const BiaxialLoad& load) {
    if (!finite(load)) return std::numeric_limits<double>::quiet_NaN();
    if (load.Mux == 0 && load.Muy == 0) return utilisation(b.stored, load.Pu, 0);
    const double beta = momentAngle(load.Mux, load.Muy);
    const double M = std::hypot(load.Mux, load.Muy);
    if (isStoredDirection(b, beta)) return utilisation(b.stored, load.Pu, M);
    return utilisation(runCurveInDirection(b, beta), load.Pu, M);
}

namespace {

// The curves of several directions at once, on every core; the first
// refusal is passed on after all have ended.
void computeCurves(const BiaxialDesign& b, const std::vector<double>& betas,
                   std::map<double, RunCurve>& curves) {
    std::vector<double> missing;
    for (const double beta : betas)
        if (!curves.contains(beta)) missing.push_back(beta);
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    std::vector<std::optional<RunCurve>> found(missing.size());
    auto work = [&](std::size_t k) { found[k] = runCurveInDirection(b, missing[k]); };
    forEachIndexInParallel(missing.size(), work);
    for (std::size_t k = 0; k < missing.size(); ++k)
        curves.emplace(missing[k], std::move(*found[k]));
}

// Cases whose curve is read from the table: direction and resultant moment.
struct TableCase {
    std::size_t index;
    double beta, Pu, M;
};

}  // namespace

std::vector<double> biaxialUtilisations(const BiaxialDesign& b,
                                        std::span<const BiaxialLoad> loads) {
    std::vector<double> result(loads.size(), 0);
    std::map<double, std::vector<std::size_t>> byDirection;
    for (std::size_t k = 0; k < loads.size(); ++k) {
        const BiaxialLoad& l = loads[k];
        const double beta = momentAngle(l.Mux, l.Muy);
        if (!finite(l) || (l.Mux == 0 && l.Muy == 0) || isStoredDirection(b, beta)) {
            result[k] = biaxialUtilisation(b, l);
        } else {
            byDirection[beta].push_back(k);
        }
    }
    std::map<double, RunCurve> curves;
    auto direct = [&](const std::vector<std::size_t>& cases, const RunCurve& curve) {
        for (const std::size_t k : cases)
            result[k] = utilisation(curve, loads[k].Pu, std::hypot(loads[k].Mux, loads[k].Muy));
    };
    // A few directions: each its own curve.
    if (byDirection.size() <= kOwnDirectionCurves) {
        std::vector<double> betas;
        betas.reserve(byDirection.size());
        for (const auto& [beta, cases] : byDirection) betas.push_back(beta);
        computeCurves(b, betas, curves);
        for (const auto& [beta, cases] : byDirection) direct(cases, curves.at(beta));
        return result;
    }

    // Many: a table of directions every 15 degrees, each interval that holds
    // cases halved until, for each of its cases, the straight line between
    // its ends misses the middle by at most 0.02 %; the parabola through ends
    // and middle, far closer still, gives the utilisation.
    constexpr double kAgreement = 2e-4;
    constexpr double kNarrowest = 1e-4;  // rad
    struct Interval {
        double lo, hi;
        std::vector<TableCase> cases;
    };
    std::vector<Interval> open;
    const int parts = 24;
    open.reserve(parts);
    for (int i = 0; i < parts; ++i) {
        open.push_back({-kPiFull + i * (2 * kPiFull / parts),
                        i + 1 == parts ? kPiFull : -kPiFull + (i + 1) * (2 * kPiFull / parts),
                        {}});
    }
    for (const auto& [beta, cases] : byDirection) {
        const auto i = std::min<std::size_t>(
            static_cast<std::size_t>((beta + kPiFull) / (2 * kPiFull / parts)), parts - 1);
        for (const std::size_t k : cases)
            open[i].cases.push_back({k, beta, loads[k].Pu, std::hypot(loads[k].Mux, loads[k].Muy)});
    }
    std::vector<std::size_t> alone;  // cases read from their own curve
    while (!open.empty()) {
        std::vector<double> betas;
        for (const Interval& iv : open) {
            if (iv.cases.empty()) continue;
            betas.insert(betas.end(), {iv.lo, (iv.lo + iv.hi) / 2, iv.hi});
        }
        computeCurves(b, betas, curves);
        std::vector<Interval> next;
        for (Interval& iv : open) {
            if (iv.cases.empty()) continue;
            const double mid = (iv.lo + iv.hi) / 2;
            const RunCurve &lo = curves.at(iv.lo), &m = curves.at(mid), &hi = curves.at(iv.hi);
            bool agrees = true;
            std::vector<double> read(iv.cases.size());
            for (std::size_t j = 0; j < iv.cases.size(); ++j) {
                const TableCase& c = iv.cases[j];
                const double u0 = utilisation(lo, c.Pu, c.M), um = utilisation(m, c.Pu, c.M),
                             u1 = utilisation(hi, c.Pu, c.M);
                if (!std::isfinite(u0) || !std::isfinite(um) || !std::isfinite(u1)) {
                    read[j] = kInfinity;  // marks a case for its own curve
                    continue;
                }
                const double s = (c.beta - iv.lo) / (iv.hi - iv.lo);  // 0..1
                // the parabola through (0, u0), (1/2, um), (1, u1)
                read[j] = u0 * (2 * s - 1) * (s - 1) + um * 4 * s * (1 - s) + u1 * s * (2 * s - 1);
                // the straight line's miss at the middle, for this case's load
                if (std::fabs(um - (u0 + u1) / 2) > kAgreement * um) agrees = false;
            }
            if (agrees || iv.hi - iv.lo < kNarrowest) {
                for (std::size_t j = 0; j < iv.cases.size(); ++j) {
                    if (std::isfinite(read[j])) {
                        result[iv.cases[j].index] = read[j];
                    } else {
                        alone.push_back(iv.cases[j].index);
                    }
                }
                continue;
            }
            Interval left{iv.lo, mid, {}}, right{mid, iv.hi, {}};
            for (const TableCase& c : iv.cases) (c.beta < mid ? left : right).cases.push_back(c);
            next.push_back(std::move(left));
            next.push_back(std::move(right));
        }
        open = std::move(next);
    }
    // Near an infinite utilisation the table cannot be read: own curves.
    std::vector<double> betas;
    betas.reserve(alone.size());
    for (const std::size_t k : alone) betas.push_back(momentAngle(loads[k].Mux, loads[k].Muy));
    computeCurves(b, betas, curves);
    for (const std::size_t k : alone)
        direct({k}, curves.at(momentAngle(loads[k].Mux, loads[k].Muy)));
    return result;
}

}  // namespace kolom
