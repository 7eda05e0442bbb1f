/*
 * Writes doubles as text and reads a number leniently from typed text. toDecimal15 reduces a value
 * to a sign, up to 15 significant digits and the place of the point; plainNumber and
 * fixedNumberDigits both lay out their text from that. fixedNumber tries fixedNumberFast first and
 * falls back to fixedNumberDigits. boxRule goes the other way, cutting a number out of the text
 * for scanDecimal to convert.
 */
#include "model/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/fixed_number.h"
#include "model/number_scan.h"

namespace kolom {

// Needs a finite value; both callers here deal with infinity and NaN first. Zero, also -0, comes
// back without digits or sign.
Decimal15 toDecimal15(double v) {
    Decimal15 d;
    if (v == 0.0) return d;
    // Scientific form with 14 decimals: exactly 15 significant digits,
    // correctly rounded from the binary value (d.dddddddddddddde[+-]xx).
    std::array<char, 40> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 14);
    const char* p = buf.data();
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // The value is 0.digits times ten to pointPosition: 1234.5 gives "12345" and 4, and 0.05 gives
    // "5" and -1.
    d.pointPosition = exponent + 1;
    return d;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double boxRule(std::string_view text) {
    // Blanks go first, even between digits, so "1 250" reads as 1250.
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    }
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) {
        number.push_back(s[i++]);
        anyDigit = true;
    }
    // A point counts only with a digit behind it; "5." reads as 5, and reading stops at the point.
    if (i + 1 < s.size() && s[i] == '.' && isDigit(s[i + 1])) {
        number.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]);
        anyDigit = true;
    }
    if (!anyDigit) return 0.0;
    if (i + 1 < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        // Built apart and added only once a digit is found, so "3e+" reads as 3, while "2d3"
        // becomes 2e3.
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) exponent.push_back(s[j++]);
            number += exponent;
        }
    }
    // Any length of digits, correctly rounded; +-infinity on overflow, which
    // the design check then refuses as not finite.
    return scanDecimal(number).value_or(0.0);
}

std::string plainNumber(double v, bool zeroBeforePoint) {
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    const Decimal15 d = toDecimal15(v);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    // 0.05 has pointPosition -1, so one zero goes between the point and the 5.
    if (d.pointPosition <= 0) {
        if (zeroBeforePoint) out += '0';
        out += '.';
        out.append(static_cast<std::size_t>(-d.pointPosition), '0');
        out += d.digits;
    } else if (d.pointPosition >= n) {
        out += d.digits;
        // 1200 is held as "12" with pointPosition 4, so two zeros are put back.
        out.append(static_cast<std::size_t>(d.pointPosition - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.pointPosition));
        out += '.';
        out += d.digits.substr(static_cast<std::size_t>(d.pointPosition));
    }
    return out;
}

std::string fixedNumber(double v, int decimals, bool groupThousands) {
    std::array<char, kFixedFastRoom> fast{};
    const std::size_t length = fixedNumberFast(v, decimals, groupThousands, 0, fast.data());
    // A length of 0 means the fast way gave no result.
    if (length > 0) return {fast.data(), length};
    return fixedNumberDigits(v, decimals, groupThousands);
}

std::string fixedNumberDigits(double v, int decimals, bool groupThousands) {
    if (!std::isfinite(v)) return plainNumber(v, true);
    if (decimals < 0) decimals = 0;
    const Decimal15 d = toDecimal15(v);
    // All digits of the result, from the first integer digit to the last
    // decimal: the 15 significant digits placed at their decimal positions.
    // intDigits digits stand before the point.
    const int intDigits = d.pointPosition > 0 ? d.pointPosition : 0;
    const int total = intDigits + decimals;
    std::string out(static_cast<std::size_t>(total), '0');
    // digit k of d.digits has decimal position pointPosition - 1 - k (0 = units)
    bool roundUp = false;
    const int n = static_cast<int>(d.digits.size());
    // Rounding works on the decimal digits, not the binary value: 1.005 with 2 decimals has digits
    // "1005" and total 3, so the 5 falls at index 3 and rounds 100 up to 101, giving 1.01.
    for (int k = 0; k < n; ++k) {
        const int position = d.pointPosition - 1 - k;  // power of ten of this digit
        const int index = intDigits - 1 - position;    // its place in `out`
        if (index < total) {
            if (index >= 0)
                out[static_cast<std::size_t>(index)] = d.digits[static_cast<std::size_t>(k)];
        } else {
            // the first digit after the kept ones decides: half or more rounds
            // away from zero
            if (index == total) roundUp = d.digits[static_cast<std::size_t>(k)] >= '5';
            // If this digit lies beyond `total`, the one right after the kept digits is a zero and
            // nothing rounds: 0.0005 with 2 decimals gives 0.00.
            break;
        }
    }
    if (roundUp) {
        int i = total - 1;
        while (i >= 0 && out[static_cast<std::size_t>(i)] == '9')
            out[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++out[static_cast<std::size_t>(i)];
        } else {
            // The carry ran through every digit: 9.99 with 1 decimal turns "99" into "00" and then
            // "100", which reads 10.0.
            out.insert(out.begin(), '1');
        }
    }
    // Taken from out.size(), not intDigits, because a carry may have added a digit.
    const std::size_t integerLength = out.size() - static_cast<std::size_t>(decimals);
    std::string integer = integerLength > 0 ? out.substr(0, integerLength) : "0";
    const std::string fraction = out.substr(integerLength);
    if (groupThousands) {
        std::string grouped;
        const std::size_t len = integer.size();
        for (std::size_t i = 0; i < len; ++i) {
            // A comma goes where a multiple of three digits remains: 1234567 gets one before the 2
            // and one before the 5.
            if (i > 0 && (len - i) % 3 == 0) grouped += ',';
            grouped += integer[i];
        }
        integer = grouped;
    }
    // Tested after rounding, so -0.001 with 2 decimals gives 0.00 without a minus.
    const bool isZero = out.find_first_not_of('0') == std::string::npos;
    std::string result = (d.negative && !isZero) ? "-" : "";
    result += integer;
    if (decimals > 0) result += "." + fraction;
    return result;
}

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double v) { return std::nearbyint(v); }

}  // namespace kolom
