#include "analysis/neutral_axis.h"

#include <cmath>

namespace kolom {

BalancedPoint Hitung_Balans(const SectionModel& m) {
    const double d = m.layers.rows.back().y;  // the deepest bar layer
    // 600 = 0.003 x Es in MPa: the strain at depth d is then fy / Es.
    const double c_b = d * (600 / (600 + m.fy));
    BalancedPoint b;
    GayaPenampang(m, c_b, 0, b.state);
    b.Pnb = std::fabs(-b.state.axialSum);
    b.Mnb = b.state.M0 + m.h * b.Pnb / 2;
    return b;
}

AxisSearch iterasi_cariM(const SectionModel& m, double Pn) {
    AxisSearch found;
    SectionState& state = found.state;  // its storage is reused by every halving
    double c_max = 3 * m.h;
    double c_min = 0;
    for (int step = 0; step < kMaxHalvings; ++step) {
        const double c = (c_max + c_min) / 2;
        GayaPenampang(m, c, Pn, state);
        const double R = state.axialSum;  // Pn - P(c)
        if (R < 0) {
            c_max = c;  // the section carries more compression than Pn
        } else {
            c_min = c;
        }
        if (std::fabs(R) < 0.0001) {
            // the target load, not the computed P(c), moves the moment to the centre
            found.Mn = state.M0 + m.h * Pn / 2;
            found.converged = true;
            return found;
        }
    }
    return found;
}

}  // namespace kolom
