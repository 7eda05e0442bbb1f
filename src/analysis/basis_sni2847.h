#pragma once
// The SNI 2847:2019 (ACI 318M-14) curve: the exact section with the block
// factor of Table 22.2.2.4.3, the top cut of Table 22.4.2.1 and phi from the
// net tensile strain of Table 21.2.2.

#include <optional>
#include <string>

#include "analysis/curve_basis.h"
#include "translation/refusal.h"

namespace kolom {

inline constexpr std::string_view kSni2847Id = "sni2847-2019";

struct DesignBasis;

// beta1 of Table 22.2.2.4.3.
double beta1Sni2847(double fc);
// phi of Table 21.2.2 for a net tensile strain eps_t (tension positive).
double phiSni2847(double eps_t, double eps_ty, Transverse t);

// Pn,max over Po of Table 22.4.2.1: 0.80 with ties, 0.85 with a spiral.
double codeTopCut(const BasisSettings& s);

// The curve of a code that keeps these rules (the exact section, the block
// of `rules.beta1`, Po of 22.4.2.2, the points of the stored curve) with its
// own id, top cut, phi and tension-controlled strain from `rules`; throws
// Refused as Hitung does.
BasisCurve codeBasisCurve(const DesignBasis& rules, const DataKolom& d, const ProfileValues& p,
                          const BasisSettings& s);
// The point of such a code's nominal curve that carries Pn (kN).
BasisPoint codeAtLoad(const DesignBasis& rules, const DataKolom& d, const ProfileValues& p,
                      const BasisSettings& s, double Pn);

// The curve; throws Refused as Hitung does (a design it refuses, a point that
// does not converge, a square with a spiral).
BasisCurve sni2847Curve(const DataKolom& d, const ProfileValues& p, const BasisSettings& s);

// The point of the nominal curve that carries Pn (kN), with its eps_t and phi.
BasisPoint sni2847AtLoad(const DataKolom& d, const ProfileValues& p, const BasisSettings& s,
                         double Pn);

}  // namespace kolom
