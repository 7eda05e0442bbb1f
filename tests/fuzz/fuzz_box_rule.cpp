// The box rule takes any text; what it reads must survive the way back
// through the box text and the data file's number form. The window's reading
// of a box takes any text too, and reads the program's own box text as the
// rule does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/number_text.h"
#include "ui/box_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kolom::BoxReading typed = kolom::readBox(text);
    if (std::isnan(typed.value)) std::abort();
    if (typed.otherReading && (typed.whole || std::isnan(*typed.otherReading))) std::abort();
    const double v = kolom::boxRule(text);
    if (std::isnan(v)) std::abort();  // the rule reads a number or infinity, never NaN
    if (!std::isfinite(v)) return 0;

    // Written with 15 significant digits and read again, the value is stable
    // from the first round on, in both plain forms.
    const double once = kolom::boxRule(kolom::boxText(v));
    if (kolom::boxRule(kolom::boxText(once)) != once) std::abort();
    if (kolom::readBox(kolom::boxText(once)).value != once) std::abort();
    if (kolom::boxRule(kolom::dataFileNumber(v)) != once) std::abort();
    // and it is the value's own 15-digit rounding
    if (std::abs(once - v) > std::abs(v) * 1e-14) std::abort();

    for (int decimals = 0; decimals <= 5; ++decimals) {
        const std::string fixed = kolom::fixedNumber(v, decimals, false);
        // a fixed form is within half a unit of its last decimal of the value
        const double back = std::strtod(fixed.c_str(), nullptr);
        const double halfUnit = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-12);
        if (std::abs(back - v) > halfUnit + std::abs(v) * 1e-14) std::abort();
        (void)kolom::fixedNumber(v, decimals, true);
    }

    // The quick fixed form agrees with the digit path, also on the value's
    // binary neighbours, where the near-halves lie.
    for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)}) {
        if (!std::isfinite(w)) continue;
        for (int decimals = 0; decimals <= 9; ++decimals) {
            for (const bool group : {false, true}) {
                if (kolom::fixedNumber(w, decimals, group) !=
                    kolom::fixedNumberDigits(w, decimals, group))
                    std::abort();
            }
        }
    }
    return 0;
}
