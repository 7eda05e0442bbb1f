/*
 * Checks the fixed number forms: FrmAngka takes value, field width and decimals, pads on the left
 * and groups thousands, while the patterns neither pad nor group.
 */
#include "report/number_format.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(FrmAngka, WorkedExamples) {
    EXPECT_EQ(FrmAngka(3, 5, 0), "    3");
    EXPECT_EQ(FrmAngka(1234.56, 8, 1), " 1,234.6");
    EXPECT_EQ(FrmAngka(0.8, 4, 2), "0.80");
    EXPECT_EQ(FrmAngka(0.00312, 7, 5), "0.00312");
    EXPECT_EQ(FrmAngka(-12.34, 8, 1), "   -12.3");
    EXPECT_EQ(FrmAngka(123456.7, 8, 1), "123,456.7");  // longer than the field, not cut
    EXPECT_EQ(FrmAngka(1, 4, 2), "1.00");
    // The comma counts towards the width, so "1,134" overruns a field of 4.
    EXPECT_EQ(FrmAngka(1134.115, 4, 0), "1,134");
    EXPECT_EQ(FrmAngka(262.5, 4, 0), " 263");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FrmAngka(-0.4, 4, 0), "   0");
}

TEST(Patterns, FixedDecimalsWithoutGrouping) {
    EXPECT_EQ(pattern0(450.5), "451");
    EXPECT_EQ(pattern0(60), "60");
    EXPECT_EQ(pattern0(1500.4), "1500");
    EXPECT_EQ(pattern0_0(1.3609), "1.4");
    EXPECT_EQ(pattern0_0(6.04), "6.0");
    // The unit and the closing bracket belong to the pattern's output.
    EXPECT_EQ(pattern0_00mm(123.456), "123.46 mm)");
    EXPECT_EQ(pattern0_00mm(264), "264.00 mm)");
    EXPECT_EQ(generalForm(6.5), "6.5");
    EXPECT_EQ(generalForm(300), "300");
}

}  // namespace
}  // namespace kolom
