#pragma once
// The one reader of decimal numbers: every number the program reads from text
// (boxes, the data file, load files) goes through here. It never consults the
// C library's locale, which the window's toolkit sets from the environment, so
// "30.5" is thirty and a half under any LANG or LC_NUMERIC.

#include <optional>
#include <string_view>

namespace kolom {

// The value of a text that is exactly one decimal number:
//   [+-] digits [ point [digits] ] | [+-] point digits, then optionally
//   E, e, D or d, [+-], digits.
// `decimalPoint` is '.' or, where a file allows it, ','. Correctly rounded;
// a magnitude beyond the doubles gives +-infinity, one below them +-0 (the
// design checks then refuse what cannot be computed). Anything else, also an
// empty text, gives nothing.
std::optional<double> scanDecimal(std::string_view text, char decimalPoint = '.');

}  // namespace kolom
