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

#include "analysis/biaxial_curve.h"
#include "analysis/curve_list.h"
#include "analysis/search_progress.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/load_case.h"

namespace kolom {

// The bar diameters tried when none are given, mm.
inline constexpr std::array<double, 8> kDefaultBarDiameters = {13, 16, 19, 22, 25, 29, 32, 36};

// Index of "no profile" in a list of profiles to try.
inline constexpr int kNoProfile = -1;

struct DesignSearchOptions {
    std::vector<double> bars{kDefaultBarDiameters.begin(), kDefaultBarDiameters.end()};
    std::vector<int> profiles;  // kNoProfile or 0..10; empty: none and every profile
    // The curves every case must lie within: the standard and the exact
    // section's, so that a recommended design carries its cases on the
    // section as it is built, not only on the gross-area model; a code's
    // curve too when the run has one.
    std::vector<CurveBasis> curves{CurveBasis::Standard, CurveBasis::Exact};
    BasisSettings basis;  // tied or spiral, for a code's curve
    // The assumptions of the detailing rules every candidate must keep.
    DetailingSettings detailing;
    bool parallel = true;  // false runs every candidate on the calling thread
    // When nothing carries the cases, the closest candidate is found by
    // checking the given-up ones in full; a search over sizes wants it of its
    // last size only.
    bool findClosest = true;
    SearchProgress* progress = nullptr;  // told of each candidate done; may be null
};

// The first rule a candidate breaks, in the order they are checked. The search
// keeps the detailing rules of SNI 2847:2019 and SNI 1729:2020 (with the
// standard column size, square bar count and profile room among them), so
// that a recommended design can be detailed; Cover is the standard basis's own
// minimum, which the detailing rules replace by CoverToTie. The code limits
// (the materials, the special moment frame, the tie or spiral) are kept when
// the search has a design code's curve.
enum class CandidateFailure {
    ProfileGrade,         // a profile without a steel grade (SNI 1729:2020 I1.3)
    ConcreteStrength,     // fc below 17 MPa (SNI 2847:2019 19.2.1.1)
    FrameConcrete,        // special moment frame: fc below 21 MPa (Table 19.2.1.1)
    FrameBarYield,        // special moment frame: fy above 420 MPa (20.2.2.5)
    FrameLeastDimension,  // special moment frame: h below 300 mm (18.7.2.1)
    CompositeConcrete,    // with a profile: fc outside 21 to 70 MPa (SNI 1729:2020 I1.3)
    TieDiameter,          // the tie thinner than the bars ask (25.7.2.2)
    SpiralDiameter,       // the spiral thinner than 10 mm (25.7.3.2)
    Cover,                // d1 < dbar / 2 + 20
    CoverToTie,           // d1 < cover + tie + dbar / 2 (SNI 2847:2019 20.6.1.3.1)
    ColumnSize,           // h < 5 d1
    BarCount,             // a square count that is not a multiple of 4
    BarCountMin,          // fewer than 4 bars tied or 6 spiral (10.7.3.1)
    Spacing,              // clear distance below max(1.5 dbar, 40 mm, 4/3 aggregate) (25.2.3)
    RatioTooLow,          // As_tot / Ag below 1 % (10.6.1.1)
    RatioTooHigh,         // As_tot / Ag above 8 %, 6 % in a special moment frame
    SpiralRatio,          // rho_s below 0.45 (Ag / Ach - 1) fc / fyt (25.7.3.3)
    SpiralPitch,          // clear pitch outside max(25 mm, 4/3 aggregate) to 75 mm (25.7.3.1)
    SteelCore,            // profile below 1 % of Ag (SNI 1729:2020 I2.1a(1))
    CompositeBarRatio,    // bars below 0.4 % of Ag with a profile (I2.1a(3))
    ProfileSize,          // the profile leaves no room for cover and bar
    ProfileGap,           // clear gap profile to bars below max(1.5 dbar, 38 mm) (I2.1e)
    CodeRule,             // any further rule of the detailing table (Candidate::brokenClause)
    NotComputable,        // the curve cannot be computed (refused or not converged)
    LoadCase,             // a load case has a utilisation above 1
};
inline constexpr std::size_t kCandidateFailureCount = 25;

// The governing case of a candidate on one curve of the search.
struct CurveGoverning {
    CurveBasis basis = CurveBasis::Standard;
    double utilisation = 0;
    std::size_t governingCase = 0;  // the first case of the largest utilisation on this curve
};

struct Candidate {
    double dbar = 0;                                   // mm
    double nbar = 0;                                   // count
    int idx_profil = kNoProfile;                       // as in DataKolom
    double As_tot = 0;                                 // mm2
    double Aprop = 0;                                  // mm2
    double Ag = 0;                                     // mm2
    double clearSpacing = 0;                           // between neighbouring bars, mm
    std::optional<CandidateFailure> failure;           // nothing: valid
    std::string_view brokenClause;                     // CodeRule: the clause of the rule broken
    bool computed = false;                             // the curve was computed
    bool checkedInFull = false;                        // every case on every curve, none given up
    double utilisation = 0;                            // of the governing case on its worst curve
    std::size_t governingCase = 0;                     // its index in the load cases
    CurveBasis governingCurve = CurveBasis::Standard;  // the curve it is worst on
    std::vector<CurveGoverning> onCurves;              // per curve of the search, when computed

