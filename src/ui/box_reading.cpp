#include "ui/box_reading.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/number_scan.h"
#include "model/number_text.h"

namespace kolom {

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A whole number written with groups of three after `mark`: an optional
// sign, one to three digits that do not start with 0, then "mark ddd" once
// or more. The digits alone (sign kept) and how many groups, or nothing.
struct Grouped {
    std::string digits;
    int groups = 0;
};
std::optional<Grouped> groupedWhole(std::string_view s, char mark) {
    Grouped g;
    std::size_t k = 0;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) g.digits += s[k++];
    const std::size_t lead = k;
    while (k < s.size() && digit(s[k])) g.digits += s[k++];
    if (k - lead < 1 || k - lead > 3 || s[lead] == '0') return std::nullopt;
    while (k < s.size()) {
        if (s[k] != mark || s.size() - k < 4) return std::nullopt;
        if (!digit(s[k + 1]) || !digit(s[k + 2]) || !digit(s[k + 3])) return std::nullopt;
        g.digits.append(s.substr(k + 1, 3));
        ++g.groups;
        k += 4;
    }
    if (g.groups == 0) return std::nullopt;
    return g;
}

// "2.500,5", "1.000,", "1.000.000": points grouping thousands, then a
// decimal comma with its digits, or more than one group. The value, or nothing.
std::optional<double> indonesianGrouped(std::string_view s) {
    const std::size_t comma = s.find(',');
    const std::string_view whole = s.substr(0, comma);
    const auto g = groupedWhole(whole, '.');
    if (!g) return std::nullopt;
    std::string plain = g->digits;
    if (comma != std::string_view::npos) {
        const std::string_view decimals = s.substr(comma + 1);
        if (!std::all_of(decimals.begin(), decimals.end(), digit)) return std::nullopt;
        plain += "." + std::string(decimals);
    } else if (g->groups < 2) {
        return std::nullopt;  // "1.500": one group alone has two readings
    }
    return scanDecimal(plain);
}

}  // namespace

BoxReading readBox(std::string_view text) {
    // The rule ignores blanks, tabs and line feeds anywhere.
    std::string s(text);
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    if (const auto grouped = indonesianGrouped(s)) return {*grouped, true, std::nullopt};

    const bool point = s.find('.') != std::string::npos;
    // "1.500" and "12,500": one group of three after the single mark.
    const auto oneGroup = groupedWhole(s, point ? '.' : ',');
    if (!point) std::replace(s.begin(), s.end(), ',', '.');
    const double value = boxRule(s);
    // Read whole when what is left is one number with the value the rule took.
    const auto exact = scanDecimal(s);
    BoxReading r{value, exact && *exact == value, std::nullopt};
    if (r.whole && oneGroup && oneGroup->groups == 1) {
        r.whole = false;
        r.otherReading = scanDecimal(oneGroup->digits);
    }
    return r;
}

}  // namespace kolom
