// The code's worked points against hand numbers and against the independent
// strain-compatibility model of tests/analysis/independent_biaxial.h.

#include "analysis/worked_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/basis_sni2847.h"
#include "analysis/curve_list.h"
#include "analysis/independent_biaxial.h"
#include "analysis/utilisation.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

using independent::FibreSection;
using independent::Rules;

// The compression face of a strong-axis design is +y in the fibre model.
constexpr double kFacePlusY = std::numbers::pi / 2;

DataKolom circle() {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 400;
    d.d1 = 65;
    d.nbar = 8;
    d.dbar = 19;
    d.fy = 420;
    d.fc = 25;
    d.idx_profil = -1;
    return d;
}

// The example at its balanced point, by hand: beta1 = 0.85 - 0.05 (30 - 28)
// / 7, c = 440 x 600 / 1000 = 264 mm. Layer 1 (4 D19 at 60 mm) strains
// 0.003 x 204 / 264 = 0.0023182, yields at 400 MPa and lies wholly in the
// block (a = 220.6 mm > 69.5), so it carries 400 - 25.5 MPa; layer 4 at
// 440 mm is at -0.002, -400 MPa, below the block. The sums are the code
// curve's balanced row.
TEST(WorkedPoint, TheCodesBalancedPointLayerByLayer) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const WorkedState w = workedBalancedPoint(d, p, kSni2847Basis, {});
    const double beta1 = 0.85 - 0.05 * 2 / 7;
    EXPECT_DOUBLE_EQ(w.c, 264);
    EXPECT_DOUBLE_EQ(w.beta1, beta1);
    EXPECT_NEAR(w.a, beta1 * 264, 1e-12);
    ASSERT_EQ(w.bars.size(), 4U);
    const double layer = 4 * 0.25 * 3.14159265358979 * 19 * 19;
    EXPECT_NEAR(w.bars[0].strain, 0.003 * 204 / 264, 1e-15);
    EXPECT_DOUBLE_EQ(w.bars[0].stress, 400);
    EXPECT_DOUBLE_EQ(w.bars[0].displaced, 0.85 * 30);
    EXPECT_NEAR(w.bars[0].force, (400 - 25.5) * layer, 1e-6);
    EXPECT_NEAR(w.bars[0].moment, w.bars[0].force * 190, 1e-3);
    EXPECT_NEAR(w.bars[3].strain, -0.002, 1e-15);
    EXPECT_DOUBLE_EQ(w.bars[3].stress, -400);
    EXPECT_DOUBLE_EQ(w.bars[3].displaced, 0);
    EXPECT_NEAR(w.bars[3].force, -400 * layer, 1e-6);
    // every layer's force is its stress less the concrete it displaces, and
    // the block with the layers sums to the row of the curve
    double P = w.Cc, M = w.CcMoment;
    for (const auto* group : {&w.bars, &w.strips}) {
        for (const WorkedLayer& l : *group) {
            EXPECT_NEAR(l.force, (l.stress - l.displaced) * l.area,
                        1e-6 * (1 + std::fabs(l.force)));
            P += l.force;
            M += l.moment;
        }
    }
    EXPECT_NEAR(P, w.Pn, 1e-6 * w.Pn);
    EXPECT_NEAR(M, w.Mn, 1e-6 * w.Mn);
    const BasisCurve curve = sni2847Curve(d, p, {});
    EXPECT_DOUBLE_EQ(w.Pn / 1000, curve.Pnb);
    EXPECT_NEAR(w.eps_t, 0.002, 1e-15);
    EXPECT_DOUBLE_EQ(w.phi, 0.65);
    ASSERT_EQ(w.profileFaces.size(), 2U);  // the flanges at 100 and 400 mm
    EXPECT_NEAR(w.profileFaces[0].strain, 0.003 * 164 / 264, 1e-15);
    // the independent model at the same depth
    const FibreSection fibres(d, p, d.h / 100);
    const independent::Forces f = fibres.at(kFacePlusY, w.c, Rules::CodeTied);
    EXPECT_NEAR(f.P, w.Pn, 3e-3 * w.Pn);
    EXPECT_NEAR(f.Mx, w.Mn, 3e-3 * w.Mn);
}

