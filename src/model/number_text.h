#pragma once
// Numbers as text: the box rule that turns any text into a number, and the
// plain 15-significant-digit form in which numbers are written to the boxes,
// the data file and the report's number items.

#include <string>
#include <string_view>

namespace kolom {

// A finite double rounded to 15 significant digits, as a decimal:
// value = 0.d1d2...dn x 10^pointPosition (digits without trailing zeros).
// Zero has empty digits.
struct Decimal15 {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// The 15-significant-digit decimal of v (binary value rounded to nearest,
// which is the exact first step; the report's own rounding is done on these
// digits afterwards). v must be finite.
Decimal15 toDecimal15(double v);

// Box rule: blanks, tabs and line feeds are ignored anywhere; the longest
// leading decimal number (sign, digits, "." digits, exponent E/D) is read; a
// text without one gives 0. Never fails; huge exponents give +-infinity.
double boxRule(std::string_view text);

// Plain form of a value rounded to 15 significant digits: no exponent, no
// trailing zeros, whole numbers without a point. `zeroBeforePoint` chooses
// "0.65" (boxes) or ".65" (data file, report number items). A negative value
// carries "-"; a value that is zero prints "0".
std::string plainNumber(double v, bool zeroBeforePoint);

// Field to box text: plain form with the zero before the point (0.65, -2.5).
inline std::string boxText(double v) { return plainNumber(v, true); }

// The data file's form of a number: plain, no zero before the point (.65).
inline std::string dataFileNumber(double v) { return plainNumber(v, false); }

// A value with exactly `decimals` decimals, rounded halves away from zero on
// its 15-significant-digit decimal form (2.675 -> 2.68, 262.5 -> 263), "-"
// before a negative value, "0" before the point below 1, and optionally the
// thousands grouped by ",". A value that rounds to zero prints without sign.
std::string fixedNumber(double v, int decimals, bool groupThousands);
// The same on the digits of the 15-significant-digit decimal alone: the slow
// way that fixedNumber takes where the scaled binary value is too close to a
// half to decide, and the reference its quick way is tested against.
std::string fixedNumberDigits(double v, int decimals, bool groupThousands);

// Halves to even, as the input checks and the list index of the data file use.
double roundHalfEven(double v);

}  // namespace kolom
