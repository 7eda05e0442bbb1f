#pragma once
// How much of the design capacity a load point uses: the distance from the
// origin to the point over the distance to the design curve along the same ray
// of the diagram (kN against kN-m). At or below 1 the point lies inside.

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/continuous_curve.h"
#include "analysis/curve_basis.h"
#include "analysis/kurva.h"
#include "model/load_case.h"

namespace kolom {

// The load over the capacity where its ray from the origin meets the design
// curve itself (continuous_curve.h): the plateau at phi Pn,max from the load
// axis to point 2, then the section's states from point 2 down to full
// tension, each scaled by its own reduction factor, found by the section
// analysis of that curve between the listed points whose rays straddle the
// load's. A negative moment is mirrored (the section is symmetric); the
// origin gives 0, and so does a load whose Pu and Mu are both below 1e-9 kN
// and kN-m (each is taken as zero there). A load beyond kLoadLimit, or not a
// number, gives +infinity, and so does a ray that meets no part of the curve:
// no capacity, never OK. A section state the analysis cannot find gives NaN,
// which never passes either. A curve made by hand from its rows alone (no
// section behind it) is read along its outline of chords.
double utilisation(const HasilKurva& r, double Pu, double Mu);
// The same on a basis curve, cut at its phi Pn,max.
double utilisation(const BasisCurve& c, double Pu, double Mu);
// Many loads at once, into `out` (as many): the same values, each state of
// the curve that several loads need computed once.
void utilisations(const HasilKurva& r, std::span<const RayLoad> loads, std::span<double> out);
void utilisations(const BasisCurve& c, std::span<const RayLoad> loads, std::span<double> out);
// The same on the chords through the curve's listed points alone, as a
// curve made by hand is read (and as the biaxial check decides where it
// tables directions).
double listedUtilisation(const HasilKurva& r, double Pu, double Mu);
double listedUtilisation(const BasisCurve& c, double Pu, double Mu);
// The same on a closed outline of chords with its top cut and design tension load (kN).
double outlineUtilisation(double top, double bottom, const std::vector<OutlinePoint>& outline,
                          double Pu, double Mu);

// The design curve as the pictures draw it: its closed outline (as
// designOutline) through the listed points, every corner of phi and as many
// further states of the section as keep each chord within 0.1 % of the curve
// at its middle, so that a load's side of the drawn curve is its verdict.
std::vector<OutlinePoint> drawnOutline(const HasilKurva& r);
std::vector<OutlinePoint> drawnOutline(const BasisCurve& c);

struct CheckedCase {
    LoadCase load;
    double utilisation = 0;  // on the standard curve
    // The run's utilisations on each further curve, in the run's order (empty
    // where the case was checked on the standard curve alone). A bare circle's
    // case is read in its weakest direction, so only the run's check knows them.
    std::vector<double> further{};
    bool ok() const { return utilisation <= 1; }
};

// Every case against the design curve, in the cases' order; the cases move
// into the result, so a million of them are held once.
std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, std::vector<LoadCase> cases);

// The cases a picture marks: the indices of at most `limit` of them, those
// with the highest utilisation (so the governing one always), in order.
std::vector<std::size_t> casesToMark(const std::vector<CheckedCase>& checked, std::size_t limit);

}  // namespace kolom
