#pragma once
// The report's number formats: FrmAngka (grouped, fixed decimals, padded on
// the left) and the fixed patterns "0", "0.0" and "0.00 mm)".

#include <string>

namespace kolom {

// `angka` with `digit` decimals, thousands grouped by ",", padded with blanks
// on the left to `number` characters; a longer text is never cut.
std::string FrmAngka(double angka, int number, int digit);

// Pattern "0": whole number, halves away from zero, no grouping.
std::string pattern0(double v);
// Pattern "0.0".
std::string pattern0_0(double v);
// Pattern "0.00 mm)": two decimals followed by " mm)".
std::string pattern0_00mm(double v);
// The general form: 15 significant digits, plain (6.5, 300).
std::string generalForm(double v);

}  // namespace kolom
