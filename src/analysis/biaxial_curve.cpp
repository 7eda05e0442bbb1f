#include "analysis/biaxial_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "analysis/continuous_curve.h"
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

// The side of beta the moment lies on with the neutral axis at phi, keeping
// in `axis` the state found there; NaN where no depth was found.
template <class Forces>
auto momentSideAt(double beta, Forces& forcesAt, BiaxialAxis& axis) {
    return [&forcesAt, &axis, beta](double phi) {
        const auto [ok, c, f] = forcesAt(AxisDirection::at(phi));
        axis.converged = ok;
        axis.phi = phi;
        axis.c = c;
        axis.forces = f;
        ++axis.turns;
        return ok ? momentSide(f, beta) : std::numeric_limits<double>::quiet_NaN();
    };
}

// The angle of n that turns the moment onto beta; forcesAt(n) gives whether
// a depth was found, the depth and the forces there. The section's moment never points more than 90
// degrees away from n (every fibre's force grows towards the compression
// side and the centroid of each material lies at the centre), so the side of
// the moment changes sign between beta - 90 and beta + 90 degrees.
template <class Forces>
BiaxialAxis turnAxis(double beta, Forces&& forcesAt) {
    BiaxialAxis axis;
    auto side = momentSideAt(beta, forcesAt, axis);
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

// The same from a guess of the angle near the answer (a neighbouring state's):
// the bracket grows from the guess in steps four times longer each, within
// 90 degrees of beta, before the Illinois step closes it.
template <class Forces>
BiaxialAxis turnAxisNear(double beta, double guess, Forces&& forcesAt) {
    BiaxialAxis axis;
    auto side = momentSideAt(beta, forcesAt, axis);
    const double low = beta - kHalfTurn, high = beta + kHalfTurn;
    guess = std::clamp(guess, low, high);
    const double at = side(guess);
    if (!axis.converged || std::fabs(at) <= kSideTolerance) return axis;
    // the side grows with the angle: below 0 the answer lies above the guess
    // The moment turns about as far as the axis: twice the side's miss is
    // a first step that brackets the answer.
    const double towards = at < 0 ? 1 : -1, limit = at < 0 ? high : low;
    double from = guess, fromSide = at, step = std::clamp(2 * std::fabs(at), 1e-9, 1e-2);
    double to = from, toSide = at;
    for (;;) {
        to = towards > 0 ? std::min(from + step, limit) : std::max(from - step, limit);
        toSide = side(to);
        if (!axis.converged) return axis;
        if ((toSide < 0) != (at < 0) || to == limit) break;
        from = to;
        fromSide = toSide;
        step *= 4;
    }
    if (std::fabs(toSide) <= kSideTolerance) return axis;
    if ((toSide < 0) == (at < 0)) toSide = 0;  // at 90 degrees the moment has turned past beta
    const double lo = towards > 0 ? from : to, hi = towards > 0 ? to : from;
    const double flo = towards > 0 ? fromSide : toSide, fhi = towards > 0 ? toSide : fromSide;
    int evaluations = 0;
    const bool found = illinois(
        [&](double phi) {
            const double v = side(phi);
            return axis.converged ? v : 0.0;
        },
        lo, std::min(flo, 0.0), hi, std::max(fhi, 0.0), kSideTolerance, 1e-12, evaluations);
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

constexpr double kEcu = 0.003;  // concrete crushing strain, SNI 2847:2019 22.2.2.1

// The resultant moment's share along beta: all of it once converged.
double alongMoment(const BiaxialForces& f, double beta) {
    return std::cos(beta) * f.Muy + std::sin(beta) * f.Mux;
}

// The section along the curve of direction beta: at a depth share of the
// deepest bar's depth the neutral axis turns until the moment lies along
// beta, and the state takes the basis's reduction factor.
class DirectionSection final : public CurveSection {
public:
    DirectionSection(const BiaxialDesign& b, double beta, double Pn_batas)
        : section_(b.section),
          beta_(beta),
          d_(b.d),
          settings_(b.settings),
          rules_(basisInfo(b.basis)),
          Pn_batas_(Pn_batas) {}

    std::optional<CurveState> at(double share, double axisGuess) const override {
        const BiaxialAxis axis = turnAxisNear(beta_, axisGuess, [&](AxisDirection n) {
            const double c = section_.deepestBar(n) * share;
            return std::tuple{true, c, section_.forces(n, c)};
        });
        if (!axis.converged) return std::nullopt;
        return stateOf(axis);
    }

    // The state of a solved axis, in kN and kN-m, with its reduction factor.
    CurveState stateOf(const BiaxialAxis& axis) const {
        CurveState s;
        s.Pn = axis.forces.P / 1000;
        s.Mn = alongMoment(axis.forces, beta_) / 1000000;
        const double d_t = section_.deepestBar(AxisDirection::at(axis.phi));
        s.eps_t = kEcu * (d_t - axis.c) / axis.c;
        s.phi = rules_.phi(d_, settings_, {s.Pn, Pn_batas_, s.eps_t});
        s.axis = axis.phi;
        return s;
    }
    // Its parameter: the depth's share of the deepest bar's.
    double shareOf(const BiaxialAxis& axis) const {
        return axis.c / section_.deepestBar(AxisDirection::at(axis.phi));
    }
    CurveNode nodeOf(const BiaxialAxis& axis) const { return {shareOf(axis), stateOf(axis)}; }

private:
    BiaxialSection section_;
    double beta_;
    DataKolom d_;
    BasisSettings settings_;
    const DesignBasis& rules_;
    double Pn_batas_;
};

// The continuous curve of a direction through its solved axes, the plateau
// at `top` and full tension's state.
std::shared_ptr<const ContinuousCurve> directionCurve(std::shared_ptr<const DirectionSection> s,
                                                      const std::vector<BiaxialAxis>& axes,
                                                      double top, const CurveState& fullTension,
                                                      const PhiCorners& corners) {
    std::vector<CurveNode> nodes;
    nodes.reserve(axes.size());
    for (const BiaxialAxis& a : axes) nodes.push_back(s->nodeOf(a));
    std::sort(nodes.begin(), nodes.end(),
              [](const CurveNode& x, const CurveNode& y) { return x.t > y.t; });
    return std::make_shared<const ContinuousCurve>(std::move(s), std::move(nodes), fullTension, top,
                                                   corners);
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
    std::vector<BiaxialAxis> axes;  // every point's, for the continuous curve
    auto solved = [&](int k, PointKind kind, double load) {
        const BiaxialAxis axis = solveBiaxialAxis(s, beta, load);
        if (!axis.converged) throw refused(k, load);
        row(k) = curveRow(load, along(axis.forces), kind);
        axes.push_back(axis);
    };

    row(1) = curveRow(t.Pn0, 0, PointKind::Pn0);
    solved(2, PointKind::PnMax, t.PnMax);
    const BiaxialAxis balanced = solveBiaxialBalanced(s, beta);
    if (!balanced.converged) throw refused(3 + n, balanced.forces.P);
    axes.push_back(balanced);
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
    const BarisTitikKurva& end = r.TitikKurva.back();
    r.continuous = directionCurve(std::make_shared<const DirectionSection>(b, beta, Pn_batas), axes,
                                  r.TitikKurvaReduksi[1].phiPn,
                                  {end.Pn, end.Mn, std::nullopt, r.TitikKurvaReduksi.back().phi},
                                  rules.phiCorners(d, b.settings, Pn_batas));
    return r;
}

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
    std::vector<BiaxialAxis> axes;  // every point's, for the continuous curve
    auto solved = [&](int number, std::string_view label, double load) {
        const BiaxialAxis axis = solveBiaxialAxis(s, beta, load);
        if (!axis.converged) throw directionRefused(beta, number, load);
        axes.push_back(axis);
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
    axes.push_back(balancedAxis);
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
    axes.push_back(tensionAxis);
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
    curve.continuous = directionCurve(
        std::make_shared<const DirectionSection>(b, beta, 0), axes, pts[1].phiPn,
        {pts.back().Pn, 0, std::nullopt, pts.back().phi}, rules.phiCorners(d, b.settings, 0));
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

// Cases whose curve is read from the table: direction, resultant moment and
// the utilisations at the ends of the interval of directions that holds them.
struct TableCase {
    std::size_t index;
    double beta, Pu, M;
    double atLo = 0, atHi = 0;
};

// Loads to read on one curve, and what it gives them.
struct Reading {
    const RunCurve* curve = nullptr;
    std::vector<RayLoad> loads;
    std::vector<double> u;
};

// Every reading at once, the curves spread over the cores; each curve reads
// all its loads together, so that they share the curve's states.
void readAll(std::vector<Reading>& readings) {
    auto work = [&](std::size_t k) {
        Reading& r = readings[k];
        r.u.assign(r.loads.size(), 0);
        utilisations(*r.curve, r.loads, r.u);
    };
    forEachIndexInParallel(readings.size(), work);
}

}  // namespace

std::vector<double> biaxialUtilisations(const BiaxialDesign& b,
                                        std::span<const BiaxialLoad> loads) {
    std::vector<double> result(loads.size(), 0);
    std::map<double, std::vector<std::size_t>> byDirection;
    std::vector<std::size_t> stored;  // cases on the stored curve
    auto resultant = [&](std::size_t k) { return std::hypot(loads[k].Mux, loads[k].Muy); };
    for (std::size_t k = 0; k < loads.size(); ++k) {
        const BiaxialLoad& l = loads[k];
        const double beta = momentAngle(l.Mux, l.Muy);
        if (!finite(l)) {
            result[k] = std::numeric_limits<double>::quiet_NaN();
        } else if ((l.Mux == 0 && l.Muy == 0) || isStoredDirection(b, beta)) {
            stored.push_back(k);
        } else {
            byDirection[beta].push_back(k);
        }
    }
    std::map<double, RunCurve> curves;
    // Cases read on the curve of their own direction (or the stored one).
    auto direct = [&](std::vector<std::pair<const RunCurve*, std::vector<std::size_t>>> groups) {
        std::vector<Reading> readings;
        for (auto& [curve, cases] : groups) {
            Reading r{curve, {}, {}};
            for (const std::size_t k : cases) r.loads.push_back({loads[k].Pu, resultant(k)});
            readings.push_back(std::move(r));
        }
        readAll(readings);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (std::size_t j = 0; j < groups[g].second.size(); ++j)
                result[groups[g].second[j]] = readings[g].u[j];
        }
    };
    if (!stored.empty()) direct({{&b.stored, stored}});
    // A few directions: each its own curve.
    if (byDirection.size() <= kOwnDirectionCurves) {
        std::vector<double> betas;
        betas.reserve(byDirection.size());
        for (const auto& [beta, cases] : byDirection) betas.push_back(beta);
        computeCurves(b, betas, curves);
        std::vector<std::pair<const RunCurve*, std::vector<std::size_t>>> groups;
        groups.reserve(byDirection.size());
        for (const auto& [beta, cases] : byDirection) groups.emplace_back(&curves.at(beta), cases);
        direct(std::move(groups));
        return result;
    }

    // Many: a table of directions every 15 degrees, each interval that holds
    // cases halved until, for each of its cases, the straight line between
    // its ends misses the middle by at most 0.02 %; the parabola through ends
    // and middle, far closer still, gives the utilisation. Where to table is
    // decided on the chords through each curve's listed points, which follow
    // the direction as the curve does and cost nothing to read; a case keeps
    // what the ends of its interval gave it, so each round reads only the
    // middles. The utilisations themselves are then read on the design curves
    // of the three directions of each case's interval.
    constexpr double kAgreement = 2e-4;
    constexpr double kNarrowest = 1e-4;  // rad
    struct Interval {
        double lo, hi;
        std::vector<TableCase> cases;
    };
    auto onChords = [](const RunCurve& curve, double Pu, double M) {
        return std::visit([&](const auto& c) { return listedUtilisation(c, Pu, M); }, curve.curve);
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
            open[i].cases.push_back({k, beta, loads[k].Pu, resultant(k)});
    }
    std::erase_if(open, [](const Interval& iv) { return iv.cases.empty(); });
    {
        std::vector<double> betas;
        for (const Interval& iv : open) betas.insert(betas.end(), {iv.lo, iv.hi});
        computeCurves(b, betas, curves);
        for (Interval& iv : open) {
            const RunCurve &lo = curves.at(iv.lo), &hi = curves.at(iv.hi);
            for (TableCase& c : iv.cases) {
                c.atLo = onChords(lo, c.Pu, c.M);
                c.atHi = onChords(hi, c.Pu, c.M);
            }
        }
    }
    std::vector<Interval> tabled;  // the final intervals
    while (!open.empty()) {
        std::vector<double> betas;
        betas.reserve(open.size());
        for (const Interval& iv : open) betas.push_back((iv.lo + iv.hi) / 2);
        computeCurves(b, betas, curves);
        std::vector<Interval> next;
        for (Interval& iv : open) {
            const double mid = (iv.lo + iv.hi) / 2;
            const RunCurve& m = curves.at(mid);
            bool agrees = true;
            std::vector<double> atMid(iv.cases.size());
            for (std::size_t j = 0; j < iv.cases.size(); ++j) {
                const TableCase& c = iv.cases[j];
                atMid[j] = onChords(m, c.Pu, c.M);
                const double u0 = c.atLo, um = atMid[j], u1 = c.atHi;
                if (!std::isfinite(u0) || !std::isfinite(um) || !std::isfinite(u1)) continue;
                // the straight line's miss at the middle, for this case's load
                if (std::fabs(um - (u0 + u1) / 2) > kAgreement * um) agrees = false;
            }
            if (agrees || iv.hi - iv.lo < kNarrowest) {
                tabled.push_back(std::move(iv));
                continue;
            }
            Interval left{iv.lo, mid, {}}, right{mid, iv.hi, {}};
            for (std::size_t j = 0; j < iv.cases.size(); ++j) {
                TableCase c = iv.cases[j];
                if (c.beta < mid) {
                    c.atHi = atMid[j];
                    left.cases.push_back(c);
                } else {
                    c.atLo = atMid[j];
                    right.cases.push_back(c);
                }
            }
            if (!left.cases.empty()) next.push_back(std::move(left));
            if (!right.cases.empty()) next.push_back(std::move(right));
        }
        open = std::move(next);
    }
    // Each case on the design curves of its interval's ends and middle; a
    // curve that ends one interval and starts the next reads both at once.
    std::vector<Reading> readings;
    std::map<double, std::size_t> readingOf;  // direction -> its reading
    struct Slot {
        std::size_t reading, at;
    };
    std::vector<std::array<std::vector<Slot>, 3>> slots(tabled.size());
    for (std::size_t i = 0; i < tabled.size(); ++i) {
        const Interval& iv = tabled[i];
        const std::array<double, 3> betas{iv.lo, (iv.lo + iv.hi) / 2, iv.hi};
        for (std::size_t e = 0; e < 3; ++e) {
            const auto [it, added] = readingOf.try_emplace(betas[e], readings.size());
            if (added) readings.push_back({&curves.at(betas[e]), {}, {}});
            Reading& r = readings[it->second];
            for (const TableCase& c : iv.cases) {
                slots[i][e].push_back({it->second, r.loads.size()});
                r.loads.push_back({c.Pu, c.M});
            }
        }
    }
    readAll(readings);
    std::vector<std::size_t> alone;  // cases read from their own curve
    for (std::size_t i = 0; i < tabled.size(); ++i) {
        const Interval& iv = tabled[i];
        auto read = [&](std::size_t e, std::size_t j) {
            const Slot& s = slots[i][e][j];
            return readings[s.reading].u[s.at];
        };
        for (std::size_t j = 0; j < iv.cases.size(); ++j) {
            const TableCase& c = iv.cases[j];
            const double u0 = read(0, j), um = read(1, j), u1 = read(2, j);
            if (!std::isfinite(u0) || !std::isfinite(um) || !std::isfinite(u1)) {
                alone.push_back(c.index);
                continue;
            }
            const double sh = (c.beta - iv.lo) / (iv.hi - iv.lo);  // 0..1
            // the parabola through (0, u0), (1/2, um), (1, u1)
            result[c.index] =
                u0 * (2 * sh - 1) * (sh - 1) + um * 4 * sh * (1 - sh) + u1 * sh * (2 * sh - 1);
        }
    }
    // Near an infinite utilisation the table cannot be read: own curves.
    std::map<double, std::vector<std::size_t>> own;
    for (const std::size_t k : alone) own[momentAngle(loads[k].Mux, loads[k].Muy)].push_back(k);
    std::vector<double> betas;
    betas.reserve(own.size());
    for (const auto& [beta, cases] : own) betas.push_back(beta);
    computeCurves(b, betas, curves);
    std::vector<std::pair<const RunCurve*, std::vector<std::size_t>>> groups;
    groups.reserve(own.size());
    for (const auto& [beta, cases] : own) groups.emplace_back(&curves.at(beta), cases);
    direct(std::move(groups));
    return result;
}

}  // namespace kolom
