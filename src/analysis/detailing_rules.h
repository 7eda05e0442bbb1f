#pragma once
// The detailing rules of SNI 2847:2019 and SNI 1729:2020 (AISC 360-16 chapter
// I) as a table: each rule with its clause, the design's value, the limit and
// the verdict. The warnings of a run and the design search read the same rows.

#include <string_view>
#include <vector>

#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

enum class DetailingRule {
    CoverToTie,         // d1 >= cover + tie + dbar / 2
    BarSpacing,         // clear spacing >= max(1.5 dbar, 40, 4/3 aggregate)
    BarRatioMin,        // As / Ag >= 1 %
    BarRatioMax,        // As / Ag <= 8 %, 6 % in a special moment frame
    BarCountMin,        // 4 bars tied, 6 spiral
    SteelCore,          // profile area >= 1 % of Ag
    CompositeBarRatio,  // As / Ag >= 0.4 % with a profile
    ProfileGap,         // clear gap profile to bars >= max(1.5 dbar, 38)
};

enum class Bound { AtLeast, AtMost };

struct DetailingCheck {
    DetailingRule rule;
    std::string_view clause;  // code and clause, as the messages print them
    double value = 0;         // mm, % or a count, as the rule measures
    double limit = 0;
    Bound bound = Bound::AtLeast;
    bool ok = true;
};

// Every rule that applies to the design, in the order above; the profile's
// rules only with a profile.
std::vector<DetailingCheck> detailingChecks(const DataKolom& d, const ProfileValues& p,
                                            const DetailingSettings& s);

// A bar centre in the section: x across the bending direction from the
// centre line, y the depth below the compression face, mm.
struct BarPosition {
    double x = 0, y = 0;
};
// Where the section geometry puts the bars: along the four faces of the
// square, or on the circle of bar centres.
std::vector<BarPosition> barPositions(const DataKolom& d);

// The least clear distance from a bar's surface to the profile's outline
// rectangle (H along the bending direction for the strong axis, B for the
// weak); negative where a bar cuts into it.
double profileBarGap(const DataKolom& d, const ProfileValues& p);

}  // namespace kolom
