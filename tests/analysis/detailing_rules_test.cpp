#include "analysis/detailing_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kolom {
namespace {

DetailingSettings spiral() {
    DetailingSettings s;
    s.transverse = Transverse::Spiral;
    return s;
}
DetailingSettings coarseAggregate() {
    DetailingSettings s;
    s.agregat = 36;  // 4/3 x 36 = 48 mm governs
    return s;
}
// A bare circle 500 of 8 D19 at d1 60 wound with the default spiral.
void spiralCircle(DataKolom& d, DetailingSettings& s) {
    d.bentuk = Bentuk::Lingkaran;
    d.h = 500;
    d.d1 = 60;
    d.nbar = 8;
    d.dbar = 19;
    d.idx_profil = -1;
    s.transverse = Transverse::Spiral;
}
DetailingSettings specialFrame() {
    DetailingSettings s;
    s.srpmk = true;
    return s;
}

// Each rule a hair either side of its limit, worked out by hand; a square of
// fc 30 and fy 400 unless the case says otherwise, cover 40 and tie D10.
TEST(DetailingRules, EachRuleAtItsBoundary) {
    struct Case {
        const char* what;
        Bentuk bentuk;
        double h, d1, nbar, dbar;
        int profile;
        DetailingSettings settings;
        DetailingRule rule;
        double value, limit;
        bool ok;
    };
    const Case cases[] = {
        // d1 >= 40 + 10 + 19 / 2 = 59.5
        {"cover at",
         Bentuk::Persegi,
         500,
         59.5,
         12,
         19,
         -1,
         {},
         DetailingRule::CoverToTie,
         59.5,
         59.5,
         true},
        {"cover under",
         Bentuk::Persegi,
         500,
         59.4,
         12,
         19,
         -1,
         {},
         DetailingRule::CoverToTie,
         59.4,
         59.5,
         false},
        // (297 - 120) / 3 - 19 = 40 against max(28.5, 40, 26.7)
        {"spacing at",
         Bentuk::Persegi,
         297,
         60,
         12,
         19,
         -1,
         {},
         DetailingRule::BarSpacing,
         40,
         40,
         true},
        {"spacing under",
         Bentuk::Persegi,
         296.7,
         60,
         12,
         19,
         -1,
         {},
         DetailingRule::BarSpacing,
         39.9,
         40,
         false},
        // aggregate 36: (321.3 - 120) / 3 - 19 = 48.1 and 47.9 against 48
        {"aggregate over", Bentuk::Persegi, 321.3, 60, 12, 19, -1, coarseAggregate(),
         DetailingRule::BarSpacing, 48.1, 48, true},
        {"aggregate under", Bentuk::Persegi, 320.7, 60, 12, 19, -1, coarseAggregate(),
         DetailingRule::BarSpacing, 47.9, 48, false},
        // 1.5 x 36 = 54: (500 - 140) / 5 - 36 = 36
        {"spacing 1.5 dbar",
         Bentuk::Persegi,
         500,
         70,
         20,
         36,
         -1,
         {},
         DetailingRule::BarSpacing,
         36,
         54,
         false},
        // 4 D20 = 1256.637 mm2: over 354^2 1.00278 %, over 355^2 0.99713 %
        {"ratio low ok",
         Bentuk::Persegi,
         354,
         60,
         4,
         20,
         -1,
         {},
         DetailingRule::BarRatioMin,
         1.00278,
         1,
         true},
        {"ratio low",
         Bentuk::Persegi,
         355,
         60,
         4,
         20,
         -1,
         {},
         DetailingRule::BarRatioMin,
         0.99713,
         1,
         false},
        // 12 D36 = 12214.51 mm2: 7.94882 % of 392^2, 8.03058 % of 390^2
        {"ratio high ok",
         Bentuk::Persegi,
         392,
         70,
         12,
         36,
         -1,
         {},
         DetailingRule::BarRatioMax,
         7.94882,
         8,
         true},
        {"ratio high",
         Bentuk::Persegi,
         390,
         70,
         12,
         36,
         -1,
         {},
         DetailingRule::BarRatioMax,
         8.03058,
         8,
         false},
        // a special moment frame: 5.97855 % of 452^2, 6.03186 % of 450^2
        {"frame ok", Bentuk::Persegi, 452, 70, 12, 36, -1, specialFrame(),
         DetailingRule::BarRatioMax, 5.97855, 6, true},
        {"frame", Bentuk::Persegi, 450, 70, 12, 36, -1, specialFrame(), DetailingRule::BarRatioMax,
         6.03186, 6, false},
        // a tied circle may have four bars, a spiral one needs six
        {"tied circle 4",
         Bentuk::Lingkaran,
         600,
         60,
         4,
         25,
         -1,
         {},
         DetailingRule::BarCountMin,
         4,
         4,
         true},
        {"tied circle 3",
         Bentuk::Lingkaran,
         600,
         60,
         3,
         25,
         -1,
         {},
         DetailingRule::BarCountMin,
         3,
         4,
         false},
        {"spiral 6", Bentuk::Lingkaran, 600, 60, 6, 25, -1, spiral(), DetailingRule::BarCountMin, 6,
         6, true},
        {"spiral 5", Bentuk::Lingkaran, 600, 60, 5, 25, -1, spiral(), DetailingRule::BarCountMin, 5,
         6, false},
        // WH 100: 2 x 100 x 8 + 6 x 84 = 2104 mm2: 1.00303 % of 458^2, 0.99433 % of 460^2
        {"core ok",
         Bentuk::Persegi,
         458,
         60,
         12,
         19,
         0,
         {},
         DetailingRule::SteelCore,
         1.00303,
         1,
         true},
        {"core",
         Bentuk::Persegi,
         460,
         60,
         12,
         19,
         0,
         {},
         DetailingRule::SteelCore,
         0.99433,
         1,
         false},
        // with WH 300 in 500: 4 D18 = 1017.88 mm2 = 0.40715 %, 4 D17 = 0.36317 %
        {"composite bars ok",
         Bentuk::Persegi,
         500,
         60,
         4,
         18,
         6,
         {},
         DetailingRule::CompositeBarRatio,
         0.40715,
         0.4,
         true},
        {"composite bars",
         Bentuk::Persegi,
         500,
         60,
         4,
         17,
         6,
         {},
         DetailingRule::CompositeBarRatio,
         0.36317,
         0.4,
         false},
        // WH 300 in 515, bars at depth 60: (515 - 300) / 2 - 60 - 9.5 = 38
        {"gap at",
         Bentuk::Persegi,
         515,
         60,
         12,
         19,
         6,
         {},
         DetailingRule::ProfileGap,
         38,
         38,
         true},
        // the example design: 100 - 60 - 9.5 = 30.5
        {"gap example",
         Bentuk::Persegi,
         500,
         60,
         12,
         19,
         6,
         {},
         DetailingRule::ProfileGap,
         30.5,
         38,
         false},
        // D32: 1.5 x 32 = 48 governs; 107.5 - 60 - 16 = 31.5
        {"gap 1.5 dbar",
         Bentuk::Persegi,
         515,
         60,
         12,
         32,
         6,
         {},
         DetailingRule::ProfileGap,
         31.5,
         48,
         false},
        // WH 300 in 400: the face bars at depth 60 lie 10 mm inside the flange's depth
        {"gap overlap",
         Bentuk::Persegi,
         400,
         60,
         12,
         19,
         6,
         {},
         DetailingRule::ProfileGap,
         -19.5,
         38,
         false},
        // Ø400, 8 D19 on r = 140, WH 200: 140 cos 22.5° - 100 - 9.5 = 19.843
        {"gap circle",
         Bentuk::Lingkaran,
         400,
         60,
         8,
         19,
         4,
         {},
         DetailingRule::ProfileGap,
         19.843,
         38,
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DataKolom d = exampleDesign();
        d.bentuk = k.bentuk;
        d.h = k.h;
        d.d1 = k.d1;
        d.nbar = k.nbar;
        d.dbar = k.dbar;
        d.idx_profil = k.profile;
        const std::vector<DetailingCheck> rows = detailingChecks(d, profileFor(d), k.settings);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const DetailingCheck& r) { return r.rule == k.rule; });
        ASSERT_NE(row, rows.end());
        EXPECT_NEAR(row->value, k.value, 1e-3);
        EXPECT_NEAR(row->limit, k.limit, 1e-9);
        EXPECT_EQ(row->ok, k.ok);
        EXPECT_FALSE(row->clause.empty());
    }
}

