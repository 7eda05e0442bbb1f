#pragma once
// The load cases of a run checked on every curve, as comma-separated values
// for a spreadsheet: one row a case, one utilisation column a curve, and the
// case's verdict.

#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "report/utilisation_text.h"

namespace kolom {

inline constexpr const char* kLoadCheckCsvFileName = "Kolom-beban.csv";

// The header "no,name,Pu (kN),Mu (kN-m),utilisation", one more column
// "utilisation <basis>" for every further curve, then "verdict"; one row per
// case. Utilisations in plain form with 15 significant digits ("inf" for a
// ray that misses the outline), the verdict OK only when every utilisation is
// at most 1; names as spreadsheet-safe fields; CR LF.
std::string loadCheckCsv(const std::vector<CurveBasis>& bases, const CasesOnCurves& checked,
                         const UtilisationWords& words);

// The same for biaxial cases: the header "no,name,Pu (kN),Mux (kN-m),Muy
// (kN-m),utilisation", the further curves' columns, then "verdict".
std::string loadCheckCsv(const std::vector<CurveBasis>& bases, const BiaxialCasesOnCurves& checked,
                         const UtilisationWords& words);

}  // namespace kolom
