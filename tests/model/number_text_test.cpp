/*
 * Checks the conversions between doubles and text. boxRule reads a leading number, boxText and
 * dataFileNumber write up to fifteen significant digits without an exponent, and fixedNumber
 * writes a set number of decimals with optional thousands groups. Two rounding rules exist side by
 * side and cannot be exchanged: fixedNumber moves halves away from zero, while roundHalfEven moves
 * them to the even neighbour.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kolom {
namespace {

struct BoxCase {
    std::string text;
    double expected;
};

TEST(BoxRule, ReadsTheLongestLeadingNumber) {
    // Blanks, tabs and line feeds are skipped even inside a number, so "1 2" is 12, but a carriage
    // return ends it. A second point also ends it, an exponent without digits is dropped, and a
    // text without a number gives 0.
    const BoxCase cases[] = {
        {"400", 400},   {"0.65", 0.65}, {".65", 0.65}, {"12abc", 12},    {"1,5", 1},
        {"1.5.3", 1.5}, {"2E3", 2000},  {"abc", 0},    {"", 0},          {"1 2", 12},
        {"2d3", 2000},  {"2D-1", 0.2},  {"-.5", -0.5}, {" - 5", -5},     {"5.", 5},
        {"5.e3", 5},    {"1e", 1},      {"1e+", 1},    {"\t4\n00", 400}, {"+7", 7},
        {"-", 0},       {".", 0},       {"1\r2", 1},   {"3x", 3},        {"e5", 0},
    };
    for (const BoxCase& c : cases) EXPECT_EQ(boxRule(c.text), c.expected) << '"' << c.text << '"';
}

TEST(BoxRule, OverflowGivesInfinityAndHugeTextsAreRead) {
    EXPECT_TRUE(std::isinf(boxRule("1e400")));
    EXPECT_TRUE(std::isinf(boxRule(std::string(400, '9'))));
    // The final digit lies far below the precision of a double, so the result is exactly 1.
    EXPECT_EQ(boxRule("1." + std::string(10000, '0') + "1"), 1.0);
    EXPECT_EQ(boxRule("4" + std::string(1 << 20, ' ') + "00"), 400.0);
    // The explicit length of 4 keeps the NUL and the 5 in the string; without it the constructor
    // would stop at the NUL. The literal is split so that the 5 does not join the octal escape.
    EXPECT_EQ(boxRule(std::string("12\0"
                                  "5",
                                  4)),
              12.0);  // a NUL ends the number
}

TEST(PlainNumber, BoxAndDataFileForms) {
    struct Case {
        double v;
        std::string box, file;
    };
    // The two forms differ only in the zero before the point. Rounding to fifteen digits turns 0.1
    // + 0.2 into 0.3 and fills the places after the fifteenth digit of a long integer with zeros.
    // Negative zero loses its sign.
    const Case cases[] = {
        {400, "400", "400"},
        {0.65, "0.65", ".65"},
        {-0.5, "-0.5", "-.5"},
        {-2.5, "-2.5", "-2.5"},
        {560.0 / 3, "186.666666666667", "186.666666666667"},
        {0.1 + 0.2, "0.3", ".3"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {1.5e-5, "0.000015", ".000015"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {123456789012345678.0, "123456789012346000", "123456789012346000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxText(c.v), c.box) << c.v;
        EXPECT_EQ(dataFileNumber(c.v), c.file) << c.v;
        // the box rule reads the box text back to a value of at most 15 digits
        EXPECT_EQ(boxRule(c.box), boxRule(boxText(boxRule(c.box))));
    }
}

TEST(FixedNumber, RoundsHalvesAwayFromZeroOnTheFifteenDigitForm) {
    struct Case {
        double v;
        int decimals;
        bool group;
        std::string expected;
    };
    // Halves are judged on the value rounded to fifteen digits, so 2.675 becomes 2.68 although its
    // stored value is slightly smaller. 0.12499999999999 has only fourteen digits, keeps them all
    // and gives 0.12. The sign is settled after rounding, which is why -0.3 prints as 0.
    const Case cases[] = {
        {262.5, 0, false, "263"},  // exact binary tie
        {-262.5, 0, false, "-263"},
        {101.25, 1, false, "101.3"},  // exact binary tie
        {2.675, 2, false, "2.68"},    // stored just below the half, 15 digits say 2.675
        {1.005, 2, false, "1.01"},    // likewise
        {0.125, 2, false, "0.13"},
        {0.12499999999999, 2, false, "0.12"},  // truly below the half
        {450.5, 0, false, "451"},
        {1.3609, 1, false, "1.4"},
        {6.04, 1, false, "6.0"},
        {123.456, 2, false, "123.46"},
        {999.95, 1, true, "1,000.0"},  // grouping after rounding
        {999.5, 0, true, "1,000"},
        {1234567.891, 2, true, "1,234,567.89"},
        {0.5, 0, false, "1"},
        {0.4, 0, false, "0"},
        {0.05, 1, false, "0.1"},
        {-0.3, 0, false, "0"},  // a negative value that rounds to zero has no sign
        {-5.8e-14, 0, true, "0"},
        {-0.0, 2, false, "0.00"},
        {1e-20, 5, false, "0.00000"},
        {1e20, 1, true, "100,000,000,000,000,000,000.0"},
        {0.00312, 5, false, "0.00312"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixedNumber(c.v, c.decimals, c.group), c.expected) << c.v << " / " << c.decimals;
    }
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    // Every value here is an exact tie; std::round would give 29 for 28.5 and 3 for 2.5.
    EXPECT_EQ(roundHalfEven(28.5), 28);
    EXPECT_EQ(roundHalfEven(29.5), 30);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(6.5), 6);
    EXPECT_EQ(roundHalfEven(7.5), 8);
}

}  // namespace
}  // namespace kolom
