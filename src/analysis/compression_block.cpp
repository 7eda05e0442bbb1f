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
    // An empty block has no segment formula; its limit is Cc = 0 at depth 0.
    if (!(a > 0)) return {0, 0};
    double A = 0;
    double y0 = 0;
    if (a >= h) {
        A = 0.7853981633974475 * (h * h);  // pi / 4 with the system's pi
        y0 = h / 2;
    } else {
        // half-angle of the chord at depth a, seen from the centre
        const double theta =
            a > h * 0.5 ? kPi - Arccos((a - h / 2) / (h * 0.5)) : Arccos((h / 2 - a) / (h * 0.5));
        A = (theta - std::sin(theta) * std::cos(theta)) * (h * h) / 4;
        // the segment's centroid lies 2 r^3 sin^3(theta) / (3 A) from the centre
        y0 = h / 2 - (std::pow(std::sin(theta), 3) * std::pow(h, 3)) / (A * 12);
    }
    return {fc * (0.85 * A), y0};
}

}  // namespace kolom
