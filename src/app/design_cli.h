#pragma once
// The command line's exact-section and design-mode output: the exact curve
// beside the standard curve, load cases against both curves, and the ranked
// candidates of a design search.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/biaxial_curve.h"
#include "analysis/curve_list.h"
#include "analysis/design_search.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "app/progress_line.h"
#include "input/load_cases.h"
#include "report/utilisation_text.h"

namespace kolom {

// The exact-section curve, printed after the standard curve.
void printExactSummary(std::ostream& out, const HasilKurva& exact);

// What the command line calls a curve of the run: its name in the summary
// ("kurva rencana penampang eksak"), in a sentence ("kurva penampang eksak"),
// as a column of the case table ("utilisasi eksak") and in the governing
// line ("eksak"). A new basis adds one case to curveTexts.
struct CurveTexts {
    std::string name, inSentence, column, shortName;
};
CurveTexts curveTexts(CurveBasis b);

// The curves of a list named one after the other.
std::string curveNames(const std::vector<CurveBasis>& bases);

// A case table's utilisation columns, one a curve, and a case's cells in
// them: each as wide as curveColumnWidth but the last, then the end of the
// line.
void writeCurveColumns(std::ostream& out, const std::vector<CurveBasis>& bases);
void writeUtilisationCells(std::ostream& out, std::span<const double> u,
                           const UtilisationWords& words, std::size_t width);

// The width of those columns: 16 characters, more where a title needs them,
// so that a blank always parts two titles ("exact utilisation SNI ...").
std::size_t curveColumnWidth(const std::vector<CurveBasis>& bases);

// The load cases on every curve of a run, and the governing one (the largest
// utilisation on any curve).
void printCasesOnCurves(std::ostream& out, const std::vector<CurveBasis>& bases,
                        const CasesOnCurves& checked);

// The bar diameters --bars accepts, mm: from the smallest deformed bar (D6)
// to the largest rolled (57 mm, the #18 bar of ASTM A615); a diameter
// outside is a typing mistake, not a design.
inline constexpr double kSmallestBarDiameter = 6;
inline constexpr double kLargestBarDiameter = 57;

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
    std::vector<CurveBasis> curves;  // the curves of the run, searched and checked
    bool apply = false;
    bool quiet = false;
    BasisSettings basis;           // tied or spiral, for a code's curve
    DetailingSettings detailing;   // the assumptions of the detailing rules the search keeps
    bool csv = false;              // --csv: also the ranked candidates as Kolom-desain.csv
    std::filesystem::path folder;  // where it is written
    std::string sizes;             // --sizes FROM:TO:STEP (mm), empty: the stored h
    std::string grade;             // --grade, the profiles' grade when the design has none
    // Where a search longer than a second shows how far it has come (on
    // `err`, never with quiet).
    ProgressOutput progress;
};

// Searches and prints the candidates. Returns the exit status, or nothing
// when --apply found a design: d then holds it for a normal run.
std::optional<int> runDesignMode(const DesignRequest& request, const std::vector<LoadCase>& cases,
                                 DataKolom& d, std::ostream& out, std::ostream& err);

// The same with biaxial cases: the search checks each case in its own
// moment direction on every curve of the request.
std::optional<int> runDesignMode(const DesignRequest& request,
                                 const std::vector<BiaxialCase>& cases, DataKolom& d,
                                 std::ostream& out, std::ostream& err);

}  // namespace kolom
