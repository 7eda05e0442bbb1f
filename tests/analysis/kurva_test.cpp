#include "analysis/kurva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "translation/translate.h"

namespace kolom {
namespace {

// Looks the profile values up from the design itself, so a changed profile or grade index counts
// if it is set before this call. Tests with profile values of their own call Hitung directly.
HasilKurva compute(const DataKolom& d) { return Hitung(d, profileFor(d)); }

TEST(Hitung, WorkedExampleTotalsAndKeyRows) {
    const HasilKurva r = compute(exampleDesign());
    const SectionTotals& t = r.totals;
    // The ratios are percentages of the gross area: 12 bars of 19 mm are 3402.3 mm2, and 3402.3 /
    // 250000 = 1.361 %.
    EXPECT_NEAR(t.rho_tul, 1.361, 1e-3);
    EXPECT_NEAR(t.rho_profil, 4.68, 1e-3);
    EXPECT_NEAR(t.rho_total, 6.041, 1e-3);
    ASSERT_EQ(t.n_titik, 11);
    // Five fixed rows and three extra points in each of the two zones: 5 + 2 x 3 = 11. Asserted,
    // because the indexes below would read past the end of a shorter table.
    ASSERT_EQ(r.TitikKurva.size(), 11u);
    EXPECT_NEAR(r.TitikKurva[0].Pn, 10158.83, 0.01);
    EXPECT_NEAR(r.TitikKurva[5].Pn, 2964.13, 0.01);
    EXPECT_NEAR(r.TitikKurva[5].Mn, 919.1504, 1e-4);
    EXPECT_NEAR(r.TitikKurva[10].Pn, -4168.94, 0.01);
    EXPECT_EQ(r.TitikKurva[10].Mn, 0);
    // Compared exactly: the row holds the cut load 0.8 x 10158.83 = 8127.06 kN itself, without the
    // small residual a search leaves.
    EXPECT_EQ(r.TitikKurva[1].Pn, r.TitikKurva[0].Pn * 0.8);
    EXPECT_NEAR(r.TitikKurvaReduksi[10].phiPn, -3335.1504, 1e-3);
    // The balanced load, 2964 kN, is above the limit load 0.1 x 30 MPa x 250000 mm2 = 750 kN, so
    // the column factor applies unchanged. Full tension takes the beam factor: 0.8 x -4168.94 =
    // -3335.15 kN.
    EXPECT_EQ(r.TitikKurvaReduksi[5].phi, 0.65);
    EXPECT_EQ(r.TitikKurvaReduksi[10].phi, 0.8);
    // the loads fall from the squash load to full tension
    for (std::size_t k = 1; k < r.TitikKurva.size(); ++k) {
        EXPECT_LT(r.TitikKurva[k].Pn, r.TitikKurva[k - 1].Pn) << k;
    }
}

TEST(Hitung, SquashLoadDeductsBarsAndProfile) {
    DataKolom d = exampleDesign();
    d.h = 400;
    d.nbar = 8;
    d.dbar = 16;
    d.fc = 25;
    // Two flanges of 100 x 10 and a web of (320 - 2 x 10) x 10 make 2000 + 3000 mm2; the last
    // value is the yield stress in MPa.
    const ProfileValues p{320, 100, 10, 10, 240};  // an area of 5000 mm2
    const HasilKurva r = Hitung(d, p);
    EXPECT_NEAR(r.totals.Aprop, 5000, 1e-9);
    EXPECT_EQ(r.totals.Ag, 160000);
    EXPECT_NEAR(r.totals.As_tot, 1608.495, 1e-3);
    EXPECT_NEAR(r.totals.rho_tul, 1.005, 1e-3);
    EXPECT_NEAR(r.totals.rho_profil, 3.125, 1e-12);
    EXPECT_NEAR(r.totals.rho_total, 4.130, 1e-3);
    // Concrete counts net of all steel: 0.85 x 25 x (160000 - 1608.5 - 5000) = 3259569 N, plus
    // 1608.5 x 400 = 643398 N for the bars and 5000 x 240 = 1200000 N for the profile.
    EXPECT_NEAR(r.totals.Pn0, 5102967.6, 0.1);
    EXPECT_NEAR(r.totals.PnMax, 4082374.1, 0.1);
    d.bentuk = Bentuk::Lingkaran;
    d.sumbu = Sumbu::Lemah;  // the strips change, the totals do not
    const HasilKurva c = Hitung(d, p);
    // The same h is now a diameter, so the area is pi/4 x 400^2. The steel stays as it was, which
    // lifts the bar ratio from 1.005 to 1.28 %.
    EXPECT_NEAR(c.totals.Ag, 125663.706, 1e-3);
    EXPECT_NEAR(c.totals.rho_tul, 1.28, 1e-3);
    EXPECT_NEAR(c.totals.Aprop, 5000, 1e-9);
}

// The labels the curve table prints, row by row.
std::vector<std::string> labels(const HasilKurva& r) {
    std::vector<std::string> out;
    for (const BarisTitikKurva& k : r.TitikKurva) out.push_back(k.Keterangan);
    return out;
}

TEST(Hitung, PointsAndTheirOrder) {
    DataKolom d = exampleDesign();
    // Both zones may be empty; the fixed rows then follow each other directly.
    d.n_tambahan = 0;
    const HasilKurva none = compute(d);
    EXPECT_EQ(labels(none), (std::vector<std::string>{"Pn0", "PnMax dan Mn e-min", "Kondisi Balans",
                                                      "Balok Murni", "Full tarik"}));
    d.n_tambahan = 2;
    const HasilKurva two = compute(d);
    EXPECT_EQ(labels(two),
              (std::vector<std::string>{"Pn0", "PnMax dan Mn e-min", "--", "--", "Kondisi Balans",
                                        "++", "++", "Balok Murni", "Full tarik"}));
    std::vector<PointKind> kinds;
    for (const BarisTitikKurva& k : two.TitikKurva) kinds.push_back(k.kind);
    using K = PointKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Pn0, K::PnMax, K::Tekan, K::Tekan, K::Balans, K::Tarik,
                                     K::Tarik, K::BalokMurni, K::FullTarik}));
    // The analysis runs in another order than the table: the balanced point, number 5, comes
    // second because the loads of the extra points on both sides are divided from its load. Rows 1
    // and 9 are absent, as squash and full tension need no neutral axis.
    std::vector<int> order;
    for (const AnalysedPoint& p : two.points) order.push_back(p.number);
    EXPECT_EQ(order, (std::vector<int>{2, 5, 3, 4, 6, 7, 8}));
    EXPECT_EQ(two.TitikKurva[7].Pn, 0);
    // the balanced row is row 3 + n, the top cut row 2, in both tables
    EXPECT_EQ(none.balancedIndex(), 2u);
    EXPECT_EQ(two.balancedIndex(), 4u);
    EXPECT_EQ(two.topIndex(), 1u);
    // Addresses are compared to show that the accessors return references into the table, not
    // copies; such a reference is valid no longer than the result it came from.
    EXPECT_EQ(&two.balanced(), &two.TitikKurva[4]);
    EXPECT_EQ(&two.top(), &two.TitikKurva[1]);
}

