#pragma once
// The texts kolom prints on standard output: the design and its curve, and
// the load cases checked against the design curve. Pure functions of the
// results, so that a test can read them.

#include <ostream>
#include <string>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "input/load_cases.h"
#include "model/tabel_profil.h"

namespace kolom {

// The design in one line, then both curves as one table.
std::string summaryText(const DataKolom& d, const HasilKurva& r);
// A curve's points as that table: nominal and with the reduction factor.
void writeCurveTable(std::ostream& out, const HasilKurva& r);

// The load cases with their utilisation, and the governing one; names with
// control characters escaped, columns counted by characters.
void writeLoadCases(std::ostream& out, const std::vector<CheckedCase>& checked);
// The same for cases checked on the curves of a run, on its first (the standard curve's).
void writeLoadCases(std::ostream& out, const CasesOnCurves& checked);
std::string loadCasesText(const std::vector<CheckedCase>& checked);
// A case's name for a table column: escaped, and padded to `width` by
// characters, not bytes (a longer name is never cut).
std::string paddedName(std::string_view name, std::size_t width);

// What the verdict of a run judged: how many load cases (of --loads) and how
// many of them lie beyond a curve, and, with a design code in the run
// (`codeRules`), the rules of that code the design breaks, named with their
// clauses (empty: none).
struct RunVerdict {
    std::size_t cases = 0, beyond = 0;
    bool codeRules = false;
    std::string brokenRules;
    bool passes() const { return beyond == 0 && brokenRules.empty(); }
};
// The verdict in one line, "Kesimpulan: TIDAK OK: ..." with what decided it;
// empty for a run that judges nothing (no code and no load cases).
std::string verdictLine(const RunVerdict& v);
// The line a run without a design code ends with: the standard curve alone is
// not the code in force.
std::string standardOnlyNote();

}  // namespace kolom
