#pragma once
// What the calculation report tells of a run: the design and its results,
// the cases checked, the warnings, and the title block. The report's
// document (report/document.h) is built from it; the writers of src/export
// lay that document out.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "analysis/worked_point.h"
#include "graphics/biaxial_diagram.h"
#include "model/data_kolom.h"
#include "model/load_case.h"
#include "model/tabel_profil.h"
#include "report/report_identification.h"

namespace kolom {

// One rule of the detailing checks as the report tables it: what is checked,
// the design's value, the limit, the clause it comes from, and whether the
// design meets it.
struct DetailingRow {
    std::string rule, value, limit, clause;
    bool ok = true;
};

// A run's biaxial cases as the report shows them: the Mx-My diagram and the
// table of every case with its moment's angle and its utilisation on each
// curve of the run.
struct BiaxialReport {
    BiaxialPicture picture;         // biaxialPicture of the run
    std::vector<CurveBasis> bases;  // the run's curves, the standard curve first, as checked
    BiaxialCasesOnCurves checked;   // every case on every curve, in the load file's order
};

// A design code's curve worked out by hand: its balanced point, and its
// governing case on the ray from the origin through the load (none when that
// load is the origin).
struct CodeWorkedPoint {
    CurveBasis basis = CurveBasis::Standard;  // the code worked
    WorkedState balanced;
    std::optional<WorkedRay> governing;
    LoadCase governingCase;     // with its number among the cases; the stored load point is 1
    std::size_t caseIndex = 0;  // its place in the report's list of cases
};

// What the PDF reports: the design and its results, the cases checked, the
// warnings of the run, and the title block.
struct ReportContent {
    DataKolom design;
    ProfileValues profile;
    HasilKurva result;
    std::vector<CheckedCase> cases;  // every case, listed under its own number
    // The cases the diagram marks: all of them, or those of the highest
    // utilisation when there are too many for their numbers to be read.
    std::vector<CheckedCase> marked;
    bool storedLoadPoint = false;  // the cases are the data file's load point, not --loads
    std::vector<std::string> warnings;
    std::string title;
    std::optional<std::string> date;        // none: the document carries no date
    std::optional<long long> creationTime;  // seconds since 1970 for the PDF's metadata
    std::string program;                    // name and version
    // The run's further curves, after the standard curve's `result` and in the run's
    // order (the exact section's, a design code's): each one drawn dashed,
    // tabled, named in the verdict and the basis, and every case checked
    // against it as well.
    CurveList further;
    // The cover block and the column mark of every page.
    ReportIdentification identification{};
    // The detailing rules checked, each a row of the detailing table; none:
    // the report lists the warnings alone.
    std::vector<DetailingRow> detailing{};
    // A run with a biaxial load file: its cases (then `cases` and `marked`
    // stay empty), their verdict, and a page with the Mx-My diagram and the
    // table of the cases. None: the run's cases are uniaxial or there are none.
    std::optional<BiaxialReport> biaxial{};
    // A design code is in the run: its rules judge the column, and the
    // report works its curve (`codeWorked`) instead of the standard curve's
    // balanced point. Without one, the standard curve is not the code in force.
    bool codeInForce = false;
    std::optional<CodeWorkedPoint> codeWorked{};
};

}  // namespace kolom
