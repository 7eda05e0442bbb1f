#pragma once
// The design search over column sizes: each size from the smallest, keeping
// the stored d1, until one has a design that carries every case.

#include <vector>

#include "analysis/design_search.h"

namespace kolom {

// The sizes from..to in steps (mm), both ends included where the steps land;
// empty for from <= 0, step <= 0, to < from or more than kMaxSizes sizes.
inline constexpr std::size_t kMaxSizes = 1000;
std::vector<double> columnSizes(double from, double to, double step);

struct SizeSearchResult {
    double h = 0;  // the size of `result`: the smallest that carries, else the largest tried
    bool found = false;
    DesignSearchResult result;
};

// `sizes` ascending and not empty; `cases` not empty.
SizeSearchResult searchSizes(const DataKolom& base, const std::vector<LoadCase>& cases,
                             const DesignSearchOptions& options, const std::vector<double>& sizes);
SizeSearchResult searchSizes(const DataKolom& base, const std::vector<BiaxialLoad>& cases,
                             const DesignSearchOptions& options, const std::vector<double>& sizes);

}  // namespace kolom
