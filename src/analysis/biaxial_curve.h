#pragma once
// Biaxial bending: the interaction curve of the section in the direction of a
// load's moment, and the utilisation of (Pu, Mux, Muy) on it. At every point
// the neutral axis is turned and moved until the section carries the point's
// axial load with its resultant moment along the load's moment; the angle of
// the neutral axis and that of the moment differ wherever the section is not
// alike in both directions. The curve follows the point rules of the stored
// curve (squash load, 0.8 of it, the extra points, the balanced point of the
// direction, pure bending, full tension) and its reduction-factor rule, on
// each basis: the standard section, the exact one and each design code's,
// whose points, beta1, phi, top cut and tension-controlled strain are its own.

#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "analysis/biaxial_section.h"
#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/section_geometry.h"
#include "model/tabel_profil.h"

namespace kolom {

// A biaxial load case: kN and kN-m, Mux about the profile's strong axis
// (positive compresses +y), Muy about its weak axis (positive compresses +x).
struct BiaxialLoad {
    double Pu = 0, Mux = 0, Muy = 0;
};

// The angle of a moment (Mux, Muy): 0 along +Muy (compression at +x), pi/2
// along +Mux (compression at +y). A moment of 0 gives 0.
double momentAngle(double Mux, double Muy);

// A neutral axis found for a load and moment direction.
struct BiaxialAxis {
    bool converged = false;
    double phi = 0;  // angle of the compression direction n, rad
    double c = 0;    // depth of the neutral axis from the extreme fibre, mm
    BiaxialForces forces;
    int turns = 0;  // evaluations of the moment direction the angle took
};

// The neutral axis with the section carrying Pn (N) and its moment pointing
// along beta: the depth by bracketing on P(c), the angle by bracketing on the
// side of the moment, within 90 degrees of beta on either side.
BiaxialAxis solveBiaxialAxis(const BiaxialSection& s, double beta, double Pn);
// The balanced neutral axis of direction beta: the bar farthest from the
// extreme fibre strained fy / Es.
BiaxialAxis solveBiaxialBalanced(const BiaxialSection& s, double beta);
// The neutral axis of direction beta at depth share times the depth of the
// bar farthest from the extreme fibre (0.375 gives the tension-controlled
// strain 0.005 there).
BiaxialAxis solveBiaxialAtBarShare(const BiaxialSection& s, double beta, double share);

// One design ready for biaxial checks on one basis: its stored curve and its
// geometry.
struct BiaxialDesign {
    DataKolom d;
    CurveBasis basis = CurveBasis::Standard;
    BasisSettings settings;  // the code basis's (tied or spiral)
    // The basis's curve about the design's own axis, as the run's list holds
    // it: Hitung(d, p) or Hitung(d, p, kExactBasis) (a HasilKurva), or the code's
    // curve (a BasisCurve).
    RunCurve stored;
    BiaxialSection section;
    // The section is mirrored onto itself across the design's bending axis,
    // so the stored curve also holds for the opposite moment.
    bool mirrored = false;

    // The stored curve of the standard or the exact section (throws
    // std::bad_variant_access for a code basis).
    const HasilKurva& storedRows() const { return std::get<HasilKurva>(stored.curve); }
};

// Whether the section is mirrored onto itself across the design's bending
// axis: a square grid and an even count on the circle are, an odd count on
// the circle has its single bar on one face only.
bool mirroredAcrossItsAxis(const DataKolom& d);

// Throws Refused for a design that the basis's curve refuses.
BiaxialDesign prepareBiaxial(const DataKolom& d, const ProfileValues& p,
                             CurveBasis basis = CurveBasis::Standard, const BasisSettings& s = {});
// The same with the stored curve already computed (a curve of the run's
// list, which must be of d and p on s): it is used as it is, not again.
BiaxialDesign prepareBiaxial(const DataKolom& d, const ProfileValues& p, RunCurve stored,
                             const BasisSettings& s = {});

// Whether beta is the direction of the stored curve: the moment about the
// design's own axis, or its opposite when the section is mirrored.
bool isStoredDirection(const BiaxialDesign& b, double beta);

// The curve in direction beta, in kN and kN-m, its moments the magnitude of
// the resultant moment: the stored curve itself in the stored direction.
// Another direction's curve of the standard or exact section carries its
// rows, totals and outline, not the layer states of its points; a code
// basis's carries its points (label, Pn, Mn, eps_t at the bar farthest in
// tension, phi, c) and its outline. Throws Refused when a point's neutral
// axis is not found.
RunCurve runCurveInDirection(const BiaxialDesign& b, double beta);
// The same for the standard or the exact section (throws std::logic_error
// for a code basis).
HasilKurva curveInDirection(const BiaxialDesign& b, double beta);

// The utilisation of one case on the design outline of its direction's curve
// (the ray check of utilisation()); a ray that misses is infinite, a load
// that is not finite has none (NaN, never OK).
double biaxialUtilisation(const BiaxialDesign& b, const BiaxialLoad& load);

// Every case, sharing curves: cases of one direction use one curve, and many
// directions are read from a table of curves refined around the cases until
// a straight line between neighbouring directions is within 0.02 % at their
// middle; the utilisation is read from the parabola through three of them.
// Up to this many directions among the cases, each gets a curve of its own;
// beyond it the utilisations are read from the table of directions.
inline constexpr std::size_t kOwnDirectionCurves = 24;
std::vector<double> biaxialUtilisations(const BiaxialDesign& b, std::span<const BiaxialLoad> loads);

}  // namespace kolom