// A load on its ray: the capacity lies on the ray, the utilisation is the
// ratio of the distances and the check's own to the last digit, the section
// there is a state of the code's curve next to the ray (checked against the
// independent model at the same depth, with the phi of its own strain), and
// the chords between the curve's points are never outside it. Through a
// point of the curve the ray finds that point.
TEST(WorkedPoint, ALoadOnItsRayMeetsTheCodesCurveItself) {
    struct Case {
        const char* what;
        DataKolom d;
        double Pu, Mu;
    };
    const std::vector<Case> cases = {
        {"example, compression", exampleDesign(), 1500, 150},
        {"example, near Pn,max", exampleDesign(), 5000, 250},
        {"example, transition", exampleDesign(), 1200, 520},
        {"example, tension", exampleDesign(), -2000, 150},
        {"example, negative moment", exampleDesign(), 1500, -150},
        {"circle, pure bending", circle(), 0, 240},
        {"circle, compression", circle(), 900, 80},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const ProfileValues p = profileFor(k.d);
        const BasisCurve curve = sni2847Curve(k.d, p, {});
        const auto r = workedRay(k.d, p, kSni2847Basis, {}, curve, k.Pu, k.Mu);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->meets, RayMeets::Curve);
        ASSERT_TRUE(r->state);
        const double M = std::fabs(k.Mu);
        // on the ray, phi times the section
        EXPECT_NEAR(k.Pu * r->phiMn - M * r->phiPn, 0, 1e-9 * r->load * r->capacity);
        // the state the check finds lies within its 1e-6 of the ray
        EXPECT_NEAR(r->phiPn, r->phi * r->state->Pn / 1000, 1e-6 * r->capacity);
        EXPECT_DOUBLE_EQ(r->utilisation, std::hypot(k.Pu, M) / std::hypot(r->phiPn, r->phiMn));
        EXPECT_EQ(r->utilisation, utilisation(curve, k.Pu, k.Mu));
        const double chords = listedUtilisation(curve, k.Pu, k.Mu);
        EXPECT_LE(r->utilisation, chords * (1 + 1e-9));
        EXPECT_GT(r->utilisation, chords * 0.93);
        // the independent model at the same depth: the same section, the
        // same phi from its own deepest bar
        const FibreSection fibres(k.d, p, k.d.h / 100);
        const independent::Forces f = fibres.at(kFacePlusY, r->state->c, Rules::CodeTied);
        const double epsT = 0.003 * (fibres.deepestBar(kFacePlusY) - r->state->c) / r->state->c;
        EXPECT_NEAR(epsT, r->state->eps_t, 1e-9);
        EXPECT_NEAR(phiSni2847(epsT, k.d.fy / 200000, Transverse::Tied), r->phi, 1e-9);
        EXPECT_NEAR(r->phi * std::hypot(f.P / 1000, f.Mx / 1e6), r->capacity, 5e-3 * r->capacity);
        EXPECT_NEAR(std::atan2(f.P / 1000, f.Mx / 1e6), std::atan2(k.Pu, M), 3e-3);
    }
    // through the balanced design point, scaled: exactly that point
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const BasisCurve curve = sni2847Curve(d, p, {});
    const WorkedState b = workedBalancedPoint(d, p, kSni2847Basis, {});
    const double phiPnb = b.phi * b.Pn / 1000, phiMnb = b.phi * b.Mn / 1e6;
    const auto r = workedRay(d, p, kSni2847Basis, {}, curve, 0.8 * phiPnb, 0.8 * phiMnb);
    ASSERT_TRUE(r && r->state);
    EXPECT_NEAR(r->state->c, b.c, 1e-9 * b.c);
    EXPECT_NEAR(r->utilisation, 0.8, 1e-9);
}

// Where the ray meets no section of the curve: above Pn,max's direction the
// cut phi Pn,max (0.65 x 0.80 x 10158.8 kN for the example), along the
// tension axis the bars and profile at yield (0.90 x 4168.9 kN); nothing for
// the origin or a load that is not a number.
TEST(WorkedPoint, TheTopCutPureTensionAndNoLoad) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const BasisCurve curve = sni2847Curve(d, p, {});
    const double top = curve.points[1].phiPn, bottom = curve.points.back().phiPn;
    EXPECT_NEAR(top, 0.65 * 0.8 * 10158.828144, 1e-3);
    EXPECT_NEAR(bottom, -0.9 * 4168.937938, 1e-3);

    for (const double Mu : {0.0, 10.0}) {
        const auto r = workedRay(d, p, kSni2847Basis, {}, curve, 5000, Mu);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->meets, RayMeets::TopCut);
        ASSERT_TRUE(r->state);
        EXPECT_DOUBLE_EQ(r->state->c, curve.points[1].c);
        EXPECT_DOUBLE_EQ(r->phiPn, top);
        EXPECT_NEAR(r->utilisation, 5000 / top, 1e-12);
    }
    const auto tension = workedRay(d, p, kSni2847Basis, {}, curve, -1000, 0);
    ASSERT_TRUE(tension);
    EXPECT_EQ(tension->meets, RayMeets::FullTension);
    EXPECT_FALSE(tension->state);
    EXPECT_DOUBLE_EQ(tension->phi, 0.9);
    EXPECT_NEAR(tension->utilisation, 1000 / -bottom, 1e-12);

    EXPECT_FALSE(workedRay(d, p, kSni2847Basis, {}, curve, 0, 0));
    EXPECT_FALSE(workedRay(d, p, kSni2847Basis, {}, curve, 1e-10, -1e-10));
    EXPECT_FALSE(
        workedRay(d, p, kSni2847Basis, {}, curve, std::numeric_limits<double>::quiet_NaN(), 1));
}

}  // namespace
}  // namespace kolom
