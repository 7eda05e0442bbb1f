#pragma once
// The Mx-My contour of a design surface: at one axial load Pu, the design
// moment capacity in every direction of the moment, as a closed polygon in
// (Mux, Muy). Each direction's capacity is read from the design curve of
// that direction's curve, so the contour is the section the load check
// itself measures against.

#include <span>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/biaxial_curve.h"
#include "analysis/curve_list.h"
#include "analysis/design_outline.h"

namespace kolom {

struct ContourPoint {
    double Mux = 0, Muy = 0;  // kN-m
};

// One curve's contour at one load: points in the order of the moment's
// angle (momentAngle), the polygon closing from the last back to the first.
struct BiaxialContour {
    CurveBasis basis = CurveBasis::Standard;
    double Pu = 0;  // kN
    std::vector<ContourPoint> points;
};

// The loads a design outline covers: from full tension up to its top cut
// (phi Pn,max), kN.
struct LoadRange {
    double bottom = 0, top = 0;
};
LoadRange loadRangeOf(const std::vector<OutlinePoint>& outline);

// The contours of one prepared design at each of `levels` (kN) that lies in
// its outline's load range (each direction's moment by designMomentAt), in the order of the levels.
// Directions start every 11.25 degrees (the principal axes among them, where the curve is the
// stored one bit for bit) and an interval is halved while the polygon's
// chord passes farther than `tolerance` (a share of the capacity) from the
// surface at its middle, down to intervals of 0.35 degrees. Throws Refused
// when a direction's curve cannot be found.
std::vector<BiaxialContour> biaxialContours(const BiaxialDesign& b, std::span<const double> levels,
                                            double tolerance = 0.002);

// The levels a picture of the cases draws: the governing case's Pu, 0, and
// the two loads a third and two thirds of the way between the smallest and
// the largest Pu of the cases (0 taken among them, so that a run of one
// case still shows the range from 0 to its load). A level within 2 % of the
// range of another is left out, as is one outside [bottom, top], the loads
// the design outline covers.
std::vector<double> contourLevels(double governingPu, std::span<const double> casePu,
                                  LoadRange range);

// The capacity polygon's radius in the direction of (Mux, Muy), read along
// the polygon between its two neighbouring vertices; 0 for an empty contour.
double contourRadius(const BiaxialContour& c, double Mux, double Muy);

}  // namespace kolom
