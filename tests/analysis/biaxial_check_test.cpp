#include "analysis/biaxial_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/basis_sni2847.h"
#include "analysis/biaxial_contour.h"
#include "analysis/section_forces.h"

namespace kolom {
namespace {

constexpr double kPiFull = 3.141592653589793;
const std::vector<CurveBasis> kAllBases = {CurveBasis::Standard, CurveBasis::Exact,
                                           CurveBasis::Sni2847};

// The code's curve of a direction has the code's points: Po, 0.80 Po, the
// balanced point at fy / Es in the bar farthest from the extreme fibre of
// that direction, the tension-controlled point at 0.005 there with phi 0.90,
// pure bending, full tension; phi 0.65 where the strain is below fy / Es and
// the outline cut at 0.65 x 0.80 Po. Its block is the code's (beta1 0.836 at
// fc 30, where the standard curve's is 0.85).
TEST(BiaxialCodeCurve, TheCodesPointsInADirection) {
    const DataKolom d = exampleDesign();  // fc 30, fy 400, n_tambahan 3
    const ProfileValues p = profileFor(d);
    const BiaxialDesign b = prepareBiaxial(d, p, CurveBasis::Sni2847);
    EXPECT_NEAR(b.section.beta1(), 0.85 - 0.05 * 2 / 7, 1e-15);
    EXPECT_EQ(prepareBiaxial(d, p).section.beta1(), 0.85);
    const BasisCurve& stored = std::get<BasisCurve>(b.stored.curve);
    const double beta = kPiFull / 5;  // 36 degrees
    const BasisCurve c = std::get<BasisCurve>(runCurveInDirection(b, beta).curve);
    ASSERT_EQ(c.points.size(), 12u);  // 11 as the standard curve, and the tension-controlled one
    EXPECT_EQ(c.points.front().Pn, stored.Po);
    EXPECT_NEAR(c.points[1].Pn, 0.80 * stored.Po, 1e-9 * stored.Po);
    EXPECT_EQ(c.points.back().Pn, stored.points.back().Pn);
    EXPECT_EQ(c.points.back().Mn, 0);
    const double eps_ty = 400.0 / 200000;
    int balanced = 0, tension = 0;
    for (std::size_t k = 0; k < c.points.size(); ++k) {
        const BasisPoint& q = c.points[k];
        SCOPED_TRACE(q.label + " " + std::to_string(k));
        if (k > 0) {
            EXPECT_LE(q.Pn, c.points[k - 1].Pn);
        }
        if (q.label == pointLabel(PointKind::Balans)) {
            ++balanced;
            EXPECT_NEAR(*q.eps_t, eps_ty, 1e-12);
            EXPECT_EQ(q.phi, 0.65);
            EXPECT_NEAR(q.Pn, c.Pnb, 1e-9);
        }
        if (q.label == "Kendali tarik") {
            ++tension;
            EXPECT_NEAR(*q.eps_t, 0.005, 1e-12);
            EXPECT_NEAR(q.phi, 0.90, 1e-12);
        }
        if (q.eps_t && *q.eps_t <= eps_ty) {
            EXPECT_EQ(q.phi, 0.65);
        }
        EXPECT_EQ(q.phiPn, q.phi * q.Pn);
        EXPECT_EQ(q.phiMn, q.phi * q.Mn);
    }
    EXPECT_EQ(balanced, 1);
    EXPECT_EQ(tension, 1);
    EXPECT_NEAR(c.outline.front().P, 0.65 * 0.80 * stored.Po, 1e-9 * stored.Po);
    // pure bending carries no load, with its moment along the direction
    const auto pure = std::find_if(c.points.begin(), c.points.end(), [](const BasisPoint& q) {
        return q.label == pointLabel(PointKind::BalokMurni);
    });
    ASSERT_NE(pure, c.points.end());
    EXPECT_EQ(pure->Pn, 0);
    EXPECT_GT(pure->Mn, 0);
}

// The code's section is the exact one with the code's beta1. The plain 400
// square with 4 D20 at (+-150, +-150), fc 40, at 45 degrees and c = 200:
// the extreme fibre t = 282.843 from the centre, the block the corner
// triangle of area a^2 with its centroid 2a/3 below the corner.
//   standard: beta1 0.85 - 0.05 x 10 / 7 = 0.778571, a = 155.714
//   code:   beta1 0.85 - 0.05 x 12 / 7 = 0.764286, a = 152.857, and the bar
//           at (150, 150) (centre 70.711 deep, radius 10) lies inside it
//           whole: 34 x 314.159 = 10681.4 N taken back at its centre
//   dP = 34 (152.857^2 - 155.714^2) - 10681.4 = -40656.93 N
//   dMux = dMuy = 34 (a^2 (t - 2a/3), code less standard) / sqrt 2 - 10681.4 x 150
//        = -4326998.3 N mm
TEST(BiaxialCodeCurve, TheCodesBlockAtFortyFiveDegreesByHand) {
    DataKolom d = exampleDesign();
    d.h = 400;
    d.d1 = 50;
    d.nbar = 4;
    d.dbar = 20;
    d.fc = 40;
    d.idx_profil = -1;
    const ProfileValues p = profileFor(d);
    const BiaxialDesign code = prepareBiaxial(d, p, CurveBasis::Sni2847);
    const BiaxialDesign standard = prepareBiaxial(d, p);
    const AxisDirection n = AxisDirection::at(kPiFull / 4);
    const BiaxialForces c = code.section.forces(n, 200), s = standard.section.forces(n, 200);
    EXPECT_NEAR(c.P - s.P, -40656.925, 1e-3);
    EXPECT_NEAR(c.Mux - s.Mux, -4326998.34, 0.1);
    EXPECT_NEAR(c.Muy - s.Muy, -4326998.34, 0.1);
}

// With a spiral the top cut is 0.85 Po and phi never falls below 0.75.
TEST(BiaxialCodeCurve, ASpiralCircleKeepsItsOwnFactors) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    d.idx_profil = 6;
    const BasisSettings spiral{Transverse::Spiral};
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d), CurveBasis::Sni2847, spiral);
    const BasisCurve c = std::get<BasisCurve>(runCurveInDirection(b, 1.0).curve);
    EXPECT_NEAR(c.points[1].Pn, 0.85 * c.Po, 1e-9 * c.Po);
    for (const BasisPoint& q : c.points) EXPECT_GE(q.phi, 0.75) << q.label;
    EXPECT_NEAR(c.outline.front().P, 0.75 * 0.85 * c.Po, 1e-9 * c.Po);
    // a spiral around a square is refused as the code's curve refuses it
    EXPECT_THROW(
        prepareBiaxial(exampleDesign(), profileFor(exampleDesign()), CurveBasis::Sni2847, spiral),
        Refused);
}

