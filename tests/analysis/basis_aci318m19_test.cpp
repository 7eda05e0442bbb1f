#include "analysis/basis_aci318m19.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include "analysis/basis_sni2847.h"
#include "analysis/biaxial_curve.h"
#include "analysis/curve_list.h"
#include "analysis/design_basis.h"

namespace kolom {
namespace {

TEST(Aci318m19, PhiMovesFromEpsTyToEpsTyPlus0003) {
    struct Case {
        double eps_t, eps_ty;
        Transverse t;
        double phi;
    };
    // ACI 318-19 Table 21.2.2: 0.65 + 0.25 (eps_t - eps_ty) / 0.003 with ties,
    // 0.75 + 0.15 (eps_t - eps_ty) / 0.003 with a spiral
    const Case cases[] = {
        {0.0025, 0.0025, Transverse::Tied, 0.65},
        {0.004, 0.0025, Transverse::Tied, 0.775},
        {0.005, 0.0025, Transverse::Tied, 0.65 + 0.25 * 0.0025 / 0.003},
        {0.0055, 0.0025, Transverse::Tied, 0.90},
        {0.0054999, 0.0025, Transverse::Tied, 0.65 + 0.25 * 0.0029999 / 0.003},
        {0.004, 0.0025, Transverse::Spiral, 0.825},
        {0.0055, 0.0025, Transverse::Spiral, 0.90},
        {0.005, 0.002, Transverse::Tied, 0.90},  // fy 400: the same limit as SNI 2847:2019
        {-0.003, 0.0021, Transverse::Spiral, 0.75},
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(phiAci318m19(k.eps_t, k.eps_ty, k.t), k.phi, 1e-12) << k.eps_t;
    }
    const auto corners = aci318m19PhiCorners(0.0021);
    EXPECT_DOUBLE_EQ(corners[0], 0.0021);
    EXPECT_DOUBLE_EQ(corners[1], 0.0051);
}

// h = 400, 4 D20 at d1 = 50 (two layers of 628.3185 mm2 at 50 and d_t = 350),
// fc = 30 (beta1 = 0.8357143, 25.5 MPa block), fy = 500: eps_ty = 0.0025.
DataKolom fy500Square() {
    DataKolom d;
    d.h = 400;
    d.d1 = 50;
    d.nbar = 4;
    d.dbar = 20;
    d.fy = 500;
    d.fc = 30;
    d.n_tambahan = 2;
    d.phi_kolom = 0.65;
    d.phi_balok = 0.8;
    return d;
}

BasisCurve aciCurveOf(const DataKolom& d) {
    return std::get<BasisCurve>(computeCurve(d, profileFor(d), CurveBasis::Aci318m19).curve);
}

const BasisPoint& pointLabelled(const BasisCurve& c, const std::string& label) {
    for (const BasisPoint& p : c.points)
        if (p.label == label) return p;
    throw std::runtime_error("no point " + label);
}

// The tension-controlled point where the deepest bar reaches eps_ty + 0.003 =
// 0.0055: c = 0.003 x 350 / (0.003 + 0.0055) = 123.529 mm, a = 103.235 mm,
// Cc = 0.85 x 30 x 400 x a = 1053000 N; top bar 0.003 (c - 50) / c =
// 0.0017857, 357.143 MPa, in the block: (357.143 - 25.5) x 628.3185 =
// 208377.35 N; bottom yielded, 314159.27 N in tension. P = 947218.09 N,
// M = 1053000 (200 - a / 2) + (208377.35 + 314159.27) 150 = 234.62711 kN-m.
TEST(Aci318m19, TensionControlledPointByHand) {
    const DataKolom d = fy500Square();
    const BasisCurve curve = aciCurveOf(d);
    EXPECT_EQ(curve.id, "aci318m-19");
    const BasisPoint& t = pointLabelled(curve, "Kendali tarik");
    EXPECT_NEAR(t.c, 123.5294117647, 1e-9);
    EXPECT_NEAR(*t.eps_t, 0.0055, 1e-15);
    EXPECT_NEAR(t.Pn, 947.21809, 1e-5);
    EXPECT_NEAR(t.Mn, 234.62711, 1e-5);
    EXPECT_NEAR(t.phi, 0.90, 1e-12);
    // SNI 2847:2019 puts its point at 0.005 (c = 131.25) with phi 0.90; the
    // same strain on this curve is below its corner.
    const BasisCurve sni = sni2847Curve(d, profileFor(d), {});
    EXPECT_NEAR(pointLabelled(sni, "Kendali tarik").c, 131.25, 1e-9);
    const BasisPoint at005 =
        codeAtLoad(kAci318m19Basis, d, profileFor(d), {}, pointLabelled(sni, "Kendali tarik").Pn);
    EXPECT_NEAR(*at005.eps_t, 0.005, 1e-7);
    EXPECT_NEAR(at005.phi, 0.65 + 0.25 * 0.0025 / 0.003, 1e-6);
    // the other points are SNI 2847:2019's, phi apart
    EXPECT_DOUBLE_EQ(curve.Po, sni.Po);
    EXPECT_DOUBLE_EQ(curve.PnMax, sni.PnMax);
    EXPECT_DOUBLE_EQ(curve.Pnb, sni.Pnb);
}

// The same point in a biaxial direction: along the axis it is the stored
// curve's; at a small angle the neutral axis turns a little and the corner
// strain stays at the deepest bar of its own direction.
TEST(Aci318m19, TensionControlledPointInABiaxialDirection) {
    const DataKolom d = fy500Square();
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d), CurveBasis::Aci318m19);
    for (const double beta : {0.0, 0.05}) {
        SCOPED_TRACE(beta);
        const RunCurve rc = runCurveInDirection(b, beta);
        const BasisPoint& t = pointLabelled(std::get<BasisCurve>(rc.curve), "Kendali tarik");
        EXPECT_NEAR(*t.eps_t, 0.0055, 1e-12);
        EXPECT_NEAR(t.phi, 0.90, 1e-12);
        if (beta == 0) {
            EXPECT_NEAR(t.c, 123.5294117647, 1e-9);
            EXPECT_NEAR(t.Pn, 947.21809, 1e-5);
        }
        const BiaxialDesign sni = prepareBiaxial(d, profileFor(d), CurveBasis::Sni2847);
        const RunCurve other = runCurveInDirection(sni, beta);
        EXPECT_NEAR(*pointLabelled(std::get<BasisCurve>(other.curve), "Kendali tarik").eps_t, 0.005,
                    1e-12);
    }
}

