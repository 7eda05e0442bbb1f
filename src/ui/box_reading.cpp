#include "ui/box_reading.h"

#include <algorithm>
#include <string>

#include "model/number_scan.h"
#include "model/number_text.h"

namespace kolom {

BoxReading readBox(std::string_view text) {
    std::string s(text);
    if (s.find('.') == std::string::npos) std::replace(s.begin(), s.end(), ',', '.');
    const double value = boxRule(s);
    // The rule ignores blanks, tabs and line feeds anywhere; what is left is
    // read whole when it is one number with the value the rule took.
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    const auto exact = scanDecimal(s);
    return {value, exact && *exact == value};
}

}  // namespace kolom