// Every case on every curve of the run, in the list's order. A moment about
// the stored axis alone meets each basis's stored curve as a three-field row
// does; any other moment meets its own direction's curve of that basis.
TEST(BiaxialCheck, EveryCurveOfTheRunInItsOrder) {
    const DataKolom d = exampleDesign();  // strong axis: Mux is the stored moment
    const ProfileValues p = profileFor(d);
    const CurveList curves = computeCurves(d, p, kAllBases);
    std::vector<BiaxialCase> cases = {
        {"along", 2000, 400, 0, 1},  {"against", 0, -300, 0, 2},    {"tension", -1500, 150, 0, 3},
        {"skew", 2500, 300, 200, 4}, {"beyond", 2000, 900, 900, 5}, {"none", 1000, 0, 0, 6},
    };
    const BiaxialCasesOnCurves checked = checkBiaxialOnCurves(d, p, curves, cases);
    ASSERT_EQ(checked.size(), cases.size());
    ASSERT_EQ(checked.curveCount(), 3u);
    for (std::size_t k : {0u, 1u, 2u, 5u}) {
        const BiaxialCase& c = cases[k];
        const std::vector<double> u = utilisations(curves, c.Pu, std::fabs(c.Mux));
        for (std::size_t i = 0; i < curves.size(); ++i)
            EXPECT_EQ(checked.utilisations(k)[i], u[i]) << c.name << " on curve " << i;
    }
    for (std::size_t i = 0; i < kAllBases.size(); ++i) {
        const BiaxialDesign b = prepareBiaxial(d, p, kAllBases[i]);
        EXPECT_EQ(checked.utilisations(3)[i], biaxialUtilisation(b, {2500, 300, 200})) << i;
    }
    // the three curves differ, so the order shows
    EXPECT_NE(checked.utilisations(3)[0], checked.utilisations(3)[1]);
    EXPECT_NE(checked.utilisations(3)[1], checked.utilisations(3)[2]);
    EXPECT_EQ(checked[4].load.name, "beyond");
    EXPECT_GT(checked.worst(4), 1);
    EXPECT_FALSE(checked.ok(4));
    EXPECT_TRUE(checked.ok(0));
    EXPECT_FALSE(checked.allOk());
    EXPECT_EQ(checked.governing(), 4u);
    EXPECT_NEAR(momentAngleDegrees(300, 200), std::atan2(300.0, 200.0) * 180 / kPiFull, 1e-12);
    EXPECT_EQ(momentAngleDegrees(0, -5), 180);
    EXPECT_EQ(momentAngleDegrees(-0.0, -5), 180);
}

