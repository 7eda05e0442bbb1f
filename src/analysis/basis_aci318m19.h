#pragma once
// The ACI 318M-19 curve: the rules of SNI 2847:2019 with the
// tension-controlled limit of ACI 318-19 Table 21.2.2, eps_ty + 0.003.

#include <array>
#include <string_view>

#include "model/basis_settings.h"

namespace kolom {

inline constexpr std::string_view kAci318m19Id = "aci318m-19";

// The net tensile strains where phi changes (ACI 318-19 Table 21.2.2): the
// end of compression control, eps_ty, and the start of tension control,
// eps_ty + 0.003.
std::array<double, 2> aci318m19PhiCorners(double eps_ty);

// phi of ACI 318-19 Table 21.2.2 for a net tensile strain eps_t (tension
// positive) and the bars' yield strain eps_ty.
double phiAci318m19(double eps_t, double eps_ty, Transverse t);

}  // namespace kolom
