#pragma once
// The command line's exact-section and design-mode output: the exact curve
// beside the system's curve, load cases against both curves, and the ranked
// candidates of a design search.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "analysis/design_search.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "model/load_cases.h"

namespace kolom {

inline constexpr const char* kExactCurveCsvFileName = "Kolom-kurva-eksak.csv";

// The exact-section curve, printed after the system's curve.
void printExactSummary(std::ostream& out, const HasilKurva& exact);

// A load case checked against the system's curve and, when asked, the exact one.
struct CaseAgainstCurves {
    LoadCase load;
    double utilisation = 0;
    std::optional<double> exactUtilisation;
    bool ok() const { return utilisation <= 1 && (!exactUtilisation || *exactUtilisation <= 1); }
};

// The cases already checked against the system's curve, now also against the exact one.
std::vector<CaseAgainstCurves> checkAgainstCurves(const std::vector<CheckedCase>& checked,
                                                  const HasilKurva& exact);
void printCasesAgainstCurves(std::ostream& out, const std::vector<CaseAgainstCurves>& checked);

// "13,16,19" into diameters (mm); nothing and a message for a bad list.
std::optional<std::vector<double>> parseBarList(const std::string& text, std::string& why);
// "400:800:50" (mm) into the column sizes it names; empty for a bad text.
std::vector<double> parseSizes(const std::string& text);
// "none" or "WH 200,WH 250" into profile indexes; nothing and a message for a bad list.
std::optional<std::vector<int>> parseProfileList(const std::string& text, std::string& why);

// Prints the best `top` candidates, or the closest one and the failure counts.
void printDesignSearch(std::ostream& out, const DesignSearchResult& result,
                       const std::vector<LoadCase>& cases, const DesignSearchOptions& options,
                       int top);

// What the command line asks of design mode.
struct DesignRequest {
    std::string loadsPath;
    std::string bars;      // --bars, empty: the default diameters
    std::string profiles;  // --profiles, empty: none and every profile
    int top = 5;
    bool exact = false;
    bool apply = false;
    bool quiet = false;
    // the detailing rules of the codes, with a code basis; else the system's rules
    std::optional<DetailingSettings> detailing;
    bool csv = false;              // --csv: also the ranked candidates as Kolom-desain.csv
    std::filesystem::path folder;  // where it is written
    std::string sizes;             // --sizes FROM:TO:STEP (mm), empty: the stored h
};

// Searches and prints the candidates. Returns the exit status, or nothing
// when --apply found a design: d then holds it for a normal run.
std::optional<int> runDesignMode(const DesignRequest& request, const std::vector<LoadCase>& cases,
                                 DataKolom& d, std::ostream& out, std::ostream& err);

}  // namespace kolom
