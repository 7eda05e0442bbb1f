#include "analysis/design_sizes.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(DesignSizes, ColumnSizes) {
    struct Case {
        double from, to, step;
        std::vector<double> sizes;
    };
    const Case cases[] = {
        {400, 800, 50, {400, 450, 500, 550, 600, 650, 700, 750, 800}},
        {400, 420, 15, {400, 415}},
        {300.5, 300.5, 1, {300.5}},
        {0.1, 0.3, 0.1, {0.1, 0.2, 0.30000000000000004}},  // counted: the third step lands on 0.3
        {500, 400, 50, {}},
        {400, 800, 0, {}},
        {0, 800, 50, {}},
        {1, 2000, 1, {}},  // more than 1000 sizes
    };
    for (const Case& k : cases) EXPECT_EQ(columnSizes(k.from, k.to, k.step), k.sizes) << k.from;
}

// The example's loads need more than a 300 mm square can give: 3000 kN needs
// at least 3000 / (0.65 x 0.8) = 5769 kN of Po, and a 300 square of fc 30 with
// 8 % of fy 400 steel has 25.5 x 82800 + 400 x 7200 = 4991 kN.
TEST(DesignSizes, TheSmallestSizeThatCarriesComesFirst) {
    DataKolom base = exampleDesign();  // d1 = 60
    const std::vector<LoadCase> cases = {{"K1", 3000, 300}, {"K2", 1500, 450}};
    DesignSearchOptions o;
    o.profiles = {kNoProfile};
    const SizeSearchResult r = searchSizes(base, cases, o, columnSizes(300, 700, 100));
    ASSERT_TRUE(r.found);
    EXPECT_GT(r.h, 300);
    EXPECT_LE(r.h, 700);
    // the size below it has no design, the chosen one its own search's best
    DataKolom smaller = base;
    smaller.h = r.h - 100;
    EXPECT_TRUE(searchDesigns(smaller, cases, o).valid.empty());
    DataKolom chosen = base;
    chosen.h = r.h;
    const DesignSearchResult direct = searchDesigns(chosen, cases, o);
    ASSERT_FALSE(direct.valid.empty());
    EXPECT_EQ(direct.valid.front().nbar, r.result.valid.front().nbar);
    EXPECT_EQ(direct.valid.front().dbar, r.result.valid.front().dbar);
    // nothing carries: the largest size tried, not found
    const SizeSearchResult none = searchSizes(base, {{"besar", 50000, 5000}}, o, {400, 500});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.h, 500);
}

}  // namespace
}  // namespace kolom