    double steelArea() const { return As_tot + Aprop; }
    double barRatio() const { return As_tot / Ag; }
    bool valid() const { return !failure; }
};

struct DesignSearchResult {
    std::size_t candidateCount = 0;
    // Profiles were to be tried but the design has no steel grade, so only
    // bare columns were: a profile is never proposed without one.
    bool profilesWithoutGrade = false;
    std::vector<Candidate> valid;      // ranked, best first
    std::optional<Candidate> closest;  // when none is valid: the lowest utilisation
    std::array<std::size_t, kCandidateFailureCount> failures{};  // by first rule broken
};

// The clear distance between neighbouring bars: along a face of the square,
// or along the circle of bar centres, less one bar diameter.
double clearBarSpacing(const DataKolom& d);

// The first rule that d breaks as a candidate (the loads are not checked):
// the standard basis's own rules, or the detailing rules under the given
// assumptions (those the search keeps), with the code limits when codeLimits.
std::optional<CandidateFailure> detailingFailure(const DataKolom& d);
std::optional<CandidateFailure> detailingFailure(const DataKolom& d,
                                                 const DetailingSettings& settings,
                                                 bool codeLimits = false);

// Whether the record's grade index selects a row of the grade table.
bool hasSteelGrade(const DataKolom& d);
// The clause of the first rule of the detailing table that d breaks beyond
// those CandidateFailure names (CodeRule); empty when there is none.
std::string_view codeRuleClause(const DataKolom& d, const DetailingSettings& settings);

// Ranking: less steel first, then fewer bars, then the smaller profile (none
// before WH 100), then the thinner bar. A strict total order.
bool rankedBefore(const Candidate& a, const Candidate& b);

// The bar counts tried for the shape and diameter: multiples of 4 from 4 for
// a square, whole numbers from `fewestCircleBars` for a circle (the standard rules
// start at 6; the search starts at 4, as a tied circle may have 4), up to
// the largest count whose bar ratio stays within 8 % (at least the smallest).
std::vector<double> candidateBarCounts(const DataKolom& base, double dbar,
                                       double fewestCircleBars = 6);

// Searches every candidate; `cases` must not be empty. Profiles are tried only
// when the base design has a steel grade. A candidate carries the
// cases when it keeps every detailing rule and every case is at most 1 on
// every curve of options.curves (always with the standard curve among
// them). The result does not
// depend on whether or how the work is spread over threads.
DesignSearchResult searchDesigns(const DataKolom& base, const std::vector<LoadCase>& cases,
                                 const DesignSearchOptions& options);

// The same search with biaxial cases (Pu, Mux, Muy): every case on every
// curve of options.curves in its own moment direction, as the run's biaxial
// check reads it. A candidate's cases that share a direction share its
// curve; a candidate is given up at its first case beyond 1, and only when no
// candidate carries the cases are the others checked in full to find the
// closest.
DesignSearchResult searchDesigns(const DataKolom& base, const std::vector<BiaxialLoad>& cases,
                                 const DesignSearchOptions& options);

// The base design with the candidate's bars and profile.
DataKolom applyCandidate(const DataKolom& base, const Candidate& c);

// The profile index for a name of the catalogue ("WH 200") or "none"
// (kNoProfile); nothing for an unknown name. Blanks around it and case do not
// matter.
std::optional<int> profileIndexByName(std::string_view name);

// The grade index for a name of the grade table ("BJ 37"), blanks and case
// aside; nothing for another name.
std::optional<int> gradeIndexByName(std::string_view name);

}  // namespace kolom
