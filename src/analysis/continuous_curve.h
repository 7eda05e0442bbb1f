#pragma once
// The design curve itself, not only at its listed points: every state of the
// section between them, each scaled by its own reduction factor. A load's
// utilisation is read where its ray from the origin meets this curve, and the
// pictures draw it through enough of its states that a load's side of the
// drawn curve is its verdict.
//
// A reduction factor scales a state's (Mn, Pn) towards the origin, so a ray
// meets the design curve at the very state where it meets the nominal curve;
// the section analysis finds that state between the two listed points whose
// rays straddle the load's. Between them the curve is halved in its parameter
// (the neutral-axis depth) until the chord through a half's ends passes its
// middle state within kCheckTolerance; one step of regula falsi on the side
// of the ray, with the section analysis, then gives the state next to the
// ray, and the load is read on the short chord from it across the ray. The
// halving depends only on the two ends, so a load gives the same utilisation,
// bit for bit, whether it is checked alone or among a million (which share
// every state of the halving).

#include <cstddef>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "analysis/design_outline.h"

namespace kolom {

// A state of the section on a curve, in kN and kN-m.
struct CurveState {
    double Pn = 0, Mn = 0;        // the nominal point
    std::optional<double> eps_t;  // net tensile strain of the deepest bar, tension positive
    double phi = 0;               // its reduction factor
    double axis = 0;              // a turning neutral axis: the angle of its compression side, rad
    double phiPn() const { return phi * Pn; }
    double phiMn() const { return phi * Mn; }
};

// The section analysis along one curve: the state at parameter t > 0 (a
// neutral-axis depth, or that depth as a share of the deepest bar's), the
// curve running from the top cut down to full tension as t falls towards 0.
// `axisGuess` is where a turning neutral axis starts its search. Nothing when
// the section has no such state (a search that does not converge).
class CurveSection {
public:
    virtual ~CurveSection() = default;
    virtual std::optional<CurveState> at(double t, double axisGuess) const = 0;
};

// Where a basis's reduction factor jumps along a curve: at the state of
// nominal load `load` (kN) the factor is `above` on the side of the higher
// loads and `below` on the other. The design curve there runs along that
// state's ray from one factor's point to the other's, and a ray through it
// reads the nearer of the two.
struct PhiStep {
    double load = 0, above = 0, below = 0;
};

// Where a basis's reduction factor has a corner along a curve: at these
// nominal loads (kN) and at these net tensile strains; and where it jumps.
struct PhiCorners {
    std::vector<double> loads, strains;
    std::vector<PhiStep> steps;
};

// A state of the curve with its parameter.
struct CurveNode {
    double t = 0;
    CurveState state;
};

// A load (kN, kN-m) read on a curve.
struct RayLoad {
    double Pu = 0, Mu = 0;
};

// A load is solved on the part of the curve whose chord passes its middle
// state within this share: one step of regula falsi from there leaves the
// utilisation well within 1e-6 of the curve's.
inline constexpr double kCheckTolerance = 1e-6;
// The pictures' chords stay within this share of the curve at their middle.
inline constexpr double kDrawTolerance = 1e-3;

class ContinuousCurve {
public:
    // `listed`: the states of the listed points from the top cut's point down
    // to the last above full tension, t falling; `fullTension` the design
    // curve's end (t = 0, never evaluated); `top` phi Pn,max, the plateau's
    // load. Each corner of phi between two listed states is solved and added
    // as a state of its own, and the state of a step of phi is held twice,
    // with the factor of each side. Throws std::invalid_argument for no
    // listed state.
    ContinuousCurve(std::shared_ptr<const CurveSection> section, std::vector<CurveNode> listed,
                    CurveState fullTension, double top, const PhiCorners& corners);

    // The utilisation of (Pu, Mu) as utilisation() in utilisation.h defines it.
    double utilisation(double Pu, double Mu) const;
    // The same with the state of the section where the load's ray meets the
    // curve (next to the ray, as the solve finds it): its parameter (the
    // neutral-axis depth about the design's own axis), its load, moment,
    // strain and reduction factor. No state for a load read on the plateau,
    // on the load axis, at the origin or beyond any column.
    struct OnRay {
        double utilisation = 0;
        std::optional<CurveNode> state;
    };
    OnRay onRay(double Pu, double Mu) const;
    // The same for many loads, into `out` (as many as the loads): every state
    // that more than one of them needs is computed once.
    void utilisations(std::span<const RayLoad> loads, std::span<double> out) const;

    // The largest design moment (kN-m) at the design load Pu (kN): where the
    // line P = Pu crosses the curve farthest from the load axis, the plateau
    // at phi Pn,max among it; NaN when Pu lies above the top cut or below
    // full tension. Read the way utilisation reads a ray.
    double momentAt(double Pu) const;

    // The closed outline through the listed states, the corners and as many
    // further states as keep every chord within `tolerance` of the curve at
    // its middle: the plateau from the load axis at `top`, the curve down to
    // full tension, and back to the start.
    std::vector<OutlinePoint> outline(double tolerance = kDrawTolerance) const;

    // The states between which the curve is solved: the listed ones, the
    // corners and both sides of each step, t falling (a step's two at one t),
    // full tension last.
    const std::vector<CurveNode>& nodes() const { return nodes_; }
    double top() const { return top_; }
    double bottom() const { return nodes_.back().state.phiPn(); }

private:
    struct Ray {
        double M, P;
        std::size_t index;
    };
    // The arc (its lower state's index) whose ray reading a load needs, or
    // nothing with its utilisation in `u` (off the ray, on the plateau).
    std::optional<std::size_t> locate(RayLoad& load, double& u) const;
    // The state halfway between a and b in t, a halving `depth` levels down
    // from a listed state; the upper levels, which many loads share, are kept.
    std::optional<CurveNode> middle(const CurveNode& a, const CurveNode& b, int depth) const;
    OnRay solved(const CurveNode& a, const CurveNode& b, const Ray& r) const;
    void read(const CurveNode& a, const CurveNode& b, std::span<Ray> rays, int depth,
              std::span<double> out) const;
    double momentOnArc(const CurveNode& a, const CurveNode& b, double Pu, int depth) const;
    void refine(const CurveNode& a, const CurveNode& b, int depth, double tolerance,
                std::vector<OutlinePoint>& out) const;
    void addCorners(const PhiCorners& corners);
    // A ray through state k itself: read there, or nothing.
    std::optional<OnRay> throughState(std::size_t k, const Ray& r) const;

    std::shared_ptr<const CurveSection> section_;
    std::vector<CurveNode> nodes_;
    double top_ = 0;
    // The states of the first levels of every arc's halving, by their t (each
    // is the middle of one interval only); read and filled by any thread.
    mutable std::shared_mutex keptMutex_;
    mutable std::unordered_map<double, std::optional<CurveNode>> kept_;
};

// The utilisation prelude every curve shares: a load beyond kLoadLimit or not
// a number gives +infinity, a component below 1e-9 is zero, the origin gives
// 0 and a load on the load axis is read against `top` or `bottom`. Nothing
// when the load needs its ray (then Mu > 0 in `load`, mirrored).
std::optional<double> utilisationOffTheRay(RayLoad& load, double top, double bottom);

}  // namespace kolom
