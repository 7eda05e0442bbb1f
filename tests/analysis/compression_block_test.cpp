/*
 * Checks the stress block factor, the arc cosine and the force Cc and centroid depth y0 of square
 * and circular compression blocks against worked values. The two shapes differ once the depth a
 * passes the section's 400: the square block keeps growing, the circular one stays at the full
 * circle.
 */
#include "analysis/compression_block.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(Beta1, StepsDownFromThirtyToFiftyEight) {
    const std::pair<double, double> cases[] = {{25, 0.85}, {30, 0.85}, {37, 0.80}, {44, 0.75},
                                               {51, 0.70}, {58, 0.65}, {70, 0.65}};
    for (const auto& [fc, beta] : cases) EXPECT_NEAR(Beta1(fc), beta, 1e-12) << fc;
    // Exact equality, because outside the slope the factor must be the constant itself, with no
    // rounding left from the interpolation.
    EXPECT_EQ(Beta1(30), 0.85);
    EXPECT_EQ(Beta1(70), 0.65);
}

TEST(Arccos, AgreesWithTheArcCosine) {
    EXPECT_NEAR(Arccos(0), 1.5707963267948966, 1e-15);
    EXPECT_NEAR(Arccos(0.5), 1.0471975511965979, 1e-15);
}

TEST(BlokDesak, SquareBlockIsNotLimitedToTheSection) {
    const BlokDesak a100 = BlokDesakKolPersegi(100, 400, 30);
    EXPECT_EQ(a100.Cc, 1020000);
    EXPECT_EQ(a100.y0, 50);
    // a exceeds the side of 400, yet Cc is 0.85 x 30 x 500 x 400 = 5100000 and y0 is a / 2.
    const BlokDesak a500 = BlokDesakKolPersegi(500, 400, 30);
    EXPECT_EQ(a500.Cc, 5100000);
    EXPECT_EQ(a500.y0, 250);
}

TEST(BlokDesak, CircularSegment) {
    struct Case {
        double a, Cc, y0;
    };
    const Case cases[] = {
        {100, 626468.5, 58.99596}, {200, 1602212.25, 115.11736}, {300, 2577955.96, 165.73463},
        {400, 3204424.50, 200},    {500, 3204424.50, 200},
    };
    for (const Case& c : cases) {
        const BlokDesak b = BlokDesakKolBulat(c.a, 400, 30);
        EXPECT_NEAR(b.Cc, c.Cc, 0.1) << c.a;
        EXPECT_NEAR(b.y0, c.y0, 1e-5) << c.a;
    }
    // Just short of the full depth the segment formula must meet the whole circle's values without
    // a jump.
    const BlokDesak nearlyWhole = BlokDesakKolBulat(399.999, 400, 30);
    const BlokDesak whole = BlokDesakKolBulat(400, 400, 30);
    EXPECT_LT(nearlyWhole.Cc, whole.Cc);
    EXPECT_NEAR(nearlyWhole.Cc, whole.Cc, 1);
    EXPECT_LT(nearlyWhole.y0, 200);
    EXPECT_NEAR(nearlyWhole.y0, 200, 1e-4);
    EXPECT_EQ(whole.Cc, 30 * (0.85 * (0.7853981633974475 * 160000)));
}

TEST(BlokDesak, EmptyCircularBlock) {
    // With no area a centroid taken as moment over area would be 0 / 0, so y0 must come out as 0,
    // not NaN.
    const BlokDesak b = BlokDesakKolBulat(0, 400, 30);
    EXPECT_EQ(b.Cc, 0);
    EXPECT_EQ(b.y0, 0);
}

}  // namespace
}  // namespace kolom
