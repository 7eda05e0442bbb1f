#pragma once
// The equivalent rectangular stress block of the compressed concrete: 0.85 fc
// over the depth a = Beta1(fc) c, for the square and the circular section.

namespace kolom {

struct BlokDesak {
    double Cc = 0;  // block force, N
    double y0 = 0;  // depth of its centroid below the compression face, mm
};

double Beta1(double fc);
// Arc cosine by its arctangent form, the system's own (not std::acos).
double Arccos(double x);
// A rectangle as wide as the column; its depth is not limited to the section.
BlokDesak BlokDesakKolPersegi(double a, double h, double fc);
// A circular segment cut off at depth a; the whole circle from a >= h on.
BlokDesak BlokDesakKolBulat(double a, double h, double fc);

// What every circular block of one section shares, worked out once for a
// search: the same values the block formulas would compute each time.
struct CircleConstants {
    double h = 0, fc = 0;
    double half = 0;      // h / 2 (= h * 0.5)
    double hSquared = 0;  // h * h
    double hCubed = 0;    // std::pow(h, 3)
    double wholeCc = 0;   // the force of the whole circle
};
CircleConstants circleConstants(double h, double fc);
// BlokDesakKolBulat(a, h, fc), bit for bit.
BlokDesak BlokDesakKolBulat(double a, const CircleConstants& k);
// Its force alone: the centroid (a power and a division) is left out.
double circularBlockForce(double a, const CircleConstants& k);

}  // namespace kolom
