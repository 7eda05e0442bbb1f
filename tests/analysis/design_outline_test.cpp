#include "analysis/design_outline.h"

#include <gtest/gtest.h>

#include "analysis/kurva.h"

namespace kolom {
namespace {

// The worked example's design curve: phi PnMax 5,282.6 kN caps it; pure
// bending carries 556.2 kN-m and full tension -3,335.2 kN.
TEST(DesignOutline, ClosedOutlineOfTheWorkedExample) {
    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    const std::vector<OutlinePoint>& o = r.outline;
    ASSERT_EQ(o.size(), 12u);  // the plateau's start, points 2 to 11, the way back
    EXPECT_EQ(o.front().M, 0);
    EXPECT_NEAR(o.front().P, 5282.6, 0.05);
    EXPECT_EQ(o.back().M, o.front().M);  // closed on the load axis
    EXPECT_EQ(o.back().P, o.front().P);
    EXPECT_NEAR(o[1].P, 5282.6, 0.05);  // point 2 ends the plateau
    EXPECT_NEAR(o[1].M, 273.6, 0.05);
    EXPECT_NEAR(o[9].M, 556.2, 0.05);  // point 10, pure bending
    EXPECT_NEAR(o[10].P, -3335.2, 0.05);
    EXPECT_EQ(o[10].M, 0);
}

TEST(DesignOutline, NoOutlineWithoutTwoPoints) {
    EXPECT_TRUE(designOutline({}).empty());
    EXPECT_TRUE(designOutline({{100, 0, 0.65}}).empty());
}

}  // namespace
}  // namespace kolom
