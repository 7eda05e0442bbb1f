#pragma once
// A three-field case (Pu, Mu) on the section as it stands. A circle without a
// profile has no axis of its own: the case is checked in the direction in
// which its load uses the most of the section, its weakest direction at that
// load, searched over the moment directions of the biaxial curves. With a
// profile the moment stays about the design's own axis, and a negative Mu
// bends the section the other way: on the curve of the opposite direction
// wherever the section is not mirrored across its axis.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "analysis/biaxial_curve.h"
#include "analysis/curve_list.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/load_case.h"
#include "model/tabel_profil.h"

namespace kolom {

// How a design's three-field cases meet its section.
enum class CaseDirection {
    Stored,     // the stored curve for either sign: the section is mirrored across its axis
    BothSides,  // a negative Mu on the curve of the opposite direction
    Weakest,    // a circle without a profile: the weakest direction at the load
};
CaseDirection caseDirection(const DataKolom& d, const ProfileValues& p);

// The search for the weakest direction. The n bars of a circle stand alike
// every 360 / n degrees and mirrored about each bar and each gap, so every
// direction's curve is one of those from the design's own direction (a bar
// or a gap) to the next gap or bar, 180 / n degrees on. That sector is first
// read at evenly spaced directions at most kDirectionSpacingDegrees apart
// (at least three). Each of them as high as its neighbours and within
// kDirectionNearWorst of the worst is then refined: the spacing around it is
// halved, keeping the worst of the three directions each time, at least
// kDirectionHalvingsAtLeast and at most kDirectionHalvings times, until the
// parabola through them promises less than kDirectionAgreement of the
// utilisation more. The utilisation between bars varies smoothly but may
// rise to a narrow peak between two of the first directions (where the ray
// passes a corner of a direction's curve), which the first halvings find.
inline constexpr double kDirectionSpacingDegrees = 2.5;
inline constexpr int kDirectionHalvings = 10;
inline constexpr int kDirectionHalvingsAtLeast = 4;
inline constexpr double kDirectionAgreement = 1e-6;
inline constexpr double kDirectionNearWorst = 2e-3;

// A case's utilisation on one curve and, in the weakest direction, how far
// that direction is turned from the design's own (rad, 0 to pi / nbar;
// either way round alike).
struct DirectedUtilisation {
    double utilisation = 0;
    std::optional<double> turn;
};

// One curve of a run ready for three-field cases. Curves of directions are
// computed as the cases need them and kept for the next.
class SectionCurveCheck {
public:
    // Throws Refused as the biaxial curves do.
    SectionCurveCheck(const DataKolom& d, const ProfileValues& p, const RunCurve& curve,
                      const BasisSettings& s = {});

    CaseDirection direction() const { return direction_; }
    // The evenly spaced directions of the weakest search, computed on every
    // core, before many cases read them.
    void prepare();
    // The case on the curve; throws Refused when a direction's curve cannot
    // be found.
    DirectedUtilisation at(double Pu, double Mu);

private:
    std::int64_t folded(std::int64_t i) const;
    double directionOf(std::int64_t i) const;  // rad, of a step from `from_`
    const RunCurve& curveAt(std::int64_t index);
    const RunCurve& opposite();
    double onDirection(std::int64_t index, double Pu, double M);
    struct Peak {
        std::int64_t at = 0;
        double utilisation = 0;
    };
    Peak refined(std::int64_t at, double Pu, double M);
    DirectedUtilisation weakest(double Pu, double M);

    const RunCurve* stored_;
    CaseDirection direction_;
    std::optional<BiaxialDesign> design_;
    double from_ = 0, width_ = 0;  // the sector of directions, rad
    std::int64_t intervals_ = 0;   // its first, evenly spaced directions
    std::int64_t steps_ = 0;       // its finest grid
    std::optional<RunCurve> opposite_;
    std::map<std::int64_t, RunCurve> curves_;  // by step from `from_` on the finest grid
};

// Every case on every curve of the run, in the cases' order (as
// checkOnCurves, which gives the same for a design whose cases stay on the
// stored curves). Throws Refused when a direction's curve cannot be found.
CasesOnCurves checkOnSection(const DataKolom& d, const ProfileValues& p, const CurveList& curves,
                             std::vector<LoadCase> cases, const BasisSettings& s = {});

// One load on every curve, in the list's order.
std::vector<DirectedUtilisation> loadOnSection(const DataKolom& d, const ProfileValues& p,
                                               const CurveList& curves, double Pu, double Mu,
                                               const BasisSettings& s = {});

}  // namespace kolom
