#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/biaxial_curve.h"
#include "analysis/biaxial_section.h"
#include "analysis/compression_block.h"
#include "analysis/utilisation.h"

namespace kolom {
namespace {

constexpr double kPiFull = 3.141592653589793;

TEST(BiaxialSection, PlainSquareAtFortyFiveDegreesByHand) {
    // Square 400, 4 D20 in the corners at (+-150, +-150), fc 25 (Beta1 0.85),
    // fy 400, no profile; compression towards the +x+y corner, c = 200.
    //   extreme fibre t = 200 sqrt 2 = 282.843 from the centre
    //   a = 0.85 x 200 = 170: the block is the corner triangle with legs
    //   a sqrt 2, area a^2 = 28900, Cc = 0.85 x 25 x 28900 = 614125 N, its
    //   centroid 2a/3 = 113.333 below the corner: t = 169.509
    //   bar area 3.14159265358979 x 10^2 = 314.159
    //   bar (150, 150): depth 282.843 - 212.132 = 70.711, strain
    //     0.003 x (200 - 70.711) / 200 = 0.0019393, 387.868 MPa: +121852.3 N
    //   bars (-150, 150), (150, -150): depth 282.843, strain 0.0012426 in
    //     tension, 248.528 MPa: -78077.42 N each
    //   bar (-150, -150): depth 494.975, strain 0.0044246, yields: -125663.7 N
    //   P = 614125 + 121852.3 - 2 x 78077.42 - 125663.7 = 454158.8 N
    //   Mux = 614125 x 169.509 / sqrt 2 + 150 (121852.3 - 78077.42 + 78077.42
    //         + 125663.7) = 73609940 + 37127403 = 110737182 N mm = Muy
    DataKolom d = exampleDesign();
    d.h = 400;
    d.d1 = 50;
    d.nbar = 4;
    d.dbar = 20;
    const BiaxialSection s(squareGeometry(d, ProfileValues{}), 25, 400, 0);
    const BiaxialForces f = s.forces(AxisDirection::at(kPiFull / 4), 200);
    EXPECT_NEAR(f.P, 454158.77485, 1e-3);
    EXPECT_NEAR(f.Mux, 110737181.967, 1e-1);
    EXPECT_NEAR(f.Muy, 110737181.967, 1e-1);
}

TEST(BiaxialSection, TheExactSectionTakesBackTheConcreteInsideTheBlock) {
    // Square 400, 4 D20 at (+-150, +-150), WH 100 (H 100, B 100, tw 6, tf 8),
    // fc 25: 0.85 fc = 21.25 MPa. Compression towards +y, so the two bars at
    // y = 150 stand 40..60 below the face, the flange at y 42..50 and the web
    // from y 42 down. The difference of the exact section from the gross one:
    //   a = 50: half of each upper bar's circle, 157.08 mm2, taken back at
    //     the bar as the stored curve's layers do: P -21.25 x 314.159 =
    //     -6675.88 N, Mux -6675.88 x 150 = -1001383 N mm
    //   a = 100: both bars whole: -13351.77 N, x 150 = -2002765 N mm
    //   a = 200 (down to y = 0): bars, flange 800 mm2 at y 46, web 6 x 42 =
    //     252 mm2 at y 21: -21.25 x 1680.32 = -35706.77 N, Mux -21.25 x
    //     (628.319 x 150 + 800 x 46 + 252 x 21) = -2897220 N mm
    DataKolom d = exampleDesign();
    d.h = 400;
    d.d1 = 50;
    d.nbar = 4;
    d.dbar = 20;
    d.idx_profil = 0;
    const ProfileValues p = profileFor(d);
    const BiaxialSection gross(squareGeometry(d, p), 25, 400, p.fyp);
    const BiaxialSection exact(squareGeometry(d, p), 25, 400, p.fyp, SectionKind::Exact);
    struct Case {
        double a, P, Mux;
    };
    for (const Case& k :
         {Case{50, -6675.884389, -1001382.66}, Case{100, -13351.768778, -2002765.32},
          Case{200, -35706.768778, -2897220.32}}) {
        const double c = k.a / 0.85;
        const AxisDirection n = AxisDirection::at(kPiFull / 2);
        const BiaxialForces e = exact.forces(n, c), g = gross.forces(n, c);
        EXPECT_NEAR(e.P - g.P, k.P, 1e-4) << "a = " << k.a;
        EXPECT_NEAR(e.Mux - g.Mux, k.Mux, 0.05) << "a = " << k.a;
        EXPECT_NEAR(e.Muy - g.Muy, 0, 1e-6) << "a = " << k.a;
    }
}

// The clipped block and the profile integrated over the strain field against
// the same section cut into small cells, each cell's area at its centre.
TEST(BiaxialSection, BlockAndProfileAgreeWithFineCellsAtAnyAngle) {
    DataKolom d = exampleDesign();  // WH 300 of BJ 37 (fyp 240) in 500 x 500, fc 30
    d.nbar = 4;
    const ProfileValues p = profileFor(d);
    const SectionGeometry g = squareGeometry(d, p);
    SectionGeometry onlyProfile = g;
    onlyProfile.bars.clear();
    SectionGeometry nothing = onlyProfile;
    nothing.profile.clear();
    const BiaxialSection withProfile(onlyProfile, d.fc, d.fy, p.fyp);
    const BiaxialSection concrete(nothing, d.fc, d.fy, p.fyp);
    for (const double degrees : {0.0, 17.0, 45.0, 71.0, 90.0, 200.0}) {
        for (const double c : {60.0, 250.0, 520.0}) {
            const AxisDirection n = AxisDirection::at(degrees * kPiFull / 180);
            const BiaxialForces all = withProfile.forces(n, c), block = concrete.forces(n, c);
            const double top = withProfile.extremeFibre(n);
            // the profile: 400 x 400 cells in each rectangle
            double P = 0, Mux = 0, Muy = 0;
            for (const GeometryRect& r : g.profile) {
                const int nx = 400, ny = 400;
                const double dx = (r.x1 - r.x0) / nx, dy = (r.y1 - r.y0) / ny;
                for (int i = 0; i < nx; ++i) {
                    for (int j = 0; j < ny; ++j) {
                        const double x = r.x0 + (i + 0.5) * dx, y = r.y0 + (j + 0.5) * dy;
                        const double depth = top - (x * n.nx + y * n.ny);
                        const double strain = 0.003 * (c - depth) / c;
                        const double sigma = std::clamp(200000 * strain, -240.0, 240.0);
                        P += sigma * dx * dy;
                        Mux += sigma * dx * dy * y;
                        Muy += sigma * dx * dy * x;
                    }
                }
            }
            // the block: cells of 1 mm inside a of the extreme fibre
            double Cc = 0, CcX = 0, CcY = 0;
            const double a = Beta1(d.fc) * c;
            for (int i = 0; i < 500; ++i) {
                for (int j = 0; j < 500; ++j) {
                    const double x = -249.5 + i, y = -249.5 + j;
                    if (top - (x * n.nx + y * n.ny) > a) continue;
                    Cc += 0.85 * d.fc;
                    CcX += 0.85 * d.fc * x;
                    CcY += 0.85 * d.fc * y;
                }
            }
            SCOPED_TRACE(std::to_string(degrees) + " degrees, c " + std::to_string(c));
            const double whole = 0.85 * d.fc * 250000;  // the whole square
            EXPECT_NEAR(block.P, Cc, 2e-3 * whole);
            EXPECT_NEAR(block.Mux, CcY, 2e-3 * whole * 250);
            EXPECT_NEAR(block.Muy, CcX, 2e-3 * whole * 250);
            const double scale = p.fyp * 11350;  // the profile yielding whole, N
            EXPECT_NEAR(all.P - block.P, P, 2e-4 * scale);
            EXPECT_NEAR(all.Mux - block.Mux, Mux, 2e-4 * scale * 150);
            EXPECT_NEAR(all.Muy - block.Muy, Muy, 2e-4 * scale * 150);
        }
    }
}

DataKolom squareDesign(Sumbu axis) {
    DataKolom d = exampleDesign();  // 500 square, 12 D19, WH 300
    d.sumbu = axis;
    return d;
}

DataKolom circleDesign(double nbar, int profile) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    d.nbar = nbar;
    d.idx_profil = profile;
    return d;
}

struct Design {
    std::string name;
    DataKolom d;
    // the exact section takes the displaced concrete back; the code's has its
    // own points, beta1, phi and top cut
    CurveBasis basis = CurveBasis::Standard;
    Transverse transverse = Transverse::Tied;
    BasisSettings settings() const { return {transverse}; }
};

std::vector<Design> designs() {
    DataKolom circleWeak = circleDesign(16, 5);
    circleWeak.sumbu = Sumbu::Lemah;
    return {{"square strong", squareDesign(Sumbu::Kuat)},
            {"square weak", squareDesign(Sumbu::Lemah)},
            {"circle 12 bars strong", circleDesign(12, 6)},
            {"circle 16 bars weak", circleWeak},
            {"exact square strong", squareDesign(Sumbu::Kuat), CurveBasis::Exact},
            {"exact circle 16 bars weak", circleWeak, CurveBasis::Exact},
            {"code square weak", squareDesign(Sumbu::Lemah), CurveBasis::Sni2847},
            {"code circle 12 bars strong, spiral", circleDesign(12, 6), CurveBasis::Sni2847,
             Transverse::Spiral}};
}

// Loads across the whole curve (kN, kN-m, as magnitudes of the moment).
const BiaxialLoad kLoads[] = {{6000, 0, 250}, {3000, 0, 600},  {1000, 0, 500},
                              {0, 0, 400},    {-1500, 0, 200}, {7500, 0, 60}};

// The design's own axis and the other one, as moment components of size M.
BiaxialLoad about(Sumbu axis, double Pu, double M, double other = 0) {
    return axis == Sumbu::Kuat ? BiaxialLoad{Pu, M, other} : BiaxialLoad{Pu, other, M};
}

TEST(Biaxial, TheCurveOfADirectionFollowsThePointRules) {
    // Example design (n_tambahan 3, fc 30, 500 x 500: 0.1 fc Ag = 750 kN,
    // phi 0.65 / 0.8) with the moment at 30 degrees from +Muy.
    const DataKolom d = squareDesign(Sumbu::Kuat);
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    const double beta = kPiFull / 6;
    const HasilKurva r = curveInDirection(b, beta);
    const auto& rows = r.TitikKurva;
    ASSERT_EQ(rows.size(), 11u);
    const PointKind kinds[] = {PointKind::Pn0,        PointKind::PnMax,    PointKind::Tekan,
                               PointKind::Tekan,      PointKind::Tekan,    PointKind::Balans,
                               PointKind::Tarik,      PointKind::Tarik,    PointKind::Tarik,
                               PointKind::BalokMurni, PointKind::FullTarik};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].kind, kinds[k]) << "row " << k + 1;
        EXPECT_EQ(rows[k].Keterangan, pointLabel(kinds[k]));
    }
    // the squash load, 0.8 of it and full tension are those of the section
    EXPECT_EQ(rows[0].Pn, b.storedRows().TitikKurva[0].Pn);
    EXPECT_EQ(rows[1].Pn, b.storedRows().TitikKurva[1].Pn);
    EXPECT_EQ(rows[10].Pn, b.storedRows().TitikKurva[10].Pn);
    EXPECT_EQ(rows[0].Mn, 0);
    EXPECT_EQ(rows[10].Mn, 0);
    // the balanced point of this direction: the farthest bar at fy / Es
    const BiaxialAxis balanced = solveBiaxialBalanced(b.section, beta);
    const double Pnb = rows[5].Pn;
    EXPECT_NEAR(Pnb, balanced.forces.P / 1000, 1e-9);
    EXPECT_NEAR(rows[5].Mn, std::hypot(balanced.forces.Mux, balanced.forces.Muy) / 1e6, 1e-9);
    const double strain =
        0.003 * (b.section.deepestBar(AxisDirection::at(balanced.phi)) - balanced.c) / balanced.c;
    EXPECT_NEAR(strain, 400.0 / 200000, 1e-12);
    // the extra points divide PnMax..Pnb and Pnb..0 in four equal steps
    const double PnMax = rows[1].Pn;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(rows[1 + i].Pn, PnMax - i * (PnMax - Pnb) / 4, 1e-9);
        EXPECT_NEAR(rows[5 + i].Pn, Pnb - i * Pnb / 4, 1e-9);
    }
    EXPECT_EQ(rows[9].Pn, 0);
    // each moment is the section's moment at that load in this direction
    for (std::size_t k = 1; k < 10; ++k) {
        if (k == 5) continue;
        const BiaxialAxis axis = solveBiaxialAxis(b.section, beta, rows[k].Pn * 1000);
        EXPECT_NEAR(rows[k].Mn, std::hypot(axis.forces.Mux, axis.forces.Muy) / 1e6,
                    1e-6 * rows[k].Mn);
    }
    // Pn_batas = 750 kN, below this direction's balanced load: phi 0.65 above
    // it, 0.8 - P x 0.15 / 750 below, 0.8 from zero load down
    ASSERT_GT(Pnb, 750);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double P = rows[k].Pn;
        const double phi = P > 750 ? 0.65 : P > 0 ? 0.8 - P * (0.15 / 750) : 0.8;
        EXPECT_NEAR(r.TitikKurvaReduksi[k].phi, phi, 1e-12) << "row " << k + 1;
        EXPECT_EQ(r.TitikKurvaReduksi[k].phiPn, P * r.TitikKurvaReduksi[k].phi);
        EXPECT_EQ(r.TitikKurvaReduksi[k].phiMn, rows[k].Mn * r.TitikKurvaReduksi[k].phi);
    }
    // the outline is cut at phi PnMax
    EXPECT_EQ(r.outline.front().P, 0.65 * PnMax);
}

