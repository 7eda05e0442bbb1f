#pragma once
// The balanced point and the neutral-axis search by bisection.

#include "analysis/section_forces.h"

namespace kolom {

struct BalancedPoint {
    double Pnb = 0;  // |P(c_b)|, N
    double Mnb = 0;  // about the section centre, N mm
};

// Concrete at 0.003 while the deepest bar layer just yields.
BalancedPoint Hitung_Balans(const SectionModel& m, SectionState& state);

// Bisection stops after this many halvings: a convergent point needs far fewer
// (the bounds reach the resolution of a double within about 60).
inline constexpr int kMaxHalvings = 400;

// The depth at which the section carries Pn; Mn about the section centre.
// Returns false when the residual does not fall below 0.0001 N.
bool iterasi_cariM(const SectionModel& m, double Pn, double& Mn, SectionState& state);

}  // namespace kolom