// Random designs of every shape, axis and profile, and random loads over
// many directions: the shared table of each basis stays within 0.5 % of the
// utilisation on the case's own direction curve.
TEST(BiaxialCheck, SharedDirectionsStayWithinHalfAPercentOnEveryBasis) {
    std::mt19937 random(2026);
    auto pick = [&](std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> at(0, values.size() - 1);
        return *(values.begin() + at(random));
    };
    std::uniform_real_distribution<double> unit(0, 1);
    int designsChecked = 0;
    for (int trial = 0; trial < 12 && designsChecked < 6; ++trial) {
        DataKolom d = exampleDesign();
        d.bentuk = trial % 2 == 0 ? Bentuk::Persegi : Bentuk::Lingkaran;
        d.sumbu = unit(random) < 0.5 ? Sumbu::Kuat : Sumbu::Lemah;
        d.h = pick({450, 500, 600, 700});
        d.nbar = d.bentuk == Bentuk::Persegi ? pick({8, 12, 16}) : pick({6, 7, 10, 12});
        d.dbar = pick({16, 19, 22});
        d.fc = pick({25, 30, 40});
        d.idx_profil = static_cast<int>(pick({-1, 2, 4, 6}));
        const ProfileValues p = profileFor(d);
        CurveList curves;
        try {
            curves = computeCurves(d, p, kAllBases);
        } catch (const Refused&) {
            continue;
        }
        ++designsChecked;
        const double top = designOutlineOf(curves[0]).front().P;
        std::vector<BiaxialCase> cases;
        std::vector<BiaxialLoad> loads;
        for (std::size_t k = 0; k < 60; ++k) {
            const double angle = -kPiFull + 2 * kPiFull * unit(random);
            const double M = 50 + 600 * unit(random) * d.h / 500;
            const double Pu = top * (-0.4 + 1.3 * unit(random));
            cases.push_back({"k", Pu, M * std::sin(angle), M * std::cos(angle), k + 1});
            loads.push_back({Pu, M * std::sin(angle), M * std::cos(angle)});
        }
        const std::vector<BiaxialDesign> designs = prepareBiaxialCurves(d, p, curves);
        const BiaxialCasesOnCurves checked = checkBiaxialOnCurves(designs, cases);
        for (std::size_t i = 0; i < designs.size(); ++i) {
            int finite = 0;
            for (std::size_t k = 0; k < loads.size(); ++k) {
                const double own = biaxialUtilisation(designs[i], loads[k]);
                const double shared = checked.utilisations(k)[i];
                if (std::isinf(own)) {
                    EXPECT_TRUE(std::isinf(shared)) << "design " << trial << " curve " << i;
                    continue;
                }
                ++finite;
                EXPECT_NEAR(shared, own, 5e-3 * own)
                    << "design " << trial << " curve " << i << " case " << k;
            }
            EXPECT_GT(finite, 30);
        }
    }
    EXPECT_EQ(designsChecked, 6);
}

