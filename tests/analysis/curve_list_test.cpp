#include "analysis/curve_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    const double system = curves[0].curve.TitikKurvaReduksi[1].phiPn;
    const double exact = curves[1].curve.TitikKurvaReduksi[1].phiPn;
    const std::vector<CaseOnCurves> checked = checkOnCurves(curves, {{"axial", 2000, 0}});
    ASSERT_EQ(checked.size(), 1u);
    ASSERT_EQ(checked[0].utilisation.size(), 2u);
    EXPECT_NEAR(checked[0].utilisation[0], 2000 / system, 1e-12);
    EXPECT_NEAR(checked[0].utilisation[1], 2000 / exact, 1e-12);
    EXPECT_EQ(worstOfCurves(checked)[0].utilisation, checked[0].worst());
}

}  // namespace
}  // namespace kolom