TEST(Biaxial, TheStoredAxisIsTheStoredCurveAndTheThreeFieldUtilisation) {
    for (const Design& t : designs()) {
        SCOPED_TRACE(t.name);
        const BiaxialDesign b = prepareBiaxial(t.d, profileFor(t.d), t.basis, t.settings());
        const Sumbu own = t.d.sumbu;
        const double ownAngle = own == Sumbu::Kuat ? momentAngle(1, 0) : momentAngle(0, 1);
        if (t.basis != CurveBasis::Sni2847) {
            const HasilKurva along = curveInDirection(b, ownAngle);
            ASSERT_EQ(along.TitikKurva.size(), b.storedRows().TitikKurva.size());
            for (std::size_t k = 0; k < along.TitikKurva.size(); ++k) {
                EXPECT_EQ(along.TitikKurva[k].Pn, b.storedRows().TitikKurva[k].Pn);
                EXPECT_EQ(along.TitikKurva[k].Mn, b.storedRows().TitikKurva[k].Mn);
                EXPECT_EQ(along.TitikKurvaReduksi[k].phi, b.storedRows().TitikKurvaReduksi[k].phi);
            }
        }
        // the basis's own curve, bit for bit: the run's curve of that basis
        const RunCurve run = computeCurve(t.d, profileFor(t.d), t.basis, t.settings());
        const RunCurve direction = runCurveInDirection(b, ownAngle);
        const std::vector<OutlinePoint>& stored = designOutlineOf(run);
        const std::vector<OutlinePoint>& along = designOutlineOf(direction);
        ASSERT_EQ(along.size(), stored.size());
        for (std::size_t k = 0; k < along.size(); ++k) {
            EXPECT_EQ(along[k].P, stored[k].P);
            EXPECT_EQ(along[k].M, stored[k].M);
        }
        for (const BiaxialLoad& l : kLoads) {
            // exactly along the axis: the three-field row's utilisation
            EXPECT_EQ(biaxialUtilisation(b, about(own, l.Pu, l.Muy)),
                      utilisation(b.stored, l.Pu, l.Muy));
            EXPECT_EQ(biaxialUtilisation(b, about(own, l.Pu, -l.Muy)),
                      utilisation(b.stored, l.Pu, l.Muy));
            // a hair off the axis: the biaxial analysis itself, within 0.1 %
            const double u = utilisation(b.stored, l.Pu, l.Muy);
            EXPECT_NEAR(biaxialUtilisation(b, about(own, l.Pu, l.Muy, 1e-7 * l.Muy)), u, 1e-3 * u)
                << l.Pu << " kN, " << l.Muy << " kN-m";
        }
    }
}

