#pragma once
// Both curves as comma-separated values, for spreadsheets and plots.

#include <string>

#include "analysis/kurva.h"

namespace kolom {

inline constexpr const char* kCurveCsvFileName = "Kolom-kurva.csv";

// A header with units, then one row per point: point, label, Pn, Mn, phi,
// phiPn, phiMn, numbers in plain form with 15 significant digits; CR LF.
std::string curveCsv(const HasilKurva& r);

// A label as a CSV field that a spreadsheet shows as the text it is: "--"
// becomes "=""--""" (the formula ="--"); labels that cannot start a formula
// stay as they are.
std::string csvLabel(const std::string& label);

}  // namespace kolom
