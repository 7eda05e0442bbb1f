#include "analysis/utilisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "input/load_cases.h"

namespace kolom {
namespace {

HasilKurva curve(Bentuk shape) {
    DataKolom d = exampleDesign();
    d.bentuk = shape;
    return Hitung(d, profileFor(d));
}

class Utilisation : public ::testing::TestWithParam<Bentuk> {};

TEST_P(Utilisation, PointsOnAndAroundTheDesignCurve) {
    const HasilKurva r = curve(GetParam());
    const auto& c = r.TitikKurvaReduksi;
    const std::size_t balanced = 5;  // row 6 of 11
    // on a listed point, half way to it and twice as far
    EXPECT_NEAR(utilisation(r, c[balanced].phiPn, c[balanced].phiMn), 1, 1e-9);
    EXPECT_NEAR(utilisation(r, c[balanced].phiPn / 2, c[balanced].phiMn / 2), 0.5, 1e-9);
    EXPECT_NEAR(utilisation(r, 2 * c[balanced].phiPn, 2 * c[balanced].phiMn), 2, 1e-9);
    // Halfway along a chord the curve of the section lies beyond it: the
    // chord is no longer the capacity, the curve is, and it is larger.
    EXPECT_LT(utilisation(r, (c[3].phiPn + c[4].phiPn) / 2, (c[3].phiMn + c[4].phiMn) / 2),
              1 - 1e-4);
    // on the plateau at phi PnMax
    EXPECT_NEAR(utilisation(r, c[1].phiPn, c[1].phiMn / 2), 1, 1e-9);
    // on the load axis, compression and tension
    EXPECT_NEAR(utilisation(r, c[1].phiPn / 4, 0), 0.25, 1e-12);
    EXPECT_NEAR(utilisation(r, c.back().phiPn / 2, 0), 0.5, 1e-12);
    // below the moment axis, halfway along the chord from pure bending to full
    // tension: the curve bulges out by several per cent there
    const std::size_t last = c.size() - 1;
    EXPECT_LT(utilisation(r, (c[last - 1].phiPn + c[last].phiPn) / 2,
                          (c[last - 1].phiMn + c[last].phiMn) / 2),
              0.97);
    // beyond the squash load: more than 1
    EXPECT_GT(utilisation(r, r.TitikKurva[0].Pn, 0), 1);
    EXPECT_EQ(utilisation(r, 0, 0), 0);
    // a negative moment is mirrored
    EXPECT_EQ(utilisation(r, 1500, -150), utilisation(r, 1500, 150));
    EXPECT_LT(utilisation(r, 1500, 150), 1);
}

INSTANTIATE_TEST_SUITE_P(SquareAndCircle, Utilisation,
                         ::testing::Values(Bentuk::Persegi, Bentuk::Lingkaran));

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

TEST(Utilisation, ARayThatMeetsNoOutlineIsInfiniteNeverZero) {
    // Reduction factors of 0 collapse the design curve to the origin: a curve
    // made by hand from such rows, with no section behind it, is read along
    // its outline.
    HasilKurva r = curve(Bentuk::Persegi);
    for (BarisTitikKurvaReduksi& row : r.TitikKurvaReduksi) row = {0, 0, 0};
    r.outline = designOutline(r.TitikKurvaReduksi);
    r.continuous = nullptr;
    for (const auto& [Pu, Mu] : {std::pair{1500.0, 150.0}, std::pair{0.0, 1.0},
                                 std::pair{-10.0, 5.0}, std::pair{10.0, 0.0}}) {
        EXPECT_EQ(utilisation(r, Pu, Mu), std::numeric_limits<double>::infinity())
            << Pu << " " << Mu;
    }
}

// Loads at the limits of the doubles: a denormal is the origin (its ray
// would overflow 1 / s into an infinite utilisation), a component below 1e-9
// is zero beside the other, and a load beyond 1e9 kN or kN-m, or not a
// number, has no capacity.
TEST(Utilisation, LoadsAtTheEdgesOfTheDoubles) {
    const HasilKurva r = curve(Bentuk::Persegi);
    const double top = r.TitikKurvaReduksi[1].phiPn;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Pu, Mu, expected;
    };
    for (const Case& c :
         {Case{1e-310, 1e-310, 0}, Case{-1e-310, 0, 0}, Case{0, -5e-324, 0}, Case{9e-10, -9e-10, 0},
          Case{top / 2, 1e-300, 0.5}, Case{1e307, 10, inf}, Case{10, -1e307, inf},
          Case{1.5e9, 0, inf}, Case{std::nan(""), 10, inf}}) {
        EXPECT_EQ(utilisation(r, c.Pu, c.Mu), c.expected) << c.Pu << " " << c.Mu;
    }
}

TEST(CheckLoadCases, VerdictsAgainstTheExampleCurve) {
    const HasilKurva r = curve(Bentuk::Persegi);
    const auto checked =
        checkLoadCases(r, {{"in", 1500, 150, 1}, {"out", 9000, 100, 2}, {"zero", 0, 0, 3}});
    ASSERT_EQ(checked.size(), 3u);
    EXPECT_TRUE(checked[0].ok());
    EXPECT_EQ(checked[0].utilisation, utilisation(r, 1500, 150));
    EXPECT_FALSE(checked[1].ok());
    EXPECT_EQ(checked[2].utilisation, 0);
    EXPECT_EQ(checked[1].load.name, "out");
    EXPECT_EQ(checked[2].load.number, 3u);
}

// The window keeps its cases and checks a copy of them after every
// computation: the checked cases share the names read, never copy them.
TEST(CheckLoadCases, TheCheckedCasesShareTheNamesRead) {
    const HasilKurva r = curve(Bentuk::Persegi);
    const LoadCaseFile file = parseLoadCases(
        "name,Pu,Mu\nKombinasi 1: 1.2D + 1.6L with a name longer than a string holds,1500,150\n"
        "K2,9000,100\n");
    ASSERT_EQ(file.cases.size(), 2u);
    const auto checked = checkLoadCases(r, file.cases);
    ASSERT_EQ(checked.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(checked[k].load.name, file.cases[k].name);
        EXPECT_EQ(checked[k].load.name.data(), file.cases[k].name.data()) << k;
    }
}

TEST(CasesToMark, TheHighestUpToTheLimitInTheirOrder) {
    std::vector<CheckedCase> checked;
    for (const double u : {0.5, 2.0, 0.1, 0.9, 2.0, 0.3}) checked.push_back({LoadCase{}, u});
    EXPECT_EQ(casesToMark(checked, 3), (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_EQ(casesToMark(checked, 1), (std::vector<std::size_t>{1}));  // the governing one
    EXPECT_EQ(casesToMark(checked, 10).size(), 6u);
    checked[2].utilisation = std::numeric_limits<double>::infinity();
    EXPECT_EQ(casesToMark(checked, 1), (std::vector<std::size_t>{2}));
}

}  // namespace
}  // namespace kolom
