#include "model/fixed_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "model/number_text.h"

namespace kolom {
namespace {

// The quick way's own answer, or "" when it hands the value to the digit path.
std::string fast(double v, int decimals, bool group, int width = 0) {
    std::array<char, 64> out{};
    const std::size_t n = fixedNumberFast(v, decimals, group, width, out.data());
    return {out.data(), n};
}

TEST(FixedNumberFast, TiesNearHalvesAndLargeValues) {
    struct Case {
        double v;
        int decimals;
        std::string expected;  // "" = left to the digit path
    };
    const Case cases[] = {
        {262.5, 0, "263"},  // exact binary ties go away from zero
        {-262.5, 0, "-263"},
        {101.25, 1, "101.3"},
        {0.125, 2, "0.13"},
        {-0.375, 2, "-0.38"},
        {0.5, 0, "1"},
        {2.675, 2, ""},  // just below the half in binary, 2.675 in 15 digits
        {1.005, 2, ""},
        {0.15, 1, ""},
        {std::nextafter(262.5, 0.0), 0, ""},  // 15 digits say 262.5: not decided here
        {262.49, 0, "262"},
        {-0.3, 0, "0"},  // rounds to zero: no sign
        {-0.0, 2, "0.00"},
        {999999999.4, 0, "999,999,999"},
        {1e9, 0, ""},  // too large for the quick way
        {1.5, 10, ""},
        {0.00312, 5, "0.00312"},
        {0.000004, 5, "0.00000"},
        {1234.56, 1, "1,234.6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fast(c.v, c.decimals, true), c.expected) << c.v << " / " << c.decimals;
    }
}

TEST(FixedNumberFast, PadsOnTheLeftAndNeverCuts) {
    EXPECT_EQ(fast(3, 0, true, 5), "    3");
    EXPECT_EQ(fast(-12.34, 1, true, 8), "   -12.3");
    EXPECT_EQ(fast(123456.7, 1, true, 8), "123,456.7");
    EXPECT_EQ(fast(1, 0, true, 30), std::string(29, ' ') + "1");
}

// Values of every kind the report meets: magnitudes from 1e-7 to 1e10, exact
// binary ties k / 2^m, decimal halves k.5 / 10^d with their binary
// neighbours, and plain random values.
TEST(FixedNumberFast, AgreesWithTheDigitPath) {
    std::mt19937_64 rng(20261222);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> decimalsOf(0, 9);
    auto check = [](double v, int decimals) {
        for (const bool group : {false, true}) {
            ASSERT_EQ(fixedNumber(v, decimals, group), fixedNumberDigits(v, decimals, group))
                << std::hexfloat << v << " / " << decimals;
        }
    };
    int ordinary = 0;  // random values well inside the quick way's range
    int decidedQuickly = 0;
    for (int i = 0; i < 200000; ++i) {
        const int decimals = decimalsOf(rng);
        const double magnitude = std::pow(10.0, -7 + 17 * unit(rng));
        const double sign = (rng() & 1) ? -1 : 1;
        double v = 0;
        switch (i % 4) {
            case 0:
                v = sign * magnitude;
                break;
            case 1: {  // an exact binary tie at this many decimals when it fits
                const double k = std::floor(magnitude * 1000);
                v = sign * (k + 0.5) / std::pow(2.0, static_cast<double>(rng() % 12));
                break;
            }
            case 2: {  // a decimal half and its neighbours
                const double k = std::floor(magnitude);
                const double half = (k + 0.5) / std::pow(10.0, decimals);
                v = sign * ((rng() & 1) ? std::nextafter(half, 0.0) : std::nextafter(half, 1e300));
                if (i % 8 == 2) v = sign * half;
                break;
            }
            default:  // a value with few digits, as the inputs have
                v = sign * std::round(magnitude * 1000) / 1000;
                break;
        }
        check(v, decimals);
        if (i % 4 == 0 && std::fabs(v) * std::pow(10.0, decimals) < 1e8) {
            ++ordinary;
            if (!fast(v, decimals, false).empty()) ++decidedQuickly;
        }
    }
    // the quick way is the rule, the digit path the exception
    EXPECT_GT(ordinary, 5000);
    EXPECT_GE(decidedQuickly, ordinary - ordinary / 1000);
}

}  // namespace
}  // namespace kolom
