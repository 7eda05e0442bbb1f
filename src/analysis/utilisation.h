#pragma once
// How much of the design capacity a load point uses: the distance from the
// origin to the point over the distance to the design curve along the same ray
// of the diagram (kN against kN-m). At or below 1 the point lies inside.

#include <cstddef>
#include <vector>

#include "analysis/curve_basis.h"
#include "analysis/kurva.h"
#include "model/load_case.h"

namespace kolom {

// The design curve is the closed outline the diagram draws: the plateau from
// (0, phiPn of point 2) to point 2, points 2 to n_titik, and the load axis back.
// A negative moment is mirrored (the section is symmetric); the origin gives 0,
// and so does a load whose Pu and Mu are both below 1e-9 kN and kN-m (each is
// taken as zero there). A load beyond kLoadLimit, or not a number, gives
// +infinity.
// A ray that meets no part of the outline (a curve collapsed to the origin by
// zero reduction factors, say) gives +infinity: no capacity, never OK.
double utilisation(const HasilKurva& r, double Pu, double Mu);
// The same against a basis curve's outline, cut at its phi Pn,max.
double utilisation(const BasisCurve& c, double Pu, double Mu);
// The same against any closed outline with its top cut and design tension load (kN).
double outlineUtilisation(double top, double bottom, const std::vector<OutlinePoint>& outline,
                          double Pu, double Mu);

struct CheckedCase {
    LoadCase load;
    double utilisation = 0;
    bool ok() const { return utilisation <= 1; }
};

// Every case against the design curve, in the cases' order; the cases move
// into the result, so a million of them are held once.
std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, std::vector<LoadCase> cases);

// The cases a picture marks: the indices of at most `limit` of them, those
// with the highest utilisation (so the governing one always), in order.
std::vector<std::size_t> casesToMark(const std::vector<CheckedCase>& checked, std::size_t limit);

}  // namespace kolom
