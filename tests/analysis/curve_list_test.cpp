#include "analysis/curve_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "model/tabel_profil.h"

namespace kolom {
namespace {

TEST(CurveList, TheSystemsCurveFirstAndNoneTwice) {
    using B = CurveBasis;
    EXPECT_EQ(orderedBases({}), (std::vector<B>{B::System}));
    EXPECT_EQ(orderedBases({B::Exact}), (std::vector<B>{B::System, B::Exact}));
    EXPECT_EQ(orderedBases({B::Exact, B::System, B::Exact}), (std::vector<B>{B::System, B::Exact}));
    EXPECT_EQ(basisInfo(B::System).csvKey, "");
    EXPECT_EQ(basisInfo(B::Exact).csvKey, "exact");
    EXPECT_EQ(orderedBases({B::Sni2847, B::Exact}),
              (std::vector<B>{B::System, B::Exact, B::Sni2847}));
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
        computeCurves(d, profileFor(d), {CurveBasis::System, CurveBasis::Exact});
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_NE(findCurve(curves, CurveBasis::Exact), nullptr);
    // On the plateau (Pu below phiPn of PnMax, Mu = 0) the utilisation is
    // Pu / phiPn of point 2 of each curve.
    const double system = std::get<HasilKurva>(curves[0].curve).TitikKurvaReduksi[1].phiPn;
    const double exact = std::get<HasilKurva>(curves[1].curve).TitikKurvaReduksi[1].phiPn;
    const std::vector<CaseOnCurves> checked = checkOnCurves(curves, {{"axial", 2000, 0}});
    ASSERT_EQ(checked.size(), 1u);
    ASSERT_EQ(checked[0].utilisation.size(), 2u);
    EXPECT_NEAR(checked[0].utilisation[0], 2000 / system, 1e-12);
    EXPECT_NEAR(checked[0].utilisation[1], 2000 / exact, 1e-12);
    EXPECT_EQ(worstOfCurves(checked)[0].utilisation, checked[0].worst());
}

// The code's curve is one more entry of the list: on the load axis its
// utilisation is Pu over phi Pn,max = 0.75 x 0.85 Po of a spiral column
// (above the system's 0.65 x 0.80 of its squash load), so a case between the
// two tops fails on the system's curve alone and is not OK.
TEST(CurveList, TheCodesCurveIsCheckedAtItsTopCut) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    const CurveList curves = computeCurves(d, profileFor(d), orderedBases({CurveBasis::Sni2847}),
                                           BasisSettings{Transverse::Spiral});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(findCurve(curves, CurveBasis::Sni2847), nullptr);  // not a system-form curve
    const BasisCurve* code = findBasisCurve(curves, CurveBasis::Sni2847);
    ASSERT_NE(code, nullptr);
    const double top = 0.75 * 0.85 * code->Po;
    const double systemTop = std::get<HasilKurva>(curves[0].curve).TitikKurvaReduksi[1].phiPn;
    ASSERT_GT(top, systemTop);
    const double Pu = (top + systemTop) / 2;
    const std::vector<CaseOnCurves> checked =
        checkOnCurves(curves, {{"axial", 1000, 0}, {"between", Pu, 0}});
    EXPECT_NEAR(checked[0].utilisation[1], 1000 / top, 1e-9);
    EXPECT_NEAR(checked[1].utilisation[1], Pu / top, 1e-9);
    EXPECT_GT(checked[1].utilisation[0], 1);
    EXPECT_LT(checked[1].utilisation[1], 1);
    EXPECT_TRUE(checked[0].ok());
    EXPECT_FALSE(checked[1].ok());
}

}  // namespace
}  // namespace kolom
