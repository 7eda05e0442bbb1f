#pragma once
// How much of the design capacity a load point uses: the distance from the
// origin to the point over the distance to the design curve along the same ray
// of the diagram (kN against kN-m). At or below 1 the point lies inside.

#include <string>

#include "analysis/kurva.h"

namespace kolom {

// The design curve is the closed outline the diagram draws: the plateau from
// (0, phiPn of point 2) to point 2, points 2 to n_titik, and the load axis back.
// A negative moment is mirrored (the section is symmetric); the origin gives 0.
// Returns +infinity when the ray never meets the outline.
double utilisation(const HasilKurva& r, double Pu, double Mu);

// The utilisation with three decimals and its verdict: "0.363 OK", "1.704 NOT OK".
std::string utilisationText(double u);

}  // namespace kolom
