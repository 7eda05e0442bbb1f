#pragma once
// The rules a design must meet before its curve is computed (a refusal names
// the field and the value), and the detailing advice given with a design that
// can be computed but lies outside the usual limits.

#include <optional>
#include <string>
#include <vector>

#include "model/data_kolom.h"
#include "model/tabel_profil.h"
#include "translation/refusal.h"

namespace kolom {

// The caption the window shows beside the field's box, as a message names
// the field: a box inside a frame of two boxes takes the frame's caption with
// its own half ("Faktor Reduksi (kolom)"), a lone box in a frame the frame's.
std::string fieldCaption(Field f);

// Gross area of the section, mm2.
double grossArea(const DataKolom& d);
// Area of all bars, mm2: `nbar` bars of diameter `dbar` mm, or the design's.
double barArea(double nbar, double dbar);
double barArea(const DataKolom& d);

// The bars' share of the gross area a column takes, in percent: at least 1 %
// and at most 8 % (SNI 2847:2019 10.6.1.1).
inline constexpr double kBarRatioMinPercent = 1;
inline constexpr double kBarRatioMaxPercent = 8;

// Why the computation cannot run on this design, if it cannot: a value that
// is not finite, a size, strength or count out of range, a reduction factor
// <= 0 (no design curve exists), bars and profile that leave no concrete.
std::optional<Refusal> designRefusal(const DataKolom& d, const ProfileValues& p);

// Warnings for a design that designRefusal accepts: a reduction factor above 1
// (it raises the capacity above the nominal one) and a bar ratio outside the
// 1 % to 8 % that column rules require.
std::vector<std::string> designWarnings(const DataKolom& d, const ProfileValues& p);
// The bar-ratio warning among them, when the ratio lies outside 1 % to 8 %.
std::optional<std::string> barRatioWarning(const DataKolom& d);

}  // namespace kolom
