#include "analysis/neutral_axis.h"

#include <cmath>

namespace kolom {

BalancedPoint Hitung_Balans(const SectionModel& m) {
    const double d = m.layers.rows.back().y;  // the deepest bar layer
    // 600 = 0.003 x Es in MPa: the strain at depth d is then fy / Es.
    const double c_b = d * (600 / (600 + m.fy));
    BalancedPoint b;
    GayaPenampang(m, c_b, 0, b.state);
    // the load the forces sum to, with its sign, and their moment about the centre
    b.Pnb = -b.state.axialSum;
    b.Mnb = b.state.M0 + m.h * b.Pnb / 2;
    return b;
}

double leastLoad(const SectionModel& m) { return -SectionEvaluator(m).axialSum(m.h * 1e-9, 0); }

AxisSearch iterasi_cariM(const SectionModel& m, double Pn) {
    const SectionEvaluator section(m);
    AxisSearch found;
    double c_max = 3 * m.h;
    double c_min = 0;
    double c = 0;
    for (int step = 0; step < kMaxHalvings; ++step) {
        c = (c_max + c_min) / 2;
        // Only the sign and size of the residual steer the search; the state
        // of the last depth is filled in once the search stops there.
        const double R = section.axialSum(c, Pn);  // Pn - P(c)
        if (R < 0) {
            c_max = c;  // the section carries more compression than Pn
        } else {
            c_min = c;
        }
        if (std::fabs(R) < 0.0001) {
            section.evaluate(c, Pn, found.state);
            // the target load, not the computed P(c), moves the moment to the centre
            found.Mn = found.state.M0 + m.h * Pn / 2;
            found.converged = true;
            return found;
        }
    }
    section.evaluate(c, Pn, found.state);  // the last depth tried
    return found;
}

}  // namespace kolom
