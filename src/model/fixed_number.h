#pragma once
// The quick way to a value with a fixed number of decimals: the scaled binary
// value rounded as an integer, for every value whose 15-significant-digit
// decimal is certain to round to the same integer. The rest (near-halves that
// are not exact binary ties, large values) is left to the digit path of
// fixedNumber.

#include <cstddef>

namespace kolom {

// Room that fixedNumberFast may fill: sign, ten digits, three separators, the
// point and nine decimals.
inline constexpr std::size_t kFixedFastRoom = 24;

// Writes v with `decimals` decimals (0 to 9) into `out`, exactly as
// fixedNumber does, and returns the length; returns 0 without writing when
// the value needs the digit path.
std::size_t fixedNumberFast(double v, int decimals, bool groupThousands, char* out);

}  // namespace kolom
