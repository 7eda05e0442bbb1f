#pragma once
// Design mode: for the stored shape, size, cover, materials, factors, grade and
// axis, every combination of bar diameter, bar count and profile is tried
// against the detailing rules and a set of load cases; the valid ones are
// ranked by the steel they use.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/curve_list.h"
#include "model/data_kolom.h"
#include "model/load_cases.h"

namespace kolom {

// The bar diameters tried when none are given, mm.
inline constexpr std::array<double, 8> kDefaultBarDiameters = {13, 16, 19, 22, 25, 29, 32, 36};

// Index of "no profile" in a list of profiles to try.
inline constexpr int kNoProfile = -1;

struct DesignSearchOptions {
    std::vector<double> bars{kDefaultBarDiameters.begin(), kDefaultBarDiameters.end()};
    std::vector<int> profiles;  // kNoProfile or 0..10; empty: none and every profile
    // The curves every case must lie within: the system's and the exact
    // section's, so that a recommended design carries its cases on the
    // section as it is built, not only on the gross-area model.
    std::vector<CurveBasis> curves{CurveBasis::System, CurveBasis::Exact};
    bool parallel = true;  // false runs every candidate on the calling thread
};

// The first rule a candidate breaks, in the order they are checked.
enum class CandidateFailure {
    Cover,          // d1 < dbar / 2 + 20
    ColumnSize,     // h < 5 d1
    BarCount,       // a square count that is not a multiple of 4
    Spacing,        // clear distance below max(1.5 dbar, 40 mm)
    RatioTooLow,    // As_tot / Ag below 1 %
    RatioTooHigh,   // As_tot / Ag above 8 %
    ProfileSize,    // the profile leaves no room for cover and bar
    NotComputable,  // the curve cannot be computed (refused or not converged)
    LoadCase,       // a load case has a utilisation above 1 on a curve
};
inline constexpr std::size_t kCandidateFailureCount = 9;

struct Candidate {
    double dbar = 0;                                 // mm
    double nbar = 0;                                 // count
    int idx_profil = kNoProfile;                     // as in DataKolom
    double As_tot = 0;                               // mm2
    double Aprop = 0;                                // mm2
    double Ag = 0;                                   // mm2
    double clearSpacing = 0;                         // between neighbouring bars, mm
    std::optional<CandidateFailure> failure;         // nothing: valid
    bool computed = false;                           // the curve was computed
    double utilisation = 0;                          // of the governing case on its worst curve
    std::size_t governingCase = 0;                   // its index in the load cases
    CurveBasis governingCurve = CurveBasis::System;  // the curve it is worst on

    double steelArea() const { return As_tot + Aprop; }
    double barRatio() const { return As_tot / Ag; }
    bool valid() const { return !failure; }
};

struct DesignSearchResult {
    std::size_t candidateCount = 0;
    std::vector<Candidate> valid;      // ranked, best first
    std::optional<Candidate> closest;  // when none is valid: the lowest utilisation
    std::array<std::size_t, kCandidateFailureCount> failures{};  // by first rule broken
};

// The clear distance between neighbouring bars: along a face of the square,
// or along the circle of bar centres, less one bar diameter.
double clearBarSpacing(const DataKolom& d);

// The first rule that d breaks as a candidate (the loads are not checked).
std::optional<CandidateFailure> detailingFailure(const DataKolom& d);

// Ranking: less steel first, then fewer bars, then the smaller profile (none
// before WH 100), then the thinner bar. A strict total order.
bool rankedBefore(const Candidate& a, const Candidate& b);

// The bar counts tried for the shape and diameter: multiples of 4 from 4 for
// a square, whole numbers from 6 for a circle, up to the largest count whose
// bar ratio stays within 8 % (at least the smallest count).
std::vector<double> candidateBarCounts(const DataKolom& base, double dbar);

// Searches every candidate; `cases` must not be empty. A candidate carries the
// cases when every one is at most 1 on every curve of options.curves (always
// with the system's curve among them). The result does not
// depend on whether or how the work is spread over threads.
DesignSearchResult searchDesigns(const DataKolom& base, const std::vector<LoadCase>& cases,
                                 const DesignSearchOptions& options);

// The base design with the candidate's bars and profile.
DataKolom applyCandidate(const DataKolom& base, const Candidate& c);

// The profile index for a name of the catalogue ("WH 200") or "none"
// (kNoProfile); nothing for an unknown name. Blanks around it and case do not
// matter.
std::optional<int> profileIndexByName(std::string_view name);

}  // namespace kolom
