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

// A detailing rule as the report tables it: what is checked, the design's
// value and the limit with its bound, each with its unit.
struct DetailingCheckText {
    std::string rule, value, limit;
};
DetailingCheckText detailingCheckText(const DetailingCheck& check);

// One broken detailing rule as a sentence: what, its clause, the value and the limit.
std::string detailingRuleWarning(const DetailingCheck& check);

}  // namespace kolom
