#pragma once
// The balanced point and the neutral-axis search by bisection.

#include "analysis/section_forces.h"

namespace kolom {

struct BalancedPoint {
    double Pnb = 0;  // P(c_b), N, compression positive: a state of the section, in tension too
    double Mnb = 0;  // about the section centre, N mm
    SectionState state;
};

// Concrete at 0.003 while the deepest bar layer just yields.
BalancedPoint Hitung_Balans(const SectionModel& m);

// The load of the section as its neutral axis reaches the compression face
// (c = 1e-9 h), N: full tension, less what steel standing beyond that face
// carries in compression there. No state carries less.
double leastLoad(const SectionModel& m);

// Bisection stops after this many halvings: a convergent point needs far fewer
// (the bounds reach the resolution of a double within about 60).
inline constexpr int kMaxHalvings = 400;

// What the search found: the section at the depth that carries Pn, and Mn
// about the section centre (N mm). Not converged when the residual did not
// fall below 0.0001 N within kMaxHalvings; the state is then the last tried.
struct AxisSearch {
    bool converged = false;
    double Mn = 0;
    SectionState state;
};

// The depth at which the section carries Pn (N), by bisection on 0..3 h.
AxisSearch iterasi_cariM(const SectionModel& m, double Pn);

}  // namespace kolom
