#pragma once
// The quick way to a value with a fixed number of decimals: the scaled binary
// value rounded as an integer, for every value whose 15-significant-digit
// decimal is certain to round to the same integer. The rest (near-halves that
// are not exact binary ties, large values) is left to the digit path of
// fixedNumber.

#include <cstddef>

namespace kolom {

// Room that fixedNumberFast may fill beyond `width`: sign, ten digits, three
// separators, the point, nine decimals, and some slack for whole-word stores.
inline constexpr std::size_t kFixedFastRoom = 40;

// Writes v with `decimals` decimals (0 to 9) into `out`, exactly as
// fixedNumber does, with blanks before it up to `width` characters, and
// returns the length written; returns 0 when the value needs the digit path.
// `out` must have room for max(width, 0) + kFixedFastRoom characters.
std::size_t fixedNumberFast(double v, int decimals, bool groupThousands, int width, char* out);

}  // namespace kolom
