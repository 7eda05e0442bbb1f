#include "analysis/curve_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <variant>

#include "model/tabel_profil.h"

namespace kolom {
namespace {

TEST(CurveList, TheStandardCurveFirstAndNoneTwice) {
    using B = CurveBasis;
    EXPECT_EQ(orderedBases({}), (std::vector<B>{B::Standard}));
    EXPECT_EQ(orderedBases({B::Exact}), (std::vector<B>{B::Standard, B::Exact}));
    EXPECT_EQ(orderedBases({B::Exact, B::Standard, B::Exact}),
              (std::vector<B>{B::Standard, B::Exact}));
    EXPECT_EQ(basisInfo(B::Standard).csvKey, "");
    EXPECT_EQ(basisInfo(B::Exact).csvKey, "exact");
    EXPECT_EQ(orderedBases({B::Sni2847, B::Exact}),
              (std::vector<B>{B::Standard, B::Exact, B::Sni2847}));
    EXPECT_EQ(basisInfo(B::Sni2847).csvKey, "sni2847-2019");
}

TEST(CurveList, ACaseIsOkOnlyWithinEveryCurve) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> u;
        bool ok;
        double worst;
    } cases[] = {
        {{0.5, 1}, true, 1},      {{1, 1.0000001}, false, 1.0000001},
        {{1.2, 0.3}, false, 1.2},  // the first curve alone fails
        {{0.3, inf}, false, inf}, {{nan, 0.2}, false, nan},
        {{0.2, nan}, false, nan}, {{}, false, 0},  // no curve carries nothing
    };
    for (const auto& c : cases) {
        const CaseOnCurves k{{"K", 0, 0}, c.u};
        EXPECT_EQ(k.ok(), c.ok) << ::testing::PrintToString(c.u);
        if (std::isnan(c.worst)) {
            EXPECT_TRUE(std::isnan(k.worst()));
        } else {
            EXPECT_EQ(k.worst(), c.worst);
        }
    }
}

TEST(CurveList, EveryCaseOnEveryCurveInTheListsOrder) {
    const DataKolom d = exampleDesign();
    const CurveList curves =
        computeCurves(d, profileFor(d), {CurveBasis::Standard, CurveBasis::Exact});
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_NE(findCurve(curves, CurveBasis::Exact), nullptr);
    // On the plateau (Pu below phiPn of PnMax, Mu = 0) the utilisation is
    // Pu / phiPn of point 2 of each curve.
    const double standard = std::get<HasilKurva>(curves[0].curve).TitikKurvaReduksi[1].phiPn;
    const double exact = std::get<HasilKurva>(curves[1].curve).TitikKurvaReduksi[1].phiPn;
    const std::vector<CaseOnCurves> checked = checkOnCurves(curves, {{"axial", 2000, 0}});
    ASSERT_EQ(checked.size(), 1u);
    ASSERT_EQ(checked[0].utilisation.size(), 2u);
    EXPECT_NEAR(checked[0].utilisation[0], 2000 / standard, 1e-12);
    EXPECT_NEAR(checked[0].utilisation[1], 2000 / exact, 1e-12);
    EXPECT_EQ(worstOfCurves(checked)[0].utilisation, checked[0].worst());
}

// The code's curve is one more entry of the list: on the load axis its
// utilisation is Pu over phi Pn,max = 0.75 x 0.85 Po of a spiral column
// (above the standard basis's 0.65 x 0.80 of its squash load), so a case between the
// two tops fails on the standard curve alone and is not OK.
TEST(CurveList, TheCodesCurveIsCheckedAtItsTopCut) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    const CurveList curves = computeCurves(d, profileFor(d), orderedBases({CurveBasis::Sni2847}),
                                           BasisSettings{Transverse::Spiral});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(findCurve(curves, CurveBasis::Sni2847), nullptr);  // not a standard-form curve
    const BasisCurve* code = findBasisCurve(curves, CurveBasis::Sni2847);
    ASSERT_NE(code, nullptr);
    const double top = 0.75 * 0.85 * code->Po;
    const double standardTop = std::get<HasilKurva>(curves[0].curve).TitikKurvaReduksi[1].phiPn;
    ASSERT_GT(top, standardTop);
    const double Pu = (top + standardTop) / 2;
    const std::vector<CaseOnCurves> checked =
        checkOnCurves(curves, {{"axial", 1000, 0}, {"between", Pu, 0}});
    EXPECT_NEAR(checked[0].utilisation[1], 1000 / top, 1e-9);
    EXPECT_NEAR(checked[1].utilisation[1], Pu / top, 1e-9);
    EXPECT_GT(checked[1].utilisation[0], 1);
    EXPECT_LT(checked[1].utilisation[1], 1);
    EXPECT_TRUE(checked[0].ok());
    EXPECT_FALSE(checked[1].ok());
}