// Four-field cases through the tension-controlled corner, where phi = 0.90:
// along the axis the hand values above, 0.90 x (947.21809, 234.62711); at a
// small angle the corner of that direction's curve. Half of each is
// utilisation 0.5, the ray meeting the outline at the corner itself.
TEST(Aci318m19, FourFieldCasesThroughTheTensionControlledCorner) {
    const DataKolom d = fy500Square();
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d), CurveBasis::Aci318m19);
    EXPECT_NEAR(biaxialUtilisation(b, {0.5 * 0.9 * 947.21809, 0.5 * 0.9 * 234.62711, 0}), 0.5,
                1e-6);
    const double beta = 0.05;
    const RunCurve rc = runCurveInDirection(b, beta);
    const BasisPoint& t = pointLabelled(std::get<BasisCurve>(rc.curve), "Kendali tarik");
    ASSERT_NEAR(t.phi, 0.90, 1e-12);
    const double M = 0.5 * t.phiMn;
    const double u = biaxialUtilisation(b, {0.5 * t.phiPn, M * std::cos(beta), M * std::sin(beta)});
    EXPECT_NEAR(u, 0.5, 1e-6);
}

// A case with a moment about the other axis of 0.0001 kN-m is the case
// without it: the curve of that direction carries this basis's points, not
// SNI 2847:2019's tension-controlled point.
TEST(Aci318m19, ATinyMomentAboutTheOtherAxisKeepsTheVerdict) {
    const DataKolom d = fy500Square();
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d), CurveBasis::Aci318m19);
    for (const double Pu : {300.0, 550.0, 650.0, 800.0}) {
        SCOPED_TRACE(Pu);
        const double along = biaxialUtilisation(b, {Pu, 185, 0});
        const double tiny = biaxialUtilisation(b, {Pu, 185, 0.0001});
        EXPECT_GT(along, 0.5);
        EXPECT_NEAR(tiny, along, 1e-6);
    }
}

TEST(Aci318m19, RegisteredWithItsOwnNameAndColour) {
    EXPECT_EQ(codeBasis("aci318m-19"), CurveBasis::Aci318m19);
    const DesignBasis& aci = basisInfo(CurveBasis::Aci318m19);
    EXPECT_EQ(aci.csvKey, "aci318m-19");
    EXPECT_EQ(aci.texts().shortName, "ACI 318M-19");
    for (const DesignBasis* other : kDesignBases) {
        if (other == &aci) continue;
        const bool same = other->colour.r == aci.colour.r && other->colour.g == aci.colour.g &&
                          other->colour.b == aci.colour.b;
        EXPECT_FALSE(same) << other->texts().shortName;
        EXPECT_NE(other->texts().name, aci.texts().name);
    }
    EXPECT_EQ(aci.tensionStrain(0.0025), 0.0055);
}

}  // namespace
}  // namespace kolom