// The code limits a hair either side of each limit, from the example (square
// 500, 12 D19 at d1 60, fy 400, fc 30, WH 300 of BJ 37) or a bare circle 500
// of 8 D19 wound with a spiral (cover 40, so Dc = 500 - 2 x 40 = 420 mm).
TEST(DetailingRules, EachCodeLimitAtItsBoundary) {
    using Edit = void (*)(DataKolom&, DetailingSettings&);
    struct Case {
        const char* what;
        Edit edit;
        DetailingRule rule;
        double value, limit;
        bool ok;
    };
    // Spiral 25.7.3.3 by hand: Ag / Ach = (500 / 420)^2 = 1.4172336, so the
    // least rho_s = 0.45 x 0.4172336 x 30 / 420 = 1.3411079 %; a D10 spiral
    // (Asp = 78.539816 mm2) gives 4 Asp / (Dc s) = 314.15927 / (420 s):
    // 1.3429053 % at s = 55.7 and 1.3404987 % at s = 55.8 (equal at 55.775).
    const Case cases[] = {
        {"fc 17",
         [](DataKolom& d, DetailingSettings&) {
             d.fc = 17;
             d.idx_profil = -1;
         },
         DetailingRule::ConcreteStrength, 17, 17, true},
        {"fc 16.9",
         [](DataKolom& d, DetailingSettings&) {
             d.fc = 16.9;
             d.idx_profil = -1;
         },
         DetailingRule::ConcreteStrength, 16.9, 17, false},
        {"profile fc 21", [](DataKolom& d, DetailingSettings&) { d.fc = 21; },
         DetailingRule::CompositeConcreteMin, 21, 21, true},
        {"profile fc 20.9", [](DataKolom& d, DetailingSettings&) { d.fc = 20.9; },
         DetailingRule::CompositeConcreteMin, 20.9, 21, false},
        {"profile fc 70", [](DataKolom& d, DetailingSettings&) { d.fc = 70; },
         DetailingRule::CompositeConcreteMax, 70, 70, true},
        {"profile fc 70.1", [](DataKolom& d, DetailingSettings&) { d.fc = 70.1; },
         DetailingRule::CompositeConcreteMax, 70.1, 70, false},
        {"frame h 300",
         [](DataKolom& d, DetailingSettings& s) {
             d.h = 300;
             s.srpmk = true;
         },
         DetailingRule::FrameLeastDimension, 300, 300, true},
        {"frame h 299.9",
         [](DataKolom& d, DetailingSettings& s) {
             d.h = 299.9;
             s.srpmk = true;
         },
         DetailingRule::FrameLeastDimension, 299.9, 300, false},
        {"frame circle 299.9",
         [](DataKolom& d, DetailingSettings& s) {
             d.bentuk = Bentuk::Lingkaran;
             d.h = 299.9;
             d.idx_profil = -1;
             s.srpmk = true;
         },
         DetailingRule::FrameLeastDimension, 299.9, 300, false},
        {"frame fy 420",
         [](DataKolom& d, DetailingSettings& s) {
             d.fy = 420;
             s.srpmk = true;
         },
         DetailingRule::FrameBarYield, 420, 420, true},
        {"frame fy 420.1",
         [](DataKolom& d, DetailingSettings& s) {
             d.fy = 420.1;
             s.srpmk = true;
         },
         DetailingRule::FrameBarYield, 420.1, 420, false},
        {"frame fc 21",
         [](DataKolom& d, DetailingSettings& s) {
             d.fc = 21;
             s.srpmk = true;
         },
         DetailingRule::FrameConcrete, 21, 21, true},
        {"frame fc 20.9",
         [](DataKolom& d, DetailingSettings& s) {
             d.fc = 20.9;
             s.srpmk = true;
         },
         DetailingRule::FrameConcrete, 20.9, 21, false},
        // 25.7.2.2: a tie left unset follows the bars; one given is held to them
        {"D32, tie unset", [](DataKolom& d, DetailingSettings&) { d.dbar = 32; },
         DetailingRule::TieDiameter, 10, 10, true},
        {"D32, D9.9 tie",
         [](DataKolom& d, DetailingSettings& s) {
             d.dbar = 32;
             s.sengkang = 9.9;
         },
         DetailingRule::TieDiameter, 9.9, 10, false},
        {"D36, tie unset", [](DataKolom& d, DetailingSettings&) { d.dbar = 36; },
         DetailingRule::TieDiameter, 13, 13, true},
        {"D36, D13 tie",
         [](DataKolom& d, DetailingSettings& s) {
             d.dbar = 36;
             s.sengkang = 13;
         },
         DetailingRule::TieDiameter, 13, 13, true},
        {"D36, D12.9 tie",
         [](DataKolom& d, DetailingSettings& s) {
             d.dbar = 36;
             s.sengkang = 12.9;
         },
         DetailingRule::TieDiameter, 12.9, 13, false},
        // the cover is measured over the larger: 40 + 13 + 36 / 2 = 71
        {"D36 cover 71",
         [](DataKolom& d, DetailingSettings&) {
             d.dbar = 36;
             d.d1 = 71;
         },
         DetailingRule::CoverToTie, 71, 71, true},
        {"D36 cover 70.9",
         [](DataKolom& d, DetailingSettings&) {
             d.dbar = 36;
             d.d1 = 70.9;
         },
         DetailingRule::CoverToTie, 70.9, 71, false},
        {"D36 cover 70.9 over a D10 tie",
         [](DataKolom& d, DetailingSettings& s) {
             d.dbar = 36;
             d.d1 = 70.9;
             s.sengkang = 10;
         },
         DetailingRule::CoverToTie, 70.9, 71, false},
        // a spiral: its diameter (25.7.3.2), its ratio (25.7.3.3), its clear pitch (25.7.3.1)
        {"spiral D10", [](DataKolom& d, DetailingSettings& s) { spiralCircle(d, s); },
         DetailingRule::SpiralDiameter, 10, 10, true},
        {"spiral D9.9",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.spiral = 9.9;
         },
         DetailingRule::SpiralDiameter, 9.9, 10, false},
        {"spiral at 55.7",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.jarak_spiral = 55.7;
         },
         DetailingRule::SpiralRatio, 1.3429053, 1.3411079, true},
        {"spiral at 55.8",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.jarak_spiral = 55.8;
         },
         DetailingRule::SpiralRatio, 1.3404987, 1.3411079, false},
        // fyt counts up to 700 MPa: 0.45 x 0.4172336 x 30 / 700 = 0.8046647 %
        // against 314.15927 / (420 x 50) = 1.4959965 %
        {"spiral fyt 800",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.fyt = 800;
         },
         DetailingRule::SpiralRatio, 1.4959965, 0.8046647, true},
        // aggregate 15: max(25, 20) = 25; aggregate 20: 4/3 x 20 = 26.667
        {"clear pitch 25",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.agregat = 15;
             s.jarak_spiral = 35;
         },
         DetailingRule::SpiralPitchMin, 25, 25, true},
        {"clear pitch 24.9",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.agregat = 15;
             s.jarak_spiral = 34.9;
         },
         DetailingRule::SpiralPitchMin, 24.9, 25, false},
        {"clear pitch 26.7, aggregate 20",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.jarak_spiral = 36.7;
         },
         DetailingRule::SpiralPitchMin, 26.7, 80.0 / 3, true},
        {"clear pitch 26.6, aggregate 20",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.jarak_spiral = 36.6;
         },
         DetailingRule::SpiralPitchMin, 26.6, 80.0 / 3, false},
        {"clear pitch 75",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.jarak_spiral = 85;
         },
         DetailingRule::SpiralPitchMax, 75, 75, true},
        {"clear pitch 75.1",
         [](DataKolom& d, DetailingSettings& s) {
             spiralCircle(d, s);
             s.jarak_spiral = 85.1;
         },
         DetailingRule::SpiralPitchMax, 75.1, 75, false},
        // I1.3: a profile computed from its grade's yield stress; none is 0 MPa
        {"BJ 37", [](DataKolom&, DetailingSettings&) {}, DetailingRule::ProfileGrade, 240, 0, true},
        {"no grade", [](DataKolom& d, DetailingSettings&) { d.idx_mutu = -1; },
         DetailingRule::ProfileGrade, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DataKolom d = exampleDesign();
        DetailingSettings s;
        k.edit(d, s);
        const std::vector<DetailingCheck> rows = detailingChecks(d, profileFor(d), s);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const DetailingCheck& r) { return r.rule == k.rule; });
        ASSERT_NE(row, rows.end());
        EXPECT_NEAR(row->value, k.value, 1e-6);
        EXPECT_NEAR(row->limit, k.limit, 1e-6);
        EXPECT_EQ(row->ok, k.ok);
    }
}