// The worked example's nominal curve (three extra points a zone): the loads
// step evenly from PnMax 8,127.1 kN to the balanced 2,964.1 kN and on to 0.
TEST(Hitung, ExtraPointLoadsOfTheWorkedExample) {
    const HasilKurva r = compute(exampleDesign());
    // Three points cut a zone into four equal steps: (8127.1 - 2964.1) / 4 = 1290.7 kN above the
    // balance and 2964.1 / 4 = 741.0 kN below it.
    const double expected[] = {10158.8, 8127.1, 6836.3, 5545.6, 4254.9, 2964.1,
                               2223.1,  1482.1, 741.0,  0.0,    -4168.9};
    ASSERT_EQ(r.TitikKurva.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_NEAR(r.TitikKurva[k].Pn, expected[k], 0.05) << "point " << k + 1;
    }
    EXPECT_NEAR(r.balanced().Pn, 2964.1, 0.05);
    EXPECT_NEAR(r.top().Pn, 8127.1, 0.05);
}

TEST(ReductionFactor, FromColumnToBeamBelowTheLimit) {
    EXPECT_EQ(reductionFactor(5000, 400, 0.65, 0.8), 0.65);
    EXPECT_EQ(reductionFactor(400, 400, 0.65, 0.8), 0.65);
    EXPECT_NEAR(reductionFactor(200, 400, 0.65, 0.8), 0.725, 1e-15);
    EXPECT_EQ(reductionFactor(0, 400, 0.65, 0.8), 0.8);
    EXPECT_EQ(reductionFactor(-3000, 400, 0.65, 0.8), 0.8);
    // A limit in tension (the balanced load): phi_kolom down to it, that load
    // included, and phi_balok below, also at zero load.
    EXPECT_EQ(reductionFactor(0, -160, 0.65, 0.8), 0.65);
    EXPECT_EQ(reductionFactor(-160, -160, 0.65, 0.8), 0.65);
    EXPECT_EQ(reductionFactor(std::nextafter(-160.0, -200.0), -160, 0.65, 0.8), 0.8);
    EXPECT_EQ(reductionFactor(-1000, -160, 0.65, 0.8), 0.8);
}

