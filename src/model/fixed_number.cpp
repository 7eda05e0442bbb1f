#include "model/fixed_number.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kolom {

namespace {

constexpr std::array<double, 10> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::array<std::uint32_t, 10> kIntegerPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// "00" to "99": two digits a step.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the `count` low digits of n backwards, ending before `end`.
char* digitsBackwards(char* end, std::uint32_t n, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (n % 100)], 2);
        n /= 100;
    }
    if (count == 1) *--end = static_cast<char>('0' + n % 10);
    return end;
}

// Writes the whole number n backwards, grouped by "," when asked.
char* integerBackwards(char* end, std::uint32_t n, bool groupThousands) {
    if (!groupThousands) {
        while (n >= 100) {
            end -= 2;
            std::memcpy(end, &kDigitPairs[2 * (n % 100)], 2);
            n /= 100;
        }
        if (n >= 10) {
            end -= 2;
            std::memcpy(end, &kDigitPairs[2 * n], 2);
        } else {
            *--end = static_cast<char>('0' + n);
        }
        return end;
    }
    while (n >= 1000) {
        end = digitsBackwards(end, n % 1000, 3);
        *--end = ',';
        n /= 1000;
    }
    if (n >= 100) return digitsBackwards(end, n, 3);
    if (n >= 10) return digitsBackwards(end, n, 2);
    return digitsBackwards(end, n, 1);
}

}  // namespace

std::size_t fixedNumberFast(double v, int decimals, bool groupThousands, char* out) {
    if (decimals < 0) decimals = 0;
    if (decimals > 9) return 0;
    const double magnitude = std::fabs(v);
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const double x = magnitude * scale;  // one rounding, 10^d itself is exact
    if (!(x < 1e9)) return 0;            // also infinity and NaN
    const double whole = std::floor(x);
    const double fraction = x - whole;  // exact
    // The 15-digit decimal D of v lies within 5e-15 |v| of v, so D x 10^d lies
    // within 5.2e-15 x of x (with the rounding of the product). A fraction
    // further than 1e-14 x from one half rounds the same way for both.
    auto n = static_cast<std::uint32_t>(whole);
    if (std::fabs(fraction - 0.5) > 1e-14 * x) {
        if (fraction > 0.5) ++n;
    } else if (fraction == 0.5 && std::fma(magnitude, scale, -x) == 0) {
        // The product is exactly k + 1/2, so v has few digits and D = v: an
        // exact binary tie (262.5, 101.25), which goes away from zero.
        ++n;
    } else {
        return 0;  // D may fall on either side of the half: the digit path decides
    }

    std::array<char, kFixedFastRoom> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* p = end;
    const std::uint32_t unit = kIntegerPowersOfTen[static_cast<std::size_t>(decimals)];
    if (decimals > 0) {
        p = digitsBackwards(p, n % unit, decimals);
        *--p = '.';
    }
    p = integerBackwards(p, n / unit, groupThousands);
    // A value that rounds to zero carries no sign.
    if (v < 0 && n != 0) *--p = '-';
    const auto length = static_cast<std::size_t>(end - p);
    std::memcpy(out, p, length);
    return length;
}

}  // namespace kolom
