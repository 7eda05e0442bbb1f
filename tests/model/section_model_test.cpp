/*
 * Checks the bar layer tables and the steel profile's strip tables against depths and areas worked
 * by hand. The layer tests compare whole tables through expectLayers. The strip tests sample rows
 * on both sides of each change in thickness, then check the summed area, which for one profile
 * must agree on either axis.
 */
#include "model/section_model.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

// A differing row count ends this helper only, before the loop could read past l.rows; the calling
// test carries on.
void expectLayers(const TabelLapisTul& l, std::initializer_list<std::pair<double, double>> yAs) {
    ASSERT_EQ(l.rows.size(), yAs.size());
    std::size_t i = 0;
    for (const auto& [y, As] : yAs) {
        EXPECT_NEAR(l.rows[i].y, y, 1e-3) << "layer " << i + 1;
        EXPECT_NEAR(l.rows[i].As, As, 1e-3) << "layer " << i + 1;
        ++i;
    }
}

// pi (d/2)^2 with pi = 3.14159265358979, worked in decimals. The margin is
// under a third of what the library's pi would add (2.8e-13 for D19).
TEST(LuasTul, UsesTheSystemsPi) {
    const struct {
        double d, area, margin;
    } cases[] = {{10, 78.53981633974475, 2.5e-14},
                 {19, 283.5287369864785475, 9e-14},
                 {25, 490.8738521234046875, 1.6e-13}};
    for (const auto& c : cases) EXPECT_NEAR(LuasTul(c.d), c.area, c.margin) << c.d;
}

TEST(TabelLapisTul, SquarePlacesBarsAlongTheFaces) {
    const double a = LuasTul(19);
    const TabelLapisTul eight = LayerTul_Kol_Persegi(400, 50, 8, 19);
    EXPECT_EQ(eight.n_layer, 3);
    expectLayers(eight, {{50, 3 * a}, {200, 2 * a}, {350, 3 * a}});
    expectLayers(LayerTul_Kol_Persegi(400, 50, 4, 19), {{50, 2 * a}, {350, 2 * a}});
    // a count that is not a multiple of 4 is placed by the same formulas
    const TabelLapisTul six = LayerTul_Kol_Persegi(400, 50, 6, 19);
    // 6 / 4 + 1 = 2.5 layers give two rows: the first keeps a fractional 2.5 bars, and the pitch
    // 300 / 1.5 = 200 puts the second at 250.
    EXPECT_EQ(six.n_layer, 2.5);
    expectLayers(six, {{50, 2.5 * a}, {250, 2 * a}});
}

TEST(TabelLapisTul, CirclePlacesPairsOrASingleBarAtTheTop) {
    const double a = LuasTul(19);
    expectLayers(LayerTul_Kol_Bulat(400, 50, 4, 19), {{93.933, 2 * a}, {306.066, 2 * a}});
    const TabelLapisTul six = LayerTul_Kol_Bulat(400, 50, 6, 19);
    expectLayers(six, {{70.096, 2 * a}, {200, 2 * a}, {329.904, 2 * a}});
    // Needed beside the next check, whose 1e-12 margin would also accept 200: the two differ by
    // only 2.6e-13.
    EXPECT_NE(six.rows[1].y, 200.0);  // cos 90 degrees is not exactly 0 with this pi
    EXPECT_NEAR(six.rows[1].y, 199.99999999999974, 1e-12);
    expectLayers(LayerTul_Kol_Bulat(400, 50, 5, 19), {{50, a}, {153.647, 2 * a}, {321.353, 2 * a}});
}

// The profile spans 100 to 300. Each 12 mm flange makes 5 strips of 2.4 and the 176 mm web 10 of
// 17.6, so strip 6 lies at 112 + 8.8 = 120.8.
TEST(TabelLapisProfil, StrongAxisOfWH200) {
    const ProfileValues wh200{200, 200, 8, 12, 240};
    const TabelLapisProfil s = konversi_bajaSbKuat(400, wh200);
    ASSERT_EQ(s.npias, 20);
    ASSERT_EQ(s.rows.size(), 20u);
    const double y[] = {101.2, 103.6, 110.8, 120.8, 138.4, 279.2, 289.2, 298.8};
    const int at[] = {1, 2, 5, 6, 7, 15, 16, 20};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(s.rows[static_cast<std::size_t>(at[k] - 1)].yp, y[k], 1e-9);
    EXPECT_NEAR(s.rows[0].Ap, 480, 1e-9);
    EXPECT_NEAR(s.rows[5].Ap, 140.8, 1e-9);
    EXPECT_NEAR(s.rows[19].Ap, 480, 1e-9);
    EXPECT_NEAR(s.Aprop, 6208, 1e-9);
}

// On each side of the web 96 mm of flange makes 10 strips of 9.6 x 24 = 230.4; the 8 mm web makes
// 5 of 1.6 x 200 = 320.
TEST(TabelLapisProfil, WeakAxisOfWH200) {
    const TabelLapisProfil s = konversi_bajaSbLemah(400, {200, 200, 8, 12, 240});
    ASSERT_EQ(s.npias, 25);
    const double y[] = {104.8, 114.4, 191.2, 196.8, 198.4, 203.2, 208.8, 295.2};
    const int at[] = {1, 2, 10, 11, 12, 15, 16, 25};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(s.rows[static_cast<std::size_t>(at[k] - 1)].yp, y[k], 1e-9);
    EXPECT_NEAR(s.rows[0].Ap, 230.4, 1e-9);
    EXPECT_NEAR(s.rows[12].Ap, 320, 1e-9);
    EXPECT_NEAR(s.Aprop, 6208, 1e-9);
}

TEST(TabelLapisProfil, ProfileWiderThanTheColumnGivesNegativeDepths) {
    const ProfileValues wh414{414, 405, 18, 28, 240};
    const TabelLapisProfil strong = konversi_bajaSbKuat(400, wh414);
    const TabelLapisProfil weak = konversi_bajaSbLemah(400, wh414);
    EXPECT_NEAR(strong.Aprop, 29124, 1e-9);
    EXPECT_NEAR(weak.Aprop, 29124, 1e-9);
    // The flange starts at (400 - 414) / 2 = -7, so the centre of its first 5.6 mm strip is at
    // -4.2.
    EXPECT_NEAR(strong.rows[0].yp, -4.2, 1e-9);
    EXPECT_NEAR(strong.rows[1].yp, 1.4, 1e-9);
    EXPECT_NEAR(weak.rows[0].yp, 7.175, 1e-9);
}

TEST(TabelLapisProfil, NoProfileGivesEmptyStrips) {
    const TabelLapisProfil s = konversi_bajaSbKuat(400, ProfileValues{});
    EXPECT_EQ(s.Aprop, 0);
    for (const LapisProfil& r : s.rows) EXPECT_EQ(r.yp, 200);
}

}  // namespace
}  // namespace kolom
