#include "analysis/design_sizes.h"

#include <cmath>

namespace kolom {

std::vector<double> columnSizes(double from, double to, double step) {
    std::vector<double> sizes;
    // Negated so that a NaN argument fails too.
    if (!(from > 0 && step > 0 && to >= from)) return sizes;
    // counted, not added up, so that 400:800:50 ends at 800 exactly
    const double count = std::floor((to - from) / step + 1e-9) + 1;
    // Stops a huge or infinite count before the loop allocates; 400:820:50 gives floor(8.4) + 1 =
    // 9 sizes, the last 800.
    if (!(count <= static_cast<double>(kMaxSizes))) return sizes;
    for (double k = 0; k < count; ++k) sizes.push_back(from + k * step);
    return sizes;
}

namespace {

template <class Cases>
SizeSearchResult smallestSize(const DataKolom& base, const Cases& cases,
                              const DesignSearchOptions& options,
                              const std::vector<double>& sizes) {
    SizeSearchResult out;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        DataKolom d = base;
        d.h = sizes[k];
        out.h = sizes[k];
        // A size that carries nothing is passed over: only the last one tried
        // is asked for its closest candidate, which is what is then shown.
        DesignSearchOptions o = options;
        o.findClosest = options.findClosest && k + 1 == sizes.size();
        if (options.progress) options.progress->sizeStarted(sizes[k], k, sizes.size());
        out.result = searchDesigns(d, cases, o);
        if (!out.result.valid.empty()) {
            out.found = true;
            return out;
        }
    }
    return out;
}

}  // namespace

SizeSearchResult searchSizes(const DataKolom& base, const std::vector<LoadCase>& cases,
                             const DesignSearchOptions& options, const std::vector<double>& sizes) {
    return smallestSize(base, cases, options, sizes);
}

SizeSearchResult searchSizes(const DataKolom& base, const std::vector<BiaxialLoad>& cases,
                             const DesignSearchOptions& options, const std::vector<double>& sizes) {
    return smallestSize(base, cases, options, sizes);
}

}  // namespace kolom
