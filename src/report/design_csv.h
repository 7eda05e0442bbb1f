#pragma once
// The ranked candidates of a design search as comma-separated values, for a
// spreadsheet: Kolom-desain.csv.

#include <string>
#include <vector>

#include "analysis/design_search.h"
#include "model/load_case.h"

namespace kolom {

inline constexpr const char* kDesignCsvFileName = "Kolom-desain.csv";

// A header, then one row per valid candidate in rank order: rank, bar count,
// diameter, profile (its catalogue name, or "none"), bar, profile and total
// steel areas, bar and total steel ratios, the governing case and its
// utilisation, then for each curve of the search its utilisation and its
// governing case ("utilisation exact,governing case exact"; the standard
// curve is "system"); numbers in the plain 15-digit form; CR LF.
std::string designCsv(const DesignSearchResult& result, const std::vector<LoadCase>& cases,
                      const std::vector<CurveBasis>& bases = {});

}  // namespace kolom
