#pragma once
// Both curves as comma-separated values, for spreadsheets and plots.

#include <string>
#include <string_view>

#include "analysis/kurva.h"

namespace kolom {

inline constexpr const char* kCurveCsvFileName = "Kolom-kurva.csv";
inline constexpr const char* kExactCurveCsvFileName = "Kolom-kurva-eksak.csv";

// A header with units, then one row per point: point, label, Pn, Mn, phi,
// phiPn, phiMn, numbers in plain form with 15 significant digits; CR LF.
std::string curveCsv(const HasilKurva& r);

// A label as a CSV field that a spreadsheet shows as the text it is: "--"
// becomes "=""--""" (the formula ="--"); labels that cannot start a formula
// stay as they are.
std::string csvLabel(const std::string& label);

// A free text (a case's name) as one CSV field that a spreadsheet shows as
// the text it is: quoted when it holds a separator, a quote or a line end,
// and written as a formula of the text when it could start a formula.
std::string csvText(std::string_view name);

}  // namespace kolom
