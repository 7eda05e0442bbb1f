#pragma once
// The quick way to a value with a fixed number of decimals: the scaled binary
// value rounded as an integer, for every value whose 15-significant-digit
// decimal is certain to round to the same integer. The rest (near-halves that
// are not exact binary ties, large values) is left to the digit path of
// fixedNumber.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kolom {

// Room that fixedNumberFast may fill beyond `width`: sign, ten digits, three
// separators, the point, nine decimals, and some slack for whole-word stores.
inline constexpr std::size_t kFixedFastRoom = 40;

namespace fixed_detail {

inline constexpr std::array<double, 10> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                        1e5, 1e6, 1e7, 1e8, 1e9};

// "00" to "99": two digits a step.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline constexpr std::array<char, 16> kBlanks = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                 ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

constexpr std::uint32_t powerOfTen(int d) {
    std::uint32_t p = 1;
    for (int i = 0; i < d; ++i) p *= 10;
    return p;
}

// Writes the `count` low digits of n backwards, ending before `end`.
inline char* digitsBackwards(char* end, std::uint32_t n, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * std::size_t{n % 100}], 2);
        n /= 100;
    }
    if (count == 1) *--end = static_cast<char>('0' + n % 10);
    return end;
}

inline int digitCount(std::uint32_t n) {
    int count = 1;
    for (std::uint32_t limit = 10; count < 10 && n >= limit; limit *= 10) ++count;
    return count;
}

// The rounded scaled value n = round(|v| x 10^D) as text, D a constant so
// that the splitting divisions are multiplications.
template <int D>
inline std::size_t writeScaled(std::uint32_t n, bool negative, bool groupThousands, int width,
                               char* out) {
    constexpr std::uint32_t unit = powerOfTen(D);
    const std::uint32_t integer = n / unit;
    const int integerDigits = digitCount(integer);
    const int separators = groupThousands ? (integerDigits - 1) / 3 : 0;
    const int length = (negative ? 1 : 0) + integerDigits + separators + (D > 0 ? D + 1 : 0);
    const int pad = width > length ? width - length : 0;
    if (pad <= 16) {
        // a whole word of blanks, cheaper than the exact count
        std::memcpy(out, kBlanks.data(), kBlanks.size());
    } else {
        std::memset(out, ' ', static_cast<std::size_t>(pad));
    }
    char* p = out + pad + length;
    if constexpr (D > 0) {
        p = digitsBackwards(p, n % unit, D);
        *--p = '.';
    }
    if (separators == 0) {
        p = digitsBackwards(p, integer, integerDigits);
    } else {
        std::uint32_t rest = integer;
        for (int k = 0; k < separators; ++k) {
            p = digitsBackwards(p, rest % 1000, 3);
            *--p = ',';
            rest /= 1000;
        }
        p = digitsBackwards(p, rest, integerDigits - 3 * separators);
    }
    if (negative) *--p = '-';
    return static_cast<std::size_t>(pad) + static_cast<std::size_t>(length);
}

}  // namespace fixed_detail

// Writes v with `decimals` decimals (0 to 9) into `out`, exactly as
// fixedNumber does, with blanks before it up to `width` characters, and
// returns the length written; returns 0 when the value needs the digit path.
// `out` must have room for max(width, 0) + kFixedFastRoom characters. Inline,
// so that a caller with constant decimals and width gets its own copy.
inline std::size_t fixedNumberFast(double v, int decimals, bool groupThousands, int width,
                                   char* out) {
    using namespace fixed_detail;
    if (decimals < 0) decimals = 0;
    if (decimals > 9) return 0;
    const double magnitude = std::fabs(v);
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const double x = magnitude * scale;      // one rounding, 10^d itself is exact
    if (!(x < 1e9)) return 0;                // also infinity and NaN
    auto n = static_cast<std::uint32_t>(x);  // x >= 0: truncation is the floor
    const double fraction = x - n;           // exact
    // The 15-digit decimal D of v lies within 5e-15 |v| of v, so D x 10^d lies
    // within 5.2e-15 x of x (with the rounding of the product). A fraction
    // further than 1e-14 x from one half rounds the same way for both.
    if (std::fabs(fraction - 0.5) > 1e-14 * x) {
        n += fraction > 0.5 ? 1 : 0;  // either way as often: no branch
    } else if (fraction == 0.5 && std::fma(magnitude, scale, -x) == 0) {
        // The product is exactly k + 1/2, so v has few digits and D = v: an
        // exact binary tie (262.5, 101.25), which goes away from zero.
        ++n;
    } else {
        return 0;  // D may fall on either side of the half: the digit path decides
    }
    // A value that rounds to zero carries no sign.
    const bool negative = v < 0 && n != 0;
    switch (decimals) {  // the report's own counts first
        case 0:
            return writeScaled<0>(n, negative, groupThousands, width, out);
        case 1:
            return writeScaled<1>(n, negative, groupThousands, width, out);
        case 2:
            return writeScaled<2>(n, negative, groupThousands, width, out);
        case 5:
            return writeScaled<5>(n, negative, groupThousands, width, out);
        case 3:
            return writeScaled<3>(n, negative, groupThousands, width, out);
        case 4:
            return writeScaled<4>(n, negative, groupThousands, width, out);
        case 6:
            return writeScaled<6>(n, negative, groupThousands, width, out);
        case 7:
            return writeScaled<7>(n, negative, groupThousands, width, out);
        case 8:
            return writeScaled<8>(n, negative, groupThousands, width, out);
        default:
            return writeScaled<9>(n, negative, groupThousands, width, out);
    }
}

}  // namespace kolom
