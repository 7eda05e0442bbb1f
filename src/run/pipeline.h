#pragma once
// One computation of a column for either front end: a request (the design,
// its settings, the load cases, the curves and files asked for) goes in, a
// result comes out (the curves with their bases, every case checked on every
// curve, the verdict, the warnings and any refusal as data, and the files to
// write in their order). Nothing is printed or written here.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "analysis/detailing_rules.h"
#include "export/exporter.h"
#include "export/report_export.h"
#include "input/data_file.h"
#include "input/load_cases.h"
#include "model/data_kolom.h"
#include "run/project_settings.h"
#include "run/run.h"

namespace kolom {

// A picture marks at most this many load cases, or their numbers overlap.
inline constexpr std::size_t kMarkedCaseLimit = 100;

// The files a run makes beside default.txt and Kolom.out.
struct RunOutputs {
    bool csv = false;        // the curves and the checked cases as CSV
    bool svg = false;        // the pictures as SVG
    bool png = false;        // the pictures as PNG (the exporter)
    bool annotated = false;  // with svg/png, also the annotated diagram
    double scale = 1;        // picture size over the window's
    // The calculation report in each format asked for, by its key (reportFormats()).
    std::vector<std::string> reports;
};

struct RunRequest {
    DataKolom design;
    // kolom.toml with whatever the front end sets over it: the code, tied or
    // spiral, the detailing assumptions and the report's identification.
    ProjectSettings settings;
    bool exact = false;                              // the exact section's curve too
    std::optional<std::vector<LoadCase>> loadCases;  // none: no load file
    // The cases of a four-field load file (Pu, Mux, Muy), instead of `loadCases`.
    std::optional<std::vector<BiaxialCase>> biaxialCases;
    RunOutputs outputs;
    std::string dataFileName = std::string(kDataFileName);
    std::filesystem::path folder = ".";  // its name titles a report without a name
    // The design is the one a search recommended: a case beyond its capacity
    // means the search and the run disagree, and nothing is written.
    bool searched = false;
    // A further curve that cannot be computed, or biaxial cases that cannot
    // be checked, are left out (RunResult::leftOut) instead of refusing the
    // run: the window keeps the standard curve's results on screen and says
    // why the rest is missing.
    bool furtherCurvesOptional = false;
};

// Why a run stops before anything is written.
enum class RunStop {
    CurveRefused,    // a curve of the run cannot be computed (`basis`, `reason`)
    SearchMismatch,  // the searched design fails a case on the same curves
    ExportFailed,    // a picture or the report cannot be made (`reason`)
};
struct RunRefusal {
    RunStop stop = RunStop::CurveRefused;
    CurveBasis basis = CurveBasis::Standard;
    std::string reason;
};

struct RunResult {
    std::vector<CurveBasis> bases;         // the run's bases, the standard curve first
    CurveList curves;                      // one per basis, in that order
    std::optional<CasesOnCurves> checked;  // with load cases: each on every curve
    // With biaxial cases: each on the curve of its moment's direction of every basis.
    std::optional<BiaxialCasesOnCurves> biaxial;
    bool allCasesOk = true;
    // the detailing warnings of the design, and a curve's balanced point in tension
    std::vector<std::string> warnings;
    // With a design code in the run: the rules of that code the design
    // breaks. Each fails the column as a case beyond a curve does; without a
    // code they are among the warnings.
    std::vector<DetailingCheck> brokenRules;
    bool codeRules = false;             // a design code is in the run: its rules are checks
    std::vector<LoadCase> shown;        // the cases the pictures and the report mark
    std::size_t markedCount = 0;        // how many cases the pictures mark (`shown`, or biaxial)
    bool markedSome = false;            // fewer than the cases checked
    std::optional<RunRefusal> refusal;  // set: `files` is not to be written
    std::vector<RunRefusal> leftOut;    // the further curves left out, and why
    // With furtherCurvesOptional: why the biaxial cases were left unchecked.
    std::optional<std::string> casesUnchecked;
    RunFiles files;  // in the order they are to be written

    const HasilKurva& standardCurve() const;  // the first curve
    // The column's verdict: every case within every curve and no rule of the
    // run's code broken (exit status 3 of kolom when not).
    bool passes() const { return allCasesOk && brokenRules.empty(); }
    std::size_t caseCount() const;  // the cases checked, of either kind
};

// Load cases of either kind checked on a run's curves (the standard curve first).
struct CheckedCases {
    std::optional<CasesOnCurves> checked;         // three-field cases, when given
    std::optional<BiaxialCasesOnCurves> biaxial;  // four-field cases, when given and checked
    bool allOk = true;
    // Set when the cases could not be checked (a direction's curve cannot be
    // found): `biaxial` (or `checked`, for a circle's weakest direction) is then empty.
    std::optional<std::string> refused;
};

// The check of a run: each case on every curve, a biaxial one on the curve of
// its moment's direction of every basis. The window calls it too for cases
// loaded onto the curves on screen, so a case is judged in one place only.
CheckedCases checkCases(const DataKolom& d, const CurveList& curves,
                        std::optional<std::vector<LoadCase>> cases,
                        std::optional<std::vector<BiaxialCase>> biaxial, const BasisSettings& s);

// The bases a request asks for, in the list's order.
std::vector<CurveBasis> requestedBases(const RunRequest& request);

// Runs the request; the exporter makes the PNG pictures and the PDF (asked
// only when they are requested). The load cases move into the result, so a
// million of them are held once.
RunResult computeRun(RunRequest request, const Exporter& exporter);

// The cases a picture or the report marks: at most kMarkedCaseLimit, those
// with the highest utilisation on any curve, so that the governing case of
// every curve is among them.
std::vector<LoadCase> casesShown(const CasesOnCurves& checked);
// The same cases with the run's utilisations on every curve, for the
// pictures' markers (a bare circle's case is read in its weakest direction).
std::vector<CheckedCase> casesMarked(const CasesOnCurves& checked);

// The calculation report of a design on its curves (the standard curve first):
// every case listed with its utilisation on the standard curve, `shown`
// marked, or the stored load point without cases; the detailing table on a
// design code; the title, date and cover block from the settings.
// The Mx-My diagram and table of biaxial cases checked on `curves` (the
// standard curve first), at most kMarkedCaseLimit of them marked, the worst first.
// Throws Refused when a direction's curve cannot be found.
BiaxialReport biaxialReport(const DataKolom& d, const CurveList& curves,
                            const BiaxialCasesOnCurves& checked, const BasisSettings& s);

// With `biaxial` the report lists the biaxial cases on their Mx-My page instead.
ReportContent reportContent(const DataKolom& d, const CurveList& curves,
                            const CasesOnCurves* checked, const std::vector<LoadCase>& shown,
                            const ProjectSettings& settings, const std::filesystem::path& folder,
                            std::optional<BiaxialReport> biaxial = std::nullopt);

}  // namespace kolom
