#pragma once
// How the window reads what is typed into a box. The data file and the report
// keep the plain box rule; only the boxes also take the decimal comma that a
// user in Indonesia types.

#include <string_view>

namespace kolom {

struct BoxReading {
    double value = 0;    // what the window computes with
    bool whole = false;  // the box rule read every character of the text
};

// The box rule, with a comma read as the decimal point when the text has no
// point: "27,5" is 27.5, while "2.500,5" keeps the rule (2.5, not whole). A
// text without any number (also an empty one) reads as 0 and is not whole.
BoxReading readBox(std::string_view text);

}  // namespace kolom