// Ties and a spiral each bring their own rows; a spiral only round a circle.
TEST(DetailingRules, TheTransverseBarBringsItsOwnRules) {
    auto rules = [](const DataKolom& d, const DetailingSettings& s) {
        std::vector<DetailingRule> out;
        for (const DetailingCheck& r : detailingChecks(d, profileFor(d), s)) out.push_back(r.rule);
        return out;
    };
    auto has = [](const std::vector<DetailingRule>& v, DetailingRule r) {
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    DataKolom d = exampleDesign();
    DetailingSettings s;
    spiralCircle(d, s);
    const std::vector<DetailingRule> wound = rules(d, s);
    for (const DetailingRule r : {DetailingRule::SpiralDiameter, DetailingRule::SpiralRatio,
                                  DetailingRule::SpiralPitchMin, DetailingRule::SpiralPitchMax})
        EXPECT_TRUE(has(wound, r));
    EXPECT_FALSE(has(wound, DetailingRule::TieDiameter));
    // a spiral setting round a square (refused before any run) is read as ties
    d.bentuk = Bentuk::Persegi;
    const std::vector<DetailingRule> square = rules(d, s);
    EXPECT_FALSE(has(square, DetailingRule::SpiralRatio));
    EXPECT_TRUE(has(square, DetailingRule::TieDiameter));
    // over the spiral the cover is measured: 40 + 12 + 19 / 2 = 61.5
    d = exampleDesign();
    spiralCircle(d, s);
    s.spiral = 12;
    d.d1 = 61.4;
    const std::vector<DetailingCheck> rows = detailingChecks(d, profileFor(d), s);
    const auto cover = std::find_if(rows.begin(), rows.end(), [](const DetailingCheck& r) {
        return r.rule == DetailingRule::CoverToTie;
    });
    ASSERT_NE(cover, rows.end());
    EXPECT_DOUBLE_EQ(cover->limit, 61.5);
    EXPECT_FALSE(cover->ok);
}

TEST(DetailingRules, ProfileRulesOnlyWithAProfileAndTheFrameClause) {
    DataKolom d = exampleDesign();
    d.idx_profil = -1;
    for (const DetailingCheck& r : detailingChecks(d, profileFor(d), {})) {
        EXPECT_NE(r.rule, DetailingRule::SteelCore);
        EXPECT_NE(r.rule, DetailingRule::ProfileGap);
        EXPECT_NE(r.rule, DetailingRule::CompositeBarRatio);
        EXPECT_NE(r.rule, DetailingRule::ProfileGrade);
        EXPECT_NE(r.rule, DetailingRule::CompositeConcreteMin);
    }
    d = exampleDesign();
    const std::vector<DetailingCheck> rows = detailingChecks(d, profileFor(d), specialFrame());
    using R = DetailingRule;
    const std::vector<R> table = {
        R::ConcreteStrength,     R::FrameConcrete, R::FrameBarYield,     R::FrameLeastDimension,
        R::TieDiameter,          R::CoverToTie,    R::BarSpacing,        R::BarRatioMin,
        R::BarRatioMax,          R::BarCountMin,   R::ProfileGrade,      R::CompositeConcreteMin,
        R::CompositeConcreteMax, R::SteelCore,     R::CompositeBarRatio, R::ProfileGap};
    ASSERT_EQ(rows.size(), table.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].rule, table[k]) << k;
    EXPECT_EQ(rows[8].clause, "SNI 2847:2019 18.7.4.1");
    EXPECT_EQ(rows.back().clause, "SNI 1729:2020 I2.1e");
}

TEST(DetailingRules, BarPositionsFollowTheLayers) {
    DataKolom square = exampleDesign();  // 12 bars on a 380 mm square: 3 spaces of 126.67
    const std::vector<BarPosition> s = barPositions(square);
    ASSERT_EQ(s.size(), 12u);
    for (const BarPosition& b : s) {
        const bool onFace = std::fabs(b.y - 60) < 1e-9 || std::fabs(b.y - 440) < 1e-9;
        const bool onSide = std::fabs(std::fabs(b.x) - 190) < 1e-9;
        EXPECT_TRUE(onFace || onSide) << b.x << " " << b.y;
    }
    DataKolom circle = square;
    circle.bentuk = Bentuk::Lingkaran;
    circle.nbar = 5;  // odd: one bar at the compression face, at depth d1
    const std::vector<BarPosition> c = barPositions(circle);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_NEAR(c[0].x, 0, 1e-12);
    EXPECT_NEAR(c[0].y, 60, 1e-12);
    for (const BarPosition& b : c) EXPECT_NEAR(std::hypot(b.x, b.y - 250), 190, 1e-9);
}

}  // namespace
}  // namespace kolom
