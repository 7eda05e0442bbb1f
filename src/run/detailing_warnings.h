#pragma once
// The warnings of a run, as the command line prints them and the PDF report
// lists them: the questions the window would ask before computing (profile
// size, cover, column size, bar count), stated with their suggestion, and
// the detailing advice of a design that can be computed. Nothing is changed.

#include <string>
#include <vector>

#include "analysis/detailing_rules.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// With the detailing rules and code limits of SNI 2847:2019 and SNI
// 1729:2020 under the default assumptions (cover 40 mm to a tie of the least
// diameter the bars ask, aggregate 20 mm, ties); the profile is the one the
// record selects.
std::vector<std::string> detailingWarnings(const DataKolom& d);
std::vector<std::string> detailingWarnings(const DataKolom& d, const ProfileValues& profile,
                                           const DetailingSettings& settings);

// The checks of a design as a run judges them. Without a design code in the
// run every broken detailing rule is a warning. With one (`codeRules`) the
// rules of the table are that code's checks: a broken one fails the column
// and is listed in `broken` instead of among the warnings, which keep the
// questions of the window and the advice beyond the code's rules.
struct DesignChecks {
    std::vector<std::string> warnings;
    std::vector<DetailingCheck> broken;
};
DesignChecks designChecks(const DataKolom& d, const ProfileValues& profile,
                          const DetailingSettings& settings, bool codeRules);

// The broken rules named one after the other, each with its clause:
// "jarak bersih profil ke tulangan (SNI 1729:2020 I2.1e), ...".
std::string brokenRuleNames(const std::vector<DetailingCheck>& broken);

// A detailing rule as the report tables it: what is checked, the design's
// value and the limit with its bound, each with its unit.
struct DetailingCheckText {
    std::string rule, value, limit;
};
DetailingCheckText detailingCheckText(const DetailingCheck& check);

// One broken detailing rule as a sentence: what, its clause, the value and the limit.
std::string detailingRuleWarning(const DetailingCheck& check);

}  // namespace kolom
