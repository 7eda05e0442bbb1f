/*
 * Checks that decimal numbers keep their meaning whatever locale the C library uses. scanDecimal
 * is first tested alone: it yields a value only when the whole text is one number, whereas boxRule
 * settles for a leading part. A parameterised test then puts a comma-decimal locale in force and
 * sends fractions through the box, data file, fixed number and load case functions.
 */
#include "model/number_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "input/data_file.h"
#include "input/load_cases.h"
#include "model/number_text.h"
#include "support/locale_support.h"

namespace kolom {
namespace {

TEST(ScanDecimal, ReadsExactlyOneDecimalNumber) {
    // Only the given point character is accepted, so "1500,5" fails with '.' and "1.5" fails with
    // ','. One digit on either side of the point is enough, an exponent mark needs digits after
    // it, and D means the same as E. An empty brace in the last column stands for no value.
    const struct {
        std::string text;
        char point;
        std::optional<double> value;
    } cases[] = {
        {"30.5", '.', 30.5}, {".65", '.', 0.65},  {"-.5", '.', -0.5}, {"+7", '.', 7},
        {"5.", '.', 5},      {"2D-1", '.', 0.2},  {"2e3", '.', 2000}, {"1500,5", ',', 1500.5},
        {"0,65", ',', 0.65}, {"1500,5", '.', {}}, {"1.5", ',', {}},   {"", '.', {}},
        {".", '.', {}},      {"-", '.', {}},      {"1e", '.', {}},    {"1e+", '.', {}},
        {" 1", '.', {}},     {"1 ", '.', {}},     {"inf", '.', {}},   {"nan", '.', {}},
        {"0x10", '.', {}},   {"1.5.3", '.', {}},  {"--1", '.', {}},   {"1e5x", '.', {}},
    };
    for (const auto& c : cases) EXPECT_EQ(scanDecimal(c.text, c.point), c.value) << c.text;
}

TEST(ScanDecimal, OutOfRangeGoesToInfinityOrZeroAsBefore) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(scanDecimal("1e400"), inf);
    EXPECT_EQ(scanDecimal("-1e400"), -inf);
    EXPECT_EQ(scanDecimal(std::string(400, '9')), inf);
    // The digits alone mean 1e-401, which would underflow to zero; with the exponent of 100 the
    // result is 1e-301. The range must therefore be judged on the complete number.
    EXPECT_EQ(scanDecimal("0." + std::string(400, '0') + "1e100"), 1e-301);
    const auto tiny = scanDecimal("1e-400");
    // This tests that a value is present, not that it differs from zero: underflow still counts as
    // a number, and the next checks show that it keeps its sign.
    ASSERT_TRUE(tiny);
    EXPECT_EQ(*tiny, 0.0);
    EXPECT_TRUE(std::signbit(*scanDecimal("-1e-400")));
    EXPECT_EQ(scanDecimal("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(scanDecimal("1e99999999999999999999"), inf);  // the exponent saturates
    EXPECT_EQ(scanDecimal("0.1"), 0.1);                     // correctly rounded
    EXPECT_EQ(scanDecimal("2.675"), 2.675);
}

// QApplication sets the C library's locale from LANG; under a comma-decimal
// locale every reader must still take "." and every writer still write it.
class CommaLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(CommaLocale, ReadersAndWritersKeepThePoint) {
    // The object is named so that it lives until the test ends. If the locale is not in force the
    // test stops here, since the checks below would pass without proving anything.
    const testing::CommaDecimalLocale locale(GetParam());
    ASSERT_TRUE(testing::CommaDecimalLocale::active())
        << GetParam() << " was not made by the test set-up";

    EXPECT_EQ(boxRule("30.5"), 30.5);
    EXPECT_EQ(boxRule(".65"), 0.65);
    EXPECT_EQ(boxRule("1500.5"), 1500.5);
    EXPECT_EQ(boxRule("30,5"), 30);  // the box rule's comma ends a number
    EXPECT_EQ(boxText(0.65), "0.65");
    EXPECT_EQ(dataFileNumber(1500.5), "1500.5");
    EXPECT_EQ(fixedNumber(1234.5, 2, true), "1,234.50");

    // The fields compared below have fractions on purpose: a reader that followed the locale would
    // stop at the point and turn 60.5 into 60.
    const auto parsed = bacaData(
        "500,60.5,12,19\r\n400.5,30.5\r\n.65,.8\r\n3\r\n1500.5,150\r\n"
        "#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
    ASSERT_TRUE(std::holds_alternative<DataFileContent>(parsed));
    const DataKolom d = recordFromContent(std::get<DataFileContent>(parsed));
    EXPECT_EQ(d.d1, 60.5);
    EXPECT_EQ(d.fy, 400.5);
    EXPECT_EQ(d.fc, 30.5);
    EXPECT_EQ(d.phi_kolom, 0.65);
    EXPECT_EQ(d.Pu, 1500.5);
    EXPECT_EQ(saveData(d),
              "500,60.5,12,19\r\n400.5,30.5\r\n.65,.8\r\n3\r\n1500.5,150\r\n#TRUE#\r\n"
              "6\r\n1\r\n#TRUE#\r\n");

    // A comma file takes only the point as decimal sign, while a semicolon file takes either.
    for (const char* text : {"A,1500.5,150.25\n", "A;1500,5;150,25\n", "A;1500.5;150.25\n"}) {
        const LoadCaseFile f = parseLoadCases(text);
        ASSERT_EQ(f.cases.size(), 1u) << text;
        EXPECT_EQ(f.cases[0].Pu, 1500.5) << text;
        EXPECT_EQ(f.cases[0].Mu, 150.25) << text;
    }
}

// The suffix is cut to "id" or "de" because a full locale name contains characters that GoogleTest
// does not allow in test names. Another locale of the same language would clash.
INSTANTIATE_TEST_SUITE_P(IndonesianAndGerman, CommaLocale,
                         ::testing::Values("id_ID.UTF-8", "de_DE.UTF-8"),
                         [](const auto& test) { return std::string(test.param).substr(0, 2); });

}  // namespace
}  // namespace kolom