// The rows in decreasing load: the compression zone's points from PnMax to
// Pnb, the tension zone's from Pnb to zero, or, with Pnb in tension, from Pnb
// to the least load with pure bending among the compression zone's points.
TEST(CurvePlaces, ZonesAroundTheBalancedLoad) {
    using K = PointKind;
    struct Case {
        CurveLoads loads;
        int n;
        std::vector<CurvePlace> expected;
    };
    const CurveLoads compression{1000, 800, 200, -600, -600};
    const CurveLoads tension{1000, 800, -100, -700, -700.5};
    // clang-format off
    const std::vector<Case> cases = {
        {compression, 0, {{K::Pn0, 1000}, {K::PnMax, 800}, {K::Balans, 200}, {K::BalokMurni, 0},
                          {K::FullTarik, -600}}},
        {compression, 2, {{K::Pn0, 1000}, {K::PnMax, 800}, {K::Tekan, 600}, {K::Tekan, 400},
                          {K::Balans, 200}, {K::Tarik, 200 - 200.0 / 3},
                          {K::Tarik, 200 - 400.0 / 3}, {K::BalokMurni, 0}, {K::FullTarik, -600}}},
        {tension, 0, {{K::Pn0, 1000}, {K::PnMax, 800}, {K::BalokMurni, 0}, {K::Balans, -100},
                      {K::FullTarik, -700.5}}},
        // steps of 300 from 800 to -100, of 200 from -100 to -700
        {tension, 2, {{K::Pn0, 1000}, {K::PnMax, 800}, {K::Tekan, 500}, {K::Tekan, 200},
                      {K::BalokMurni, 0}, {K::Balans, -100}, {K::Tarik, -300}, {K::Tarik, -500},
                      {K::FullTarik, -700.5}}},
        {{1000, 800, -400, -700, -700}, 2, {{K::Pn0, 1000}, {K::PnMax, 800}, {K::Tekan, 400},
                                            {K::Tekan, 0}, {K::BalokMurni, 0}, {K::Balans, -400},
                                            {K::Tarik, -500}, {K::Tarik, -600},
                                            {K::FullTarik, -700}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("Pnb " + std::to_string(c.loads.Pnb) + " n " + std::to_string(c.n));
        const std::vector<CurvePlace> places = curvePlaces(c.loads, c.n);
        ASSERT_EQ(places.size(), c.expected.size());
        for (std::size_t k = 0; k < places.size(); ++k) {
            EXPECT_EQ(places[k].kind, c.expected[k].kind) << k;
            EXPECT_NEAR(places[k].load, c.expected[k].load, 1e-9) << k;
        }
    }
}

TEST(Hitung, LimitLoadIsTheSmallerOfTenthSquashAndBalanced) {
    DataKolom d = exampleDesign();
    d.h = 400;
    d.fc = 25;
    const HasilKurva r = compute(d);
    // Asserted first so that the next check exercises the 0.1 fc Ag term; with a smaller balanced
    // load the minimum would be Pnb instead.
    ASSERT_GT(r.totals.Pnb, 400000);
    EXPECT_NEAR(r.totals.Pn_batas, 400000, 1e-6);  // 0.1 x 25 MPa x 160000 mm2, in N
    // heavy tension steel puts the balanced load below 0.1 fc Ag = 400 kN
    d.d1 = 50;
    d.nbar = 28;
    d.dbar = 40;
    d.fy = 500;
    d.idx_profil = -1;
    const HasilKurva heavy = compute(d);
    ASSERT_LT(heavy.totals.Pnb, 400000);
    EXPECT_EQ(heavy.totals.Pn_batas, heavy.totals.Pnb);
}

TEST(Hitung, UnchosenProfileGivesAPlainConcreteColumn) {
    DataKolom d = exampleDesign();
    d.idx_profil = -1;
    d.idx_mutu = -1;
    const HasilKurva r = compute(d);
    EXPECT_EQ(r.totals.Aprop, 0);
    // Bars alone pull at full tension: their area times fy = 400 MPa, over 1000 for kN. Any share
    // left from a profile would show in this load.
    EXPECT_NEAR(r.TitikKurva.back().Pn, -r.totals.As_tot * 400 / 1000, 1e-9);
}

TEST(DesignRefusal, NamesTheFieldAndValue) {
    struct Case {
        void (*change)(DataKolom&);
        std::string mentions;
    };
    const Case cases[] = {
        {[](DataKolom& d) { d.h = 0; }, "h - kolom (mm) = 0"},
        {[](DataKolom& d) { d.h = -5; }, "h - kolom (mm) = -5"},
        {[](DataKolom& d) { d.dbar = 0; }, "Dia. Tul. (mm) = 0"},
        {[](DataKolom& d) { d.fc = 0; }, "fc (MPa) = 0"},
        {[](DataKolom& d) { d.fy = -1; }, "fy (MPa) = -1"},
        {[](DataKolom& d) { d.d1 = -1; }, "d1 (mm) = -1"},
        {[](DataKolom& d) { d.d1 = 250; }, "tidak ada ruang untuk tulangan"},
        {[](DataKolom& d) { d.nbar = 6; }, "Jumlah tulangan harus kelipatan 4 (Jumlah Tul. = 6"},
        {[](DataKolom& d) { d.nbar = 0; }, "Jumlah Tul. = 0"},
        {[](DataKolom& d) { d.nbar = 400; }, "Jumlah Tul. = 400"},
        {[](DataKolom& d) { d.nbar = 12.5; }, "Jumlah Tul. = 12,5"},
        {[](DataKolom& d) {
             d.bentuk = Bentuk::Lingkaran;
             d.nbar = 201;
         },
         "Jumlah Tul. = 201"},
        {[](DataKolom& d) {
             d.bentuk = Bentuk::Lingkaran;
             d.nbar = 2.5;
         },
         "Jumlah Tul. = 2,5"},
        {[](DataKolom& d) { d.n_tambahan = 23; }, "Titik tambahan = 23"},
        {[](DataKolom& d) { d.n_tambahan = 2.5; }, "Titik tambahan = 2,5"},
        {[](DataKolom& d) { d.n_tambahan = -1; }, "Titik tambahan = -1"},
        {[](DataKolom& d) { d.Mu = 1e308 * 10; },
         "Plot Beban Luar (Mu) = Infinity bukan bilangan terhingga"},
        {[](DataKolom& d) {
             d.h = 1e-200;
             d.d1 = 0;
         },
         "terlalu kecil atau terlalu besar untuk dihitung"},
        {[](DataKolom& d) { d.h = 1e200; }, "terlalu kecil atau terlalu besar untuk dihitung"},
    };
    for (const Case& c : cases) {
        DataKolom d = exampleDesign();
        c.change(d);
        const auto refusal = designRefusal(d, profileFor(d));
        ASSERT_TRUE(refusal.has_value()) << c.mentions;
        const std::string why = translated(*refusal);
        EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
        EXPECT_THROW(compute(d), Refused);
    }
    DataKolom circle = exampleDesign();
    circle.bentuk = Bentuk::Lingkaran;
    circle.nbar = 3;  // few bars, but computable
    EXPECT_FALSE(designRefusal(circle, profileFor(circle)));
    circle.nbar = 396;
    EXPECT_TRUE(designRefusal(circle, profileFor(circle)));
    DataKolom square = exampleDesign();
    square.nbar = 396;
    EXPECT_FALSE(designRefusal(square, profileFor(square)));
}

TEST(Hitung, ResultsThatOverflowAreRefusedNotPrinted) {
    // A computable design far beyond any column: the searches converge, but
    // the circular block's h^3 overflows and the centroid becomes infinite.
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    // h^2 = 1e220 still fits a double, and fc = 1e-220 brings the block force back to the order of
    // 1 N; h^3 = 1e330 does not fit.
    d.h = 1e110;
    d.dbar = 0.001;
    d.fc = 1e-220;
    d.idx_profil = -1;
    d.idx_mutu = -1;
    ASSERT_FALSE(designRefusal(d, profileFor(d)));
    // Caught by hand because the message matters: it must name point 2, the first one analysed.
    // FAIL covers a run that throws nothing.
    try {
        compute(d);
        FAIL() << "expected a refusal";
    } catch (const Refused& e) {
        EXPECT_NE(std::string(e.what()).find("titik 2 = -Infinity"), std::string::npos) << e.what();
    }
}

TEST(Hitung, PointThatCannotConvergeIsRefusedWithItsNumber) {
    // Bars of 5000 MPa: the squash load counts their full yield stress, but at
    // a depth of 3 h their strain gives at most 600 MPa, so no depth carries PnMax.
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.fy = 5000;
    d.nbar = 40;
    // The bars total 32170 mm2: about 161 MN at 5000 MPa in the squash load, but at most 19.3 MN
    // at 600 MPa.
    d.dbar = 32;
    try {
        compute(d);
        FAIL() << "expected a refusal";
    } catch (const Refused& e) {
        // The space after the number keeps points 20 to 29 from matching.
        EXPECT_NE(std::string(e.what()).find("titik 2 "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("tidak konvergen"), std::string::npos);
    }
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// Every analysed point in equilibrium, summed again from its layer forces:
// the load P = Cc - sum of the layer forces (tension positive), and the
// moment about the section centre (h / 2 below the compression face) of the
// block and every layer equals the row's Mn.
struct EquilibriumCase {
    Bentuk bentuk;
    Sumbu sumbu;
    int n_tambahan;
};

class Equilibrium : public ::testing::TestWithParam<EquilibriumCase> {};

TEST_P(Equilibrium, EveryPointCarriesItsLoadAndMoment) {
    const EquilibriumCase c = GetParam();
    DataKolom d = exampleDesign();
    d.bentuk = c.bentuk;
    d.sumbu = c.sumbu;
    d.n_tambahan = c.n_tambahan;
    const HasilKurva r = Hitung(d, profileFor(d));
    // The top cut, the balanced point and pure bending, plus n points in each zone.
    ASSERT_EQ(r.points.size(), static_cast<std::size_t>(3 + 2 * c.n_tambahan));
    const double centre = d.h / 2;
    for (const AnalysedPoint& p : r.points) {
        const SectionState& s = p.state;
        double P = s.Cc;
        // Moments are positive when compression acts above the centre. A tension layer below it
        // has a negative lever and is subtracted, so it adds to the moment as well.
        double M = s.Cc * (centre - s.y0);
        for (const auto* layers : {&s.bars, &s.strips}) {
            for (const LayerState& l : *layers) {
                P -= l.gaya;
                M -= l.gaya * (centre - l.y);
            }
        }
        // Point numbers count table rows from 1.
        const BarisTitikKurva& row = r.TitikKurva[static_cast<std::size_t>(p.number - 1)];
        EXPECT_NEAR(P, p.Pn, 1e-3) << "point " << p.number;
        EXPECT_NEAR(P / 1000, row.Pn, 1e-6) << "point " << p.number;
        // the searched points move the moment with the target load, within
        // the search's 0.0001 N times the lever h / 2
        EXPECT_NEAR(M / 1e6, row.Mn, 1e-6 * std::fabs(row.Mn) + 1e-6) << "point " << p.number;
    }
}

// Two shapes, two axes and four counts give 16 cases; n = 0 covers the empty zones.
std::vector<EquilibriumCase> equilibriumCases() {
    std::vector<EquilibriumCase> cases;
    for (const Bentuk b : {Bentuk::Persegi, Bentuk::Lingkaran}) {
        for (const Sumbu s : {Sumbu::Kuat, Sumbu::Lemah}) {
            for (const int n : {0, 1, 3, 7}) cases.push_back({b, s, n});
        }
    }
    return cases;
}

// GoogleTest needs unique names of letters, digits or underscores, so the name is built from all
// three parameters, such as SquareStrongExtra0.
INSTANTIATE_TEST_SUITE_P(ShapeAxisExtraPoints, Equilibrium, ::testing::ValuesIn(equilibriumCases()),
                         [](const auto& test) {
                             const EquilibriumCase& c = test.param;
                             return std::string(c.bentuk == Bentuk::Persegi ? "Square" : "Circle") +
                                    (c.sumbu == Sumbu::Kuat ? "Strong" : "Weak") + "Extra" +
                                    std::to_string(c.n_tambahan);
                         });

}  // namespace
}  // namespace kolom
