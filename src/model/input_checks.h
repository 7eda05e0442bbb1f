#pragma once
// The three detailing checks made before a computation the user starts: bar
// cover, column size against the cover, and bar count for the shape. A check
// that fires asks for a corrected value; it never refuses.

#include <optional>
#include <string>

#include "model/data_kolom.h"

namespace kolom {

struct CheckPrompt {
    Field field;  // the field the answer replaces
    std::string title;
    std::string prompt;
    std::string offered;  // the prefilled answer, plain form ("30")
};

// Cover: d1 < dbar/2 + 20 offers dbar/2 + 20 rounded halves to even.
std::optional<CheckPrompt> checkCover(const DataKolom& d);
// Size: h < 5 d1 offers 5 d1 rounded halves to even.
std::optional<CheckPrompt> checkColumnSize(const DataKolom& d);
// Bar count: a square needs a multiple of 4, a circle at least 4 bars.
std::optional<CheckPrompt> checkBarCount(const DataKolom& d);

// The question a square section asks before it draws a bar count that is not
// a multiple of 4 (the same text, title and offer as the bar-count check).
std::optional<CheckPrompt> squareBarCountQuestion(double nbar);

}  // namespace kolom
