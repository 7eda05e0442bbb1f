#pragma once
// A basis curve as comma-separated values, beside the standard curve's Kolom-kurva.csv.

#include <string>

#include "analysis/curve_basis.h"

namespace kolom {

// Kolom-kurva-<id>.csv
std::string basisCurveCsvFileName(const BasisCurve& c);

// The header, then one row per point: point, label, Pn, Mn, eps_t (empty for
// full tension), phi, phiPn, phiMn, in the plain 15-digit form; CR LF.
std::string basisCurveCsv(const BasisCurve& c);

}  // namespace kolom
