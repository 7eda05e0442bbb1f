#include "analysis/design_sizes.h"

#include <gtest/gtest.h>

#include <random>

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

// Two searches give the same answer: the same candidates counted, the same
// failures, and every valid or closest candidate with the same bars, profile
// and utilisation on each curve.
void expectSameResult(const DesignSearchResult& a, const DesignSearchResult& b) {
    EXPECT_EQ(a.candidateCount, b.candidateCount);
    EXPECT_EQ(a.failures, b.failures);
    auto same = [](const Candidate& x, const Candidate& y) {
        EXPECT_EQ(x.dbar, y.dbar);
        EXPECT_EQ(x.nbar, y.nbar);
        EXPECT_EQ(x.idx_profil, y.idx_profil);
        EXPECT_EQ(x.failure, y.failure);
        EXPECT_EQ(x.utilisation, y.utilisation);
        EXPECT_EQ(x.governingCase, y.governingCase);
        EXPECT_EQ(x.governingCurve, y.governingCurve);
        ASSERT_EQ(x.onCurves.size(), y.onCurves.size());
        for (std::size_t j = 0; j < x.onCurves.size(); ++j) {
            EXPECT_EQ(x.onCurves[j].utilisation, y.onCurves[j].utilisation);
            EXPECT_EQ(x.onCurves[j].governingCase, y.onCurves[j].governingCase);
        }
    };
    ASSERT_EQ(a.valid.size(), b.valid.size());
    for (std::size_t k = 0; k < a.valid.size(); ++k) same(a.valid[k], b.valid[k]);
    ASSERT_EQ(a.closest.has_value(), b.closest.has_value());
    if (a.closest) same(*a.closest, *b.closest);
}

// 20 biaxial cases of random directions, scaled.
std::vector<BiaxialLoad> randomBiaxialCases(double scale) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> P(-1000, 7000), M(-500, 500);
    std::vector<BiaxialLoad> cases;
    for (int k = 0; k < 20; ++k)
        cases.push_back({scale * P(random), scale * M(random), scale * M(random)});
    return cases;
}

// The sizes that carry nothing are passed over without looking for their
// closest candidate: the answer of a range is the search of its first size
// that carries (and of a range that starts there), or, when none carries,
// the full search of its last size with its closest candidate.
TEST(DesignSizes, ARangeGivesTheSearchOfTheSizeItStopsAt) {
    DataKolom base = exampleDesign();
    base.d1 = 65;
    DesignSearchOptions o;
    o.bars = {16, 19, 22, 25};
    o.profiles = {kNoProfile, 0, 4};
    const std::vector<BiaxialLoad> biaxial = randomBiaxialCases(0.6);
    const std::vector<LoadCase> uniaxial = {{"K1", 4000, 300}, {"K2", 1500, 450}};
    struct Range {
        double from, to;
    };
    for (const Range range : {Range{300, 800}, Range{350, 500}, Range{300, 400}}) {
        SCOPED_TRACE(range.from);
        SCOPED_TRACE(range.to);
        const std::vector<double> sizes = columnSizes(range.from, range.to, 50);
        auto check = [&](const auto& cases) {
            const SizeSearchResult r = searchSizes(base, cases, o, sizes);
            DataKolom at = base;
            at.h = r.h;
            expectSameResult(r.result, searchDesigns(at, cases, o));
            if (r.found) {
                const SizeSearchResult fromThere =
                    searchSizes(base, cases, o, columnSizes(r.h, range.to, 50));
                EXPECT_TRUE(fromThere.found);
                EXPECT_EQ(fromThere.h, r.h);
                expectSameResult(r.result, fromThere.result);
            } else {
                EXPECT_EQ(r.h, sizes.back());
                EXPECT_TRUE(r.result.closest.has_value());
            }
            return r;
        };
        const SizeSearchResult b = check(biaxial);
        const SizeSearchResult u = check(uniaxial);
        if (range.to == 800) {
            EXPECT_TRUE(b.found && u.found && b.h > 300 && u.h > 300);
        }
        if (range.to == 400) {
            EXPECT_FALSE(b.found || u.found);
        }
    }
}

// Without the closest pass a search that finds nothing says so with the
// same counts, and names no candidate.
TEST(DesignSizes, NoClosestPassWhenNotAsked) {
    DataKolom base = exampleDesign();
    base.h = 300;
    DesignSearchOptions o;
    o.bars = {16, 25};
    const std::vector<LoadCase> cases = {{"besar", 9000, 500}};
    const DesignSearchResult full = searchDesigns(base, cases, o);
    ASSERT_TRUE(full.valid.empty());
    ASSERT_TRUE(full.closest.has_value());
    o.findClosest = false;
    const DesignSearchResult quick = searchDesigns(base, cases, o);
    EXPECT_TRUE(quick.valid.empty());
    EXPECT_FALSE(quick.closest.has_value());
    EXPECT_EQ(quick.failures, full.failures);
    EXPECT_EQ(quick.candidateCount, full.candidateCount);
}

}  // namespace
}  // namespace kolom
