#pragma once
// Both curves as comma-separated values, for spreadsheets and plots.

#include <string>

#include "analysis/kurva.h"

namespace kolom {

inline constexpr const char* kCurveCsvFileName = "Kolom-kurva.csv";

// A header with units, then one row per point: point, label, Pn, Mn, phi,
// phiPn, phiMn, numbers in plain form with 15 significant digits; CR LF.
std::string curveCsv(const HasilKurva& r);

}  // namespace kolom