TEST(Biaxial, TheOtherAxisIsTheCurveOfTheOtherAxis) {
    // Squares and circles whose bar count is a multiple of 4 look the same
    // turned by 90 degrees but for the profile, so the moment about the other
    // axis meets the stored curve of a design bent about that axis.
    for (const Design& t : designs()) {
        SCOPED_TRACE(t.name);
        const BiaxialDesign b = prepareBiaxial(t.d, profileFor(t.d), t.basis, t.settings());
        DataKolom turned = t.d;
        turned.sumbu = t.d.sumbu == Sumbu::Kuat ? Sumbu::Lemah : Sumbu::Kuat;
        const RunCurve other = computeCurve(turned, profileFor(turned), t.basis, t.settings());
        for (const BiaxialLoad& l : kLoads) {
            const double u = utilisation(other, l.Pu, l.Muy);
            EXPECT_NEAR(biaxialUtilisation(b, about(turned.sumbu, l.Pu, l.Muy)), u, 1e-3 * u)
                << l.Pu << " kN, " << l.Muy << " kN-m";
        }
    }
}

TEST(Biaxial, MirroredMomentsGiveTheSameUtilisation) {
    for (const Design& t : designs()) {
        SCOPED_TRACE(t.name);
        const BiaxialDesign b = prepareBiaxial(t.d, profileFor(t.d), t.basis, t.settings());
        for (const double degrees : {10.0, 35.0, 60.0, 85.0}) {
            const double beta = degrees * kPiFull / 180;
            const BiaxialLoad l{2500, 450 * std::sin(beta), 450 * std::cos(beta)};
            const double u = biaxialUtilisation(b, l);
            EXPECT_GT(u, 0.2);
            EXPECT_NEAR(biaxialUtilisation(b, {l.Pu, -l.Mux, l.Muy}), u, 1e-9 * u) << degrees;
            EXPECT_NEAR(biaxialUtilisation(b, {l.Pu, l.Mux, -l.Muy}), u, 1e-9 * u) << degrees;
            EXPECT_NEAR(biaxialUtilisation(b, {l.Pu, -l.Mux, -l.Muy}), u, 1e-9 * u) << degrees;
        }
    }
}

