#include "analysis/basis_sni2847.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"

namespace kolom {
namespace {

TEST(Sni2847, Beta1OfTheTable) {
    struct Case {
        double fc, beta1;
    };
    // 0.85 up to 28 MPa, 0.85 - 0.05 (fc - 28) / 7 up to 55, 0.65 from there
    const Case cases[] = {{20, 0.85},
                          {28, 0.85},
                          {35, 0.80},
                          {42, 0.75},
                          {50, 0.6928571428571429},
                          {54.9, 0.6578571428571429},
                          {55, 0.65},
                          {70, 0.65}};
    for (const Case& k : cases) EXPECT_NEAR(beta1Sni2847(k.fc), k.beta1, 1e-12) << k.fc;
}

TEST(Sni2847, PhiFromTheNetTensileStrain) {
    struct Case {
        double eps_t;
        Transverse t;
        double phi;
    };
    // fy = 400: eps_ty = 0.002; halfway to 0.005 is 0.0035
    const Case cases[] = {
        {-0.003, Transverse::Tied, 0.65},  {0.001, Transverse::Tied, 0.65},
        {0.002, Transverse::Tied, 0.65},   {0.0035, Transverse::Tied, 0.775},
        {0.005, Transverse::Tied, 0.90},   {0.02, Transverse::Tied, 0.90},
        {0.002, Transverse::Spiral, 0.75}, {0.0035, Transverse::Spiral, 0.825},
        {0.005, Transverse::Spiral, 0.90},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(phiSni2847(k.eps_t, 0.002, k.t), k.phi, 1e-12) << k.eps_t;
}

// h = 400, 4 D20 at d1 = 50: two layers of 628.3185 mm2 at 50 and 350 (d_t),
// fc = 30 (beta1 = 0.8357143, block stress 25.5 MPa), fy = 400.
DataKolom plainSquare() {
    DataKolom d;
    d.h = 400;
    d.d1 = 50;
    d.nbar = 4;
    d.dbar = 20;
    d.fy = 400;
    d.fc = 30;
    d.n_tambahan = 2;
    d.phi_kolom = 0.65;
    d.phi_balok = 0.8;
    return d;
}

// Each load was worked out by hand at its depth c; the search must find the
// depth back and with it eps_t = 0.003 (350 - c) / c and phi.
//   c = 300: a = 250.714, Cc = 2557285.71; top yielded in the block
//     (400 - 25.5) x 628.3185 = 235305.29; bottom 0.0005, 100 MPa, 62831.85 in
//     tension: P = 2729759.15 N, M = 235.60368 kN-m, eps_t 0.0005, phi 0.65.
//   c = 150: a = 125.357, Cc = 1278642.86; top 0.002, 235305.29; bottom
//     yielded, 251327.41: P = 1262620.73 N, M = 248.57997 kN-m, eps_t 0.004,
//     phi 0.65 + 0.25 x 0.002 / 0.003 = 0.816667.
//   c = 100: a = 83.571, Cc = 852428.57; top 0.0015, (300 - 25.5) x 628.3185 =
//     172473.44; bottom 251327.41: P = 773574.60 N, M = 198.43650 kN-m,
//     eps_t 0.0075, phi 0.90.
TEST(Sni2847, StrainAndPhiAtThreePointsByHand) {
    struct Case {
        double Pn, c, Mn, eps_t, phi;
    };
    const Case cases[] = {
        {2729.75915, 300, 235.60368, 0.0005, 0.65},
        {1262.62073, 150, 248.57997, 0.004, 0.8166667},
        {773.57460, 100, 198.43650, 0.0075, 0.90},
    };
    const DataKolom d = plainSquare();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        const BasisPoint b = sni2847AtLoad(d, profileFor(d), {}, k.Pn);
        EXPECT_NEAR(b.c, k.c, 1e-3);
        EXPECT_NEAR(b.Mn, k.Mn, 1e-4);
        ASSERT_TRUE(b.eps_t.has_value());
        EXPECT_NEAR(*b.eps_t, k.eps_t, 1e-7);
        EXPECT_NEAR(b.phi, k.phi, 1e-6);
        EXPECT_NEAR(b.phiMn, k.phi * k.Mn, 1e-3);
    }
}

// The curve of the same section: Po = 25.5 (160000 - 1256.637) + 400 x
// 1256.637 = 4550610.58 N, Pn,max = 0.8 Po; balanced at c = 210 (eps_t = fy /
// Es); the tension-controlled point at c = 0.375 x 350 = 131.25, worked out as
// above: Cc = 1118812.5, top 0.0018571 (371.43 - 25.5) x 628.3185 = 217353.33,
// bottom 251327.41: P = 1084838.42 N, M = 232.70474 kN-m.
TEST(Sni2847, CurveOfAPlainSquare) {
    DataKolom d = plainSquare();
    const BasisCurve curve = sni2847Curve(d, profileFor(d), {});
    // Po, Pn,max, 2, balanced (1774.08 kN), 1182.72, tension, 591.36, bending, full
    ASSERT_EQ(curve.points.size(), 10u);
    EXPECT_NEAR(curve.Po, 4550.61058, 1e-5);
    EXPECT_NEAR(curve.PnMax, 0.8 * 4550.61058, 1e-5);
    const BasisPoint& po = curve.points.front();
    EXPECT_EQ(po.label, "Pn0");
    EXPECT_DOUBLE_EQ(*po.eps_t, -0.003);
    EXPECT_EQ(po.phi, 0.65);
    EXPECT_EQ(po.Mn, 0);
    EXPECT_NEAR(curve.points[1].Pn, curve.PnMax, 1e-6);
    const BasisPoint& balanced = curve.points[4];
    EXPECT_EQ(balanced.label, "Kondisi Balans");
    EXPECT_NEAR(balanced.c, 210, 1e-9);
    EXPECT_NEAR(*balanced.eps_t, 0.002, 1e-15);
    EXPECT_NEAR(balanced.phi, 0.65, 1e-12);
    // between the two extra points of the tension zone
    const BasisPoint& tension = curve.points[6];
    EXPECT_EQ(tension.label, "Kendali tarik");
    EXPECT_NEAR(tension.Pn, 1084.83842, 1e-5);
    EXPECT_NEAR(tension.Mn, 232.70474, 1e-5);
    EXPECT_NEAR(*tension.eps_t, 0.005, 1e-15);
    EXPECT_NEAR(tension.phi, 0.90, 1e-12);
    EXPECT_EQ(curve.points[8].label, "Balok Murni");
    EXPECT_NEAR(curve.points[8].Pn, 0, 1e-9);
    const BasisPoint& full = curve.points.back();
    EXPECT_FALSE(full.eps_t.has_value());
    EXPECT_NEAR(full.Pn, -502.654825, 1e-6);
    EXPECT_EQ(full.phi, 0.90);
    for (std::size_t k = 1; k < curve.points.size(); ++k) {
        EXPECT_LT(curve.points[k].Pn, curve.points[k - 1].Pn) << k;
        EXPECT_DOUBLE_EQ(curve.points[k].phiPn, curve.points[k].phi * curve.points[k].Pn);
        EXPECT_DOUBLE_EQ(curve.points[k].phiMn, curve.points[k].phi * curve.points[k].Mn);
    }
    // the outline's plateau is phi Pn,max
    EXPECT_NEAR(curve.outline.front().P, 0.65 * 0.8 * 4550.61058, 1e-4);
    EXPECT_EQ(curve.outline.front().M, 0);
}

// Ø500, 8 D20 at d1 = 60, fc 35, fy 400: Ag = 196349.54, Ast = 2513.274,
// Po = 29.75 (196349.54 - 2513.274) + 400 x 2513.274 = 6771938.58 N.
TEST(Sni2847, SpiralCapsASpiralCircleAt085Po) {
    DataKolom d = plainSquare();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 500;
    d.d1 = 60;
    d.nbar = 8;
    d.fc = 35;
    struct Case {
        Transverse t;
        double PnMax, phi;
    };
    const Case cases[] = {{Transverse::Tied, 5417.55087, 0.65},
                          {Transverse::Spiral, 5756.14780, 0.75}};
    for (const Case& k : cases) {
        const BasisCurve curve = sni2847Curve(d, profileFor(d), {k.t});
        EXPECT_NEAR(curve.Po, 6771.93858, 1e-5);
        EXPECT_NEAR(curve.PnMax, k.PnMax, 1e-5);
        EXPECT_NEAR(curve.points[1].Pn, k.PnMax, 1e-5);
        EXPECT_NEAR(curve.points[1].phi, k.phi, 1e-12);
        EXPECT_NEAR(curve.outline.front().P, k.phi * k.PnMax, 1e-4);
    }
    // a square column has no spiral
    EXPECT_THROW(sni2847Curve(plainSquare(), profileFor(plainSquare()), {Transverse::Spiral}),
                 Refused);
}

// Sixteen D32 bars of fy 500 in a 400 mm square of fc 25 pull harder at
// c = 0.375 d_t than the block pushes: the tension-controlled point carries
// tension and comes after pure bending.
TEST(Sni2847, PointsStayInDecreasingLoadAndTheRunsListFindsTheBasis) {
    const std::optional<CurveBasis> basis = codeBasis("sni2847-2019");
    ASSERT_EQ(basis, CurveBasis::Sni2847);
    EXPECT_EQ(basisInfo(*basis).csvKey, "sni2847-2019");
    EXPECT_EQ(codeBasis("sistem"), std::nullopt);
    EXPECT_EQ(codeBasis("exact"), std::nullopt);  // not a design code
    auto produce = [&](const DataKolom& d) {
        return std::get<BasisCurve>(computeCurve(d, profileFor(d), *basis).curve);
    };
    DataKolom heavy = plainSquare();
    heavy.nbar = 16;
    heavy.dbar = 32;
    heavy.fy = 500;
    heavy.fc = 25;
    for (const DataKolom& d : {plainSquare(), heavy}) {
        const BasisCurve curve = produce(d);
        for (std::size_t k = 1; k < curve.points.size(); ++k) {
            EXPECT_LE(curve.points[k].Pn, curve.points[k - 1].Pn) << k;
        }
    }
    const BasisCurve curve = produce(heavy);
    const BasisPoint& tension = curve.points[curve.points.size() - 2];
    EXPECT_EQ(tension.label, "Kendali tarik");
    EXPECT_LT(tension.Pn, 0);
    EXPECT_EQ(curve.points[curve.points.size() - 3].label, "Balok Murni");
}

}  // namespace
}  // namespace kolom
