#pragma once
// The detailing rules and code limits of SNI 2847:2019 and SNI 1729:2020
// (AISC 360-16 chapter I) as a table: each rule with its clause, the design's
// value, the limit and the verdict. The warnings of a run, the report's
// detailing table and the design search read the same rows.

#include <string_view>
#include <vector>

#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

enum class DetailingRule {
    ConcreteStrength,      // fc >= 17 MPa
    FrameConcrete,         // special moment frame: fc >= 21 MPa
    FrameBarYield,         // special moment frame: fy <= 420 MPa
    FrameLeastDimension,   // special moment frame: least dimension >= 300 mm
    TieDiameter,           // ties: D10, D13 around bars larger than D32
    SpiralDiameter,        // spiral: at least 10 mm
    CoverToTie,            // d1 >= cover + tie (or spiral) + dbar / 2
    BarSpacing,            // clear spacing >= max(1.5 dbar, 40, 4/3 aggregate)
    BarRatioMin,           // As / Ag >= 1 %
    BarRatioMax,           // As / Ag <= 8 %, 6 % in a special moment frame
    BarCountMin,           // 4 bars tied, 6 spiral
    SpiralRatio,           // rho_s >= 0.45 (Ag / Ach - 1) fc / fyt
    SpiralPitchMin,        // clear pitch >= max(25, 4/3 aggregate)
    SpiralPitchMax,        // clear pitch <= 75
    ProfileGrade,          // the profile's steel has a grade: fy profil > 0
    CompositeConcreteMin,  // fc >= 21 MPa with a profile
    CompositeConcreteMax,  // fc <= 70 MPa with a profile
    SteelCore,             // profile area >= 1 % of Ag
    CompositeBarRatio,     // As / Ag >= 0.4 % with a profile
    ProfileGap,            // clear gap profile to bars >= max(1.5 dbar, 38)
};

// AtLeast: value >= limit; AtMost: value <= limit; Above: value > limit.
enum class Bound { AtLeast, AtMost, Above };

struct DetailingCheck {
    DetailingRule rule;
    std::string_view clause;  // code and clause, as the messages print them
    double value = 0;         // mm, MPa, % or a count, as the rule measures
    double limit = 0;
    Bound bound = Bound::AtLeast;
    bool ok = true;
};

// Every rule that applies to the design, in the order above: the special
// moment frame's with srpmk, the ties' or the spiral's (a spiral only round a
// circle), the profile's only with a profile.
std::vector<DetailingCheck> detailingChecks(const DataKolom& d, const ProfileValues& p,
                                            const DetailingSettings& s);

// The least tie diameter around bars of dbar mm (SNI 2847:2019 25.7.2.2).
double leastTieDiameter(double dbar);

// The transverse bar the cover is measured over, mm: the spiral round a
// circle with a spiral, else the tie, and never less than the code's least
// (a tie smaller than the bars ask is a broken rule of its own).
double transverseDiameter(const DataKolom& d, const DetailingSettings& s);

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
