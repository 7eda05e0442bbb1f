/*
 * Checks the steel stress law and the forces it gives in a section at a fixed neutral axis depth.
 * The sections are built by hand with few layers, so strains, forces and sums can be followed on
 * paper.
 */
#include "analysis/section_forces.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(FSteel, ElasticThenYield) {
    EXPECT_EQ(fSteel(0, 400), 0);
    // 0.001 x 200000 MPa = 200 MPa, still below yield.
    EXPECT_EQ(fSteel(0.001, 400), 200);
    EXPECT_EQ(fSteel(0.002, 400), 400);  // the yield strain itself is not below it
    EXPECT_EQ(fSteel(0.01, 240), 240);
    EXPECT_EQ(fSteel(0.5, 0), 0);  // no grade chosen
}

SectionModel twoLayers(double yTop, double yBottom, double area) {
    SectionModel m;
    m.h = 400;
    m.fc = 30;
    m.fy = 400;
    m.layers.n_layer = 2;
    m.layers.rows = {{yTop, area}, {yBottom, area}};
    m.strips.npias = 0;
    return m;
}

TEST(GayaPenampang, StrainsAndForcesOfTheLayers) {
    const SectionModel m = twoLayers(50, 350, 603.19);
    SectionState s;
    GayaPenampang(m, 100, 0, s);
    ASSERT_EQ(s.bars.size(), 2u);
    // 0.003 x (350 - 100) / 100 = 0.0075, far past the yield strain 0.002, so the force is 400 x
    // 603.19 N. The upper layer reaches 0.003 x 50 / 100 = 0.0015.
    EXPECT_NEAR(s.bars[1].reg, 0.0075, 1e-15);
    EXPECT_NEAR(s.bars[1].gaya, 241276, 1);  // tension, yielded
    EXPECT_NEAR(s.bars[0].reg, 0.0015, 1e-15);
    EXPECT_NEAR(s.bars[0].gaya, -180957, 1);  // 300 MPa in compression
    // The block is 0.85 x 100 = 85 mm deep.
    EXPECT_EQ(s.Cc, 30 * (0.85 * (85 * 400.0)));
    // P = Cc - sum of forces; M0 = sum(y * force) - Cc y0
    EXPECT_NEAR(-s.axialSum, s.Cc - (s.bars[0].gaya + s.bars[1].gaya), 1e-6);
    EXPECT_NEAR(s.M0, 50 * s.bars[0].gaya + 350 * s.bars[1].gaya - s.Cc * s.y0, 1e-3);
}

TEST(GayaPenampang, LayerAtTheNeutralAxisCarriesNothing) {
    SectionState s;
    GayaPenampang(twoLayers(100, 350, 603.19), 100, 0, s);
    EXPECT_EQ(s.bars[0].reg, 0);
    EXPECT_EQ(s.bars[0].gaya, 0);
}

TEST(GayaPenampang, ShallowNeutralAxisGivesTheFullTensionLoad) {
    SectionModel m = twoLayers(50, 350, 1000);
    m.fyp = 240;
    m.strips.npias = 1;
    m.strips.rows = {{200, 500}};
    SectionState s;
    // The depth is tiny but not zero, because the strains divide by it. The block force left,
    // about 1e-5 N, disappears in the tolerance.
    GayaPenampang(m, 1e-9, 0, s);
    EXPECT_NEAR(-s.axialSum, -(2000 * 400.0 + 500 * 240.0), 1e-3);
}

}  // namespace
}  // namespace kolom