TEST(BiaxialContour, TheMomentOfAnOutlineAtALoad) {
    // the plateau at 10, down to (6, 0) and (0, -4), back up the load axis
    const std::vector<OutlinePoint> outline = {{0, 10}, {5, 10}, {5, 8}, {6, 0}, {0, -4}, {0, 10}};
    EXPECT_EQ(designMomentAt(outline, 10), 5);
    EXPECT_EQ(designMomentAt(outline, 9), 5);
    EXPECT_EQ(designMomentAt(outline, 4), 5.5);  // 5 + 1 x (8 - 4) / 8
    EXPECT_EQ(designMomentAt(outline, -2), 3);   // 6 - 6 x 2 / 4
    EXPECT_TRUE(std::isnan(designMomentAt(outline, 10.5)));
    EXPECT_TRUE(std::isnan(designMomentAt(outline, -5)));
}

// Every point of a contour lies on its direction's curve: a load there has
// the utilisation 1, on every basis; along the stored axis it is the stored
// curve's moment, a level above the surface has no contour, and a circle of
// many bars without profile is round.
TEST(BiaxialContour, EveryPointIsAtTheSurface) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    for (const CurveBasis basis : kAllBases) {
        const BiaxialDesign b = prepareBiaxial(d, p, basis);
        const std::vector<double> levels = {0.0, 2000.0, -1000.0, 1e6};
        const std::vector<BiaxialContour> contours = biaxialContours(b, levels);
        ASSERT_EQ(contours.size(), 3u);  // 1e6 kN is above the surface
        for (const BiaxialContour& c : contours) {
            ASSERT_GE(c.points.size(), 32u);
            bool storedAxis = false;
            for (const ContourPoint& m : c.points) {
                EXPECT_NEAR(biaxialUtilisation(b, {c.Pu, m.Mux, m.Muy}), 1, 1e-9)
                    << static_cast<int>(basis) << " at " << c.Pu << " kN: " << m.Mux << ", "
                    << m.Muy;
                // +Mux is the stored axis of the example (Sumbu Kuat)
                // (cos 90 degrees leaves a Muy of 1e-16 of the moment)
                if (m.Mux > 0 && std::abs(m.Muy) < 1e-12 * m.Mux) {
                    storedAxis = true;
                    EXPECT_EQ(m.Mux, designMomentAt(b.stored, c.Pu));
                }
            }
            EXPECT_TRUE(storedAxis);
        }
    }
    DataKolom round = exampleDesign();
    round.bentuk = Bentuk::Lingkaran;
    round.h = 600;
    round.nbar = 40;
    round.idx_profil = -1;
    const BiaxialDesign b = prepareBiaxial(round, profileFor(round));
    const double radius = designMomentAt(b.stored, 1500);
    const std::vector<double> level = {1500};
    const std::vector<BiaxialContour> contours = biaxialContours(b, level);
    ASSERT_EQ(contours.size(), 1u);
    for (const ContourPoint& m : contours.front().points)
        EXPECT_NEAR(std::hypot(m.Mux, m.Muy), radius, 1e-3 * radius);
}

}  // namespace
}  // namespace kolom