// Several cases on two curves: each keeps its name, number and loads, and
// has its own utilisation on each curve (on the plateau Pu / phiPn of point
// 2 of that curve; the origin 0), by index and by iteration alike.
TEST(CurveList, EachCaseKeepsItsLoadAndItsOwnUtilisations) {
    const DataKolom d = exampleDesign();
    const CurveList curves =
        computeCurves(d, profileFor(d), {CurveBasis::Standard, CurveBasis::Exact});
    ASSERT_EQ(curves.size(), 2u);
    const double phiPn[] = {std::get<HasilKurva>(curves[0].curve).TitikKurvaReduksi[1].phiPn,
                            std::get<HasilKurva>(curves[1].curve).TitikKurvaReduksi[1].phiPn};
    const struct {
        const char* name;
        double Pu;
    } loads[] = {{"P500", 500},
                 {"origin", 0},
                 {"P1500, a name longer than a string holds", 1500},
                 {"P2000", 2000},
                 {"", 1000}};
    std::vector<LoadCase> cases;
    for (const auto& l : loads) cases.push_back({l.name, l.Pu, 0, cases.size() + 11});
    const CasesOnCurves checked = checkOnCurves(curves, cases);
    ASSERT_EQ(checked.size(), std::size(loads));
    ASSERT_EQ(checked.curveCount(), 2u);
    std::size_t k = 0;
    for (const CaseOnCurves& c : checked) {
        SCOPED_TRACE(k);
        const CaseOnCurves byIndex = checked[k];
        for (const CaseOnCurves& each : {c, byIndex}) {
            EXPECT_EQ(each.load.name, loads[k].name);
            EXPECT_EQ(each.load.Pu, loads[k].Pu);
            EXPECT_EQ(each.load.number, k + 11);
            ASSERT_EQ(each.utilisation.size(), 2u);
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_NEAR(each.utilisation[i], loads[k].Pu / phiPn[i], 1e-12) << i;
            EXPECT_EQ(each.worst(), std::max(each.utilisation[0], each.utilisation[1]));
        }
        EXPECT_EQ(worstOfCurves(checked)[k].utilisation, c.worst());
        ++k;
    }
    EXPECT_EQ(k, std::size(loads));
    // the cases stay where they were read, with their names: no second copy
    std::vector<LoadCase> moved = cases;
    const LoadCase* where = moved.data();
    const char* name = moved[2].name.data();
    const CasesOnCurves kept = checkOnCurves(curves, std::move(moved));
    EXPECT_EQ(kept.cases().data(), where);
    EXPECT_EQ(kept.load(2).name.data(), name);
    EXPECT_EQ(kept[2].load.name.data(), name);
    // one curve: one utilisation a case, each the case's own
    const CasesOnCurves standard = checkOnCurves({curves[0]}, cases);
    ASSERT_EQ(standard.size(), std::size(loads));
    for (std::size_t j = 0; j < standard.size(); ++j) {
        ASSERT_EQ(standard[j].utilisation.size(), 1u);
        EXPECT_NEAR(standard[j].utilisation[0], loads[j].Pu / phiPn[0], 1e-12) << j;
    }
}

TEST(CurveList, CasesGivenWithTheirUtilisationsAreKeptAsGiven) {
    const CasesOnCurves given = {{{"a", 1, 2, 1}, {0.5, 0.7}}, {{"b", 3, 4, 2}, {1.2, 0.1}}};
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].load.name, "b");
    EXPECT_EQ(given[1].utilisation[0], 1.2);
    EXPECT_EQ(given[0].utilisation[1], 0.7);
    EXPECT_FALSE(given[1].ok());
    const std::vector<CaseOnCurves> values = given;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].load.name, "a");
    EXPECT_EQ(values[0].utilisation[1], 0.7);
    // a case with another number of curves than the rest, or more values
    // than there are bases, is a fault of the caller, never a short row
    EXPECT_THROW((CasesOnCurves{{{"a", 1, 2}, {0.5, 0.7}}, {{"b", 3, 4}, {1.2}}}),
                 std::invalid_argument);
    const std::vector<double> tooMany(CaseUtilisations::kCapacity + 1, 0.5);
    EXPECT_THROW((CaseUtilisations{tooMany}), std::length_error);
    const DataKolom d = exampleDesign();
    const CurveList one = computeCurves(d, profileFor(d), {CurveBasis::Standard});
    const CurveList repeated(CaseUtilisations::kCapacity + 1, one.front());
    EXPECT_THROW(checkOnCurves(repeated, {{"K", 1, 1}}), std::length_error);
}

// The governing case is the first of the largest worst utilisation over the
// curves, and a case that could not be checked (NaN) governs over any number.
TEST(CurveList, TheGoverningCaseIsTheFirstWorstAndANaNGoverns) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        std::vector<std::vector<double>> cases;  // each case's utilisation on two curves
        std::size_t governing;
    };
    const std::vector<Row> rows = {
        {{{0.5, 0.7}, {0.9, 0.2}, {0.1, 0.9}}, 1},  // 0.9 twice: the first
        {{{0.5, 1.4}, {1.2, 0.1}}, 0},              // the worse on the second curve
        {{{2.0, 0.1}, {0.3, nan}, {nan, 0.4}}, 1},  // a NaN over 2.0, the first NaN
        {{{0.0, 0.0}}, 0},
        {{}, 0},  // none: the count
    };
    for (const Row& r : rows) {
        std::vector<CaseOnCurves> given;
        for (const std::vector<double>& u : r.cases) given.push_back({{"k", 1, 1}, u});
        EXPECT_EQ(CasesOnCurves(given).governing(), r.governing) << r.cases.size() << " cases";
        EXPECT_EQ(governingCase(given.size(), [&](std::size_t k) { return given[k].worst(); }),
                  r.governing);
    }
}

}  // namespace
}  // namespace kolom
