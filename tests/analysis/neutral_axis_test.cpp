/*
 * Checks how the neutral axis depth is found: directly for the balanced point, by bisection for a
 * given axial load. A search reports failure through its converged flag, which callers must test
 * before they use the moment.
 */
#include "analysis/neutral_axis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/kurva.h"

namespace kolom {
namespace {

SectionModel exampleModel() {
    return buildSectionModel(exampleDesign(), profileFor(exampleDesign()));
}

TEST(HitungBalans, DeepestLayerJustYields) {
    DataKolom d = exampleDesign();
    d.h = 400;
    d.d1 = 40;
    const SectionModel m = buildSectionModel(d, profileFor(d));
    // The balanced depth is 600 / (600 + fy) of the deepest layer's depth: 0.6 for fy = 400, and
    // 600 / 840 x 360 = 257.1 mm for fy = 240.
    const SectionState s = Hitung_Balans(m).state;
    EXPECT_NEAR(s.c, 216, 1e-12);  // 0.6 x (400 - 40)
    EXPECT_NEAR(s.bars.back().reg, 400 / kEs, 1e-15);
    d.fy = 240;
    EXPECT_NEAR(Hitung_Balans(buildSectionModel(d, profileFor(d))).state.c, 360 * 600.0 / 840,
                1e-12);
}

TEST(HitungBalans, WorkedExample) {
    const BalancedPoint b = Hitung_Balans(exampleModel());
    EXPECT_NEAR(b.state.c, 264, 1e-12);
    // 0.85 x 30 MPa x 500 mm x (0.85 x 264 mm) = 2861100 N.
    EXPECT_NEAR(b.state.Cc, 2861100, 1e-6);
    EXPECT_NEAR(b.Pnb, 2964133.2, 0.1);
    EXPECT_NEAR(b.Mnb / 1e6, 919.1504, 1e-4);
}

TEST(IterasiCariM, SameLoadSameDepthAndPureBendingIsPositive) {
    const SectionModel m = exampleModel();
    const AxisSearch first = iterasi_cariM(m, 0), second = iterasi_cariM(m, 0);
    ASSERT_TRUE(first.converged);
    ASSERT_TRUE(second.converged);
    EXPECT_EQ(first.state.c, second.state.c);
    EXPECT_EQ(first.Mn, second.Mn);
    EXPECT_GT(first.Mn, 0);
    // converged: the section carries the target load
    EXPECT_LT(std::fabs(first.state.axialSum), 0.0001);
}

TEST(IterasiCariM, ZeroResidualEndsAtThatStep) {
    // One bar layer without area: the residual at the first midpoint (1.5 h)
    // is exactly Pn - Cc, which is 0 when Pn is the block force there.
    SectionModel m;
    m.h = 400;
    m.fc = 30;
    m.fy = 400;
    m.layers.n_layer = 1;
    m.layers.rows = {{200, 0}};
    // The grouping follows the block's own multiplications; another order could round differently
    // and leave a residual that is not exactly zero.
    const double Pn = 30 * (0.85 * ((600 * 0.85) * 400));
    const AxisSearch found = iterasi_cariM(m, Pn);
    ASSERT_TRUE(found.converged);
    EXPECT_EQ(found.state.c, 600);
    // M0 is taken about the compression face; h Pn / 2 moves it to mid-depth.
    EXPECT_EQ(found.Mn, found.state.M0 + 400 * Pn / 2);
}

TEST(IterasiCariM, LoadBeyondTheSectionDoesNotConverge) {
    const SectionModel m = exampleModel();
    // Halving only closes in on an end of the range 0 to 3 h, where the residual stays large.
    EXPECT_FALSE(iterasi_cariM(m, 1e12).converged);
    EXPECT_FALSE(iterasi_cariM(m, -1e12).converged);
}

}  // namespace
}  // namespace kolom
