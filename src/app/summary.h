#pragma once
// The texts kolom prints on standard output: the design and its curve, and
// the load cases checked against the design curve. Pure functions of the
// results, so that a test can read them.

#include <string>
#include <vector>

#include "analysis/kurva.h"
#include "analysis/load_cases.h"

namespace kolom {

// The name of profile row k in the catalogue, or "no profile".
std::string profileName(int k);

// The design in one line, then both curves as one table.
std::string summaryText(const DataKolom& d, const HasilKurva& r);

// The load cases with their utilisation, and the governing one.
std::string loadCasesText(const std::vector<CheckedCase>& checked);

}  // namespace kolom
