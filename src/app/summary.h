#pragma once
// The texts kolom prints on standard output: the design and its curve, and
// the load cases checked against the design curve. Pure functions of the
// results, so that a test can read them.

#include <ostream>
#include <string>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "input/load_cases.h"
#include "model/tabel_profil.h"

namespace kolom {

// The design in one line, then both curves as one table.
std::string summaryText(const DataKolom& d, const HasilKurva& r);
// A curve's points as that table: nominal and with the reduction factor.
void writeCurveTable(std::ostream& out, const HasilKurva& r);

// The load cases with their utilisation, and the governing one; names with
// control characters escaped, columns counted by characters.
void writeLoadCases(std::ostream& out, const std::vector<CheckedCase>& checked);
// The same for cases checked on the curves of a run, on its first (the standard curve's).
void writeLoadCases(std::ostream& out, const CasesOnCurves& checked);
std::string loadCasesText(const std::vector<CheckedCase>& checked);

}  // namespace kolom