TEST(Biaxial, AnOddCircleIsMirroredOnlyAcrossItsPlaneOfBending) {
    // Seven bars: one at the +y face, a pair near the -y face. Moments of
    // either sign of Muy mirror across the plane of bending; the opposite
    // Mux meets the pair first, not the stored curve's single bar.
    const DataKolom d = circleDesign(7, -1);
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    for (const BiaxialLoad& l : kLoads) {
        if (l.Pu > 5000) continue;  // on the plateau every direction is alike
        const double up = biaxialUtilisation(b, {l.Pu, l.Muy, 0});
        const double down = biaxialUtilisation(b, {l.Pu, -l.Muy, 0});
        EXPECT_EQ(up, utilisation(b.stored, l.Pu, l.Muy));
        EXPECT_GT(std::fabs(down / up - 1), 1e-3) << l.Pu << " kN";
        const BiaxialLoad skew{l.Pu, 0.6 * l.Muy, 0.8 * l.Muy};
        EXPECT_NEAR(biaxialUtilisation(b, {skew.Pu, skew.Mux, -skew.Muy}),
                    biaxialUtilisation(b, skew), 1e-9);
    }
}

TEST(Biaxial, ACircleWithManyBarsAndNoProfileIsAlikeInEveryDirection) {
    const DataKolom d = circleDesign(40, -1);
    for (const CurveBasis basis : {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847}) {
        const BiaxialDesign b = prepareBiaxial(d, profileFor(d), basis);
        // With the concrete the bars displace taken back, the bars cut by the
        // block's edge change with the direction: a share of a bar more or
        // less inside the block moves the utilisation by about 0.1 %.
        const double within = basis == CurveBasis::Standard ? 1e-3 : 2e-3;
        for (const BiaxialLoad& l : kLoads) {
            const double u = utilisation(b.stored, l.Pu, l.Muy);
            for (double degrees = 0; degrees < 360; degrees += 7.5) {
                const double beta = degrees * kPiFull / 180;
                EXPECT_NEAR(
                    biaxialUtilisation(b, {l.Pu, l.Muy * std::sin(beta), l.Muy * std::cos(beta)}),
                    u, within * u)
                    << static_cast<int>(basis) << ", " << degrees << " degrees, " << l.Pu << " kN";
            }
        }
    }
}

