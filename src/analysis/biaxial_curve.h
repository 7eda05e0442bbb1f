#pragma once
// Biaxial bending: the interaction curve of the section in the direction of a
// load's moment, and the utilisation of (Pu, Mux, Muy) on it. At every point
// the neutral axis is turned and moved until the section carries the point's
// axial load with its resultant moment along the load's moment; the angle of
// the neutral axis and that of the moment differ wherever the section is not
// alike in both directions. The curve follows the point rules of the stored
// curve (squash load, 0.8 of it, the extra points, the balanced point of the
// direction, pure bending, full tension) and its reduction-factor rule.

#include <vector>

#include "analysis/biaxial_section.h"
#include "analysis/kurva.h"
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

// One design ready for biaxial checks: its stored curve and its geometry.
struct BiaxialDesign {
    DataKolom d;
    HasilKurva stored;  // Hitung(d, p): the curve about the design's own axis
    BiaxialSection section;
    // The section is mirrored onto itself across the design's bending axis,
    // so the stored curve also holds for the opposite moment.
    bool mirrored = false;
};

// Throws Refused for a design that Hitung refuses. With exactSection both
// the stored curve and the biaxial analysis are of the exact section.
BiaxialDesign prepareBiaxial(const DataKolom& d, const ProfileValues& p, bool exactSection = false);

// Whether beta is the direction of the stored curve: the moment about the
// design's own axis, or its opposite when the section is mirrored.
bool isStoredDirection(const BiaxialDesign& b, double beta);

// The curve in direction beta, in kN and kN-m, its moments the magnitude of
// the resultant moment: the stored curve itself in the stored direction.
// Another direction's curve carries its rows, totals and outline, not the
// layer states of its points. Throws Refused when a point's neutral axis is
// not found.
HasilKurva curveInDirection(const BiaxialDesign& b, double beta);

// The utilisation of one case on the design outline of its direction's curve
// (the ray check of utilisation()); a ray that misses is infinite, a load
// that is not finite has none (NaN, never OK).
double biaxialUtilisation(const BiaxialDesign& b, const BiaxialLoad& load);

// Every case, sharing curves: cases of one direction use one curve, and many
// directions are read from a table of curves refined around the cases until
// a straight line between neighbouring directions is within 0.02 % at their
// middle; the utilisation is read from the parabola through three of them.
std::vector<double> biaxialUtilisations(const BiaxialDesign& b,
                                        const std::vector<BiaxialLoad>& loads);

}  // namespace kolom
