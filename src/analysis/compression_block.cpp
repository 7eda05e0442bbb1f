#include "analysis/compression_block.h"

#include <cmath>

#include "model/section_model.h"

namespace kolom {

double Beta1(double fc) {
    if (fc <= 30) return 0.85;
    if (fc > 58) return 0.65;
    return 0.85 - 0.05 * (fc - 30) / 7;  // 0.05 less for every 7 MPa above 30
}

double Arccos(double x) { return std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0); }

BlokDesak BlokDesakKolPersegi(double a, double h, double fc) {
    return {fc * (0.85 * (a * h)), a / 2};
}

BlokDesak BlokDesakKolBulat(double a, double h, double fc) {
    return BlokDesakKolBulat(a, circleConstants(h, fc));
}

CircleConstants circleConstants(double h, double fc) {
    CircleConstants k;
    k.h = h;
    k.fc = fc;
    k.half = h / 2;
    k.hSquared = h * h;
    k.hCubed = std::pow(h, 3);
    k.wholeCc = fc * (0.85 * (0.7853981633974475 * k.hSquared));  // pi / 4 with the system's pi
    return k;
}

namespace {

// Half-angle of the chord at depth a (0 < a < h), seen from the centre.
double chordAngle(double a, const CircleConstants& k) {
    return a > k.half ? kPi - Arccos((a - k.half) / k.half) : Arccos((k.half - a) / k.half);
}

}  // namespace

BlokDesak BlokDesakKolBulat(double a, const CircleConstants& k) {
    // An empty block has no segment formula; its limit is Cc = 0 at depth 0.
    if (!(a > 0)) return {0, 0};
    if (a >= k.h) return {k.wholeCc, k.half};
    const double theta = chordAngle(a, k);
    const double sinTheta = std::sin(theta);
    const double A = (theta - sinTheta * std::cos(theta)) * k.hSquared / 4;
    // the segment's centroid lies 2 r^3 sin^3(theta) / (3 A) from the centre
    const double y0 = k.half - (std::pow(sinTheta, 3) * k.hCubed) / (A * 12);
    return {k.fc * (0.85 * A), y0};
}

double circularBlockForce(double a, const CircleConstants& k) {
    if (!(a > 0)) return 0;
    if (a >= k.h) return k.wholeCc;
    const double theta = chordAngle(a, k);
    const double A = (theta - std::sin(theta) * std::cos(theta)) * k.hSquared / 4;
    return k.fc * (0.85 * A);
}

}  // namespace kolom