TEST(Biaxial, TheNeutralAxisIsFoundForEveryDirection) {
    // A profile bent about its weak axis in a square, a circle whose single
    // bar stands on one face, and the largest profile with four small bars in
    // a 450 square, where the steel is nearly all profile: between the axes
    // the neutral axis turns up to 10, 19 and 28 degrees away from the moment.
    DataKolom profileOnly = squareDesign(Sumbu::Kuat);
    profileOnly.h = 450;
    profileOnly.idx_profil = 10;
    profileOnly.nbar = 4;
    profileOnly.dbar = 13;
    for (const Design& t :
         {Design{"square weak", squareDesign(Sumbu::Lemah)},
          Design{"circle 7 bars", circleDesign(7, 8)},
          Design{"WH 428 with 4 D13, exact section", profileOnly, CurveBasis::Exact}}) {
        SCOPED_TRACE(t.name);
        const BiaxialDesign b = prepareBiaxial(t.d, profileFor(t.d), t.basis, t.settings());
        const SectionTotals& totals = b.storedRows().totals;
        double widest = 0;
        for (int step = 0; step < 720; ++step) {
            const double beta = -kPiFull + step * (kPiFull / 360);
            for (const double Pn : {totals.PnMax, 0.6 * totals.PnMax, totals.Pnb / 2, 0.0}) {
                const BiaxialAxis axis = solveBiaxialAxis(b.section, beta, Pn);
                ASSERT_TRUE(axis.converged) << step / 2.0 << " degrees, " << Pn << " N";
                EXPECT_NEAR(axis.forces.P, Pn, 1e-3);
                // the moment points along beta
                const double M = std::hypot(axis.forces.Mux, axis.forces.Muy);
                EXPECT_NEAR(axis.forces.Mux / M, std::sin(beta), 1e-9);
                EXPECT_NEAR(axis.forces.Muy / M, std::cos(beta), 1e-9);
                EXPECT_LT(axis.turns, 60);
                widest = std::max(widest, std::fabs(std::remainder(axis.phi - beta, 2 * kPiFull)));
            }
            const BiaxialAxis balanced = solveBiaxialBalanced(b.section, beta);
            ASSERT_TRUE(balanced.converged) << step / 2.0 << " degrees";
            const double Mb = std::hypot(balanced.forces.Mux, balanced.forces.Muy);
            EXPECT_NEAR(balanced.forces.Mux / Mb, std::sin(beta), 1e-9);
            EXPECT_NEAR(balanced.forces.Muy / Mb, std::cos(beta), 1e-9);
        }
        // the sweep did meet axes far from the moment's direction
        EXPECT_GT(widest * 180 / kPiFull, 5);
    }
}

