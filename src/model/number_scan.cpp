/*
 * Converts a text to a double only if the whole text is one decimal number. scanDecimal walks it
 * once, checking the grammar and building a normal form that from_chars then converts. If
 * from_chars reports the value out of range, magnitudeOf decides between infinity and zero.
 */
#include "model/number_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kolom {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the number's leading digit, roughly: from_chars says
// only "out of range", and this tells overflow (large) from underflow.
long magnitudeOf(std::string_view mantissa, long exponent) {
    // Without a point, find gives npos, and min places the point behind the last digit.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return 0;
    // Positive for values of 1 or more: 1e400 gives 1 + 400 = 401, an overflow, and 1e-400 gives
    // -399, an underflow.
    if (first < point) return static_cast<long>(point - first) + exponent;
    return -static_cast<long>(first - point) + exponent;
}

}  // namespace

std::optional<double> scanDecimal(std::string_view text, char decimalPoint) {
    // from_chars takes no "+", no "D" and only "." as the point, so the
    // number is copied into that form while its grammar is checked.
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (negative) plain.push_back('-');
    const std::size_t mantissaStart = plain.size();
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        plain.push_back(text[i++]);
        digits = true;
    }
    if (i < text.size() && text[i] == decimalPoint) {
        plain.push_back('.');
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            plain.push_back(text[i++]);
            digits = true;
        }
    }
    // Refuses "", "-" and ".", while "5." and ".5" pass.
    if (!digits) return std::nullopt;
    const std::string mantissa = plain.substr(mantissaStart);
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        plain.push_back('e');
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            plain.push_back(text[i++]);
        }
        bool expDigits = false;
        while (i < text.size() && isDigit(text[i])) {
            // The limit keeps `exponent` below 1000000000, so no run of digits can overflow it.
            // `plain` still gets each digit, so from_chars sees the full exponent.
            if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
            plain.push_back(text[i++]);
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    // Anything left over refuses the text, even a trailing blank, so callers trim first.
    if (i != text.size()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                              std::chars_format::general);
    // from_chars leaves `value` untouched in this case, so the result is chosen here and the sign
    // put back.
    if (error == std::errc::result_out_of_range) {
        const double limit =
            magnitudeOf(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -limit : limit;
    }
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

}  // namespace kolom