TEST(Biaxial, SharedCurvesGiveEachCaseItsOwnCurvesUtilisation) {
    const DataKolom d = squareDesign(Sumbu::Kuat);
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> P(-3000, 8000), M(-700, 700);
    std::vector<BiaxialLoad> loads;
    for (int k = 0; k < 400; ++k) loads.push_back({P(random), M(random), M(random)});
    loads.push_back({2000, 500, 0});  // along the stored axis
    loads.push_back({2000, 0, 0});    // no moment
    loads.push_back({2000, 0, -500});
    loads.push_back({2000, std::nan(""), 300});  // no direction: never OK
    const std::vector<double> shared = biaxialUtilisations(b, loads);
    ASSERT_EQ(shared.size(), loads.size());
    for (std::size_t k = 0; k + 1 < loads.size(); ++k) {  // all but the last, below
        const double own = biaxialUtilisation(b, loads[k]);
        EXPECT_NEAR(shared[k], own, 5e-4 * own) << "case " << k;
    }
    EXPECT_EQ(shared[400], utilisation(b.stored, 2000, 500));
    EXPECT_EQ(shared[401], utilisation(b.stored, 2000, 0));
    EXPECT_TRUE(std::isnan(shared[403]));
    // a few directions: each its own curve, exactly
    const std::vector<BiaxialLoad> few(loads.begin(), loads.begin() + 10);
    const std::vector<double> own = biaxialUtilisations(b, few);
    for (std::size_t k = 0; k < few.size(); ++k) EXPECT_EQ(own[k], biaxialUtilisation(b, few[k]));
}

}  // namespace
}  // namespace kolom
