#include <gtest/gtest.h>

#include <cmath>

#include "analysis/design_basis.h"
#include "analysis/kurva.h"
#include "analysis/section_forces.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

// A plain square RC column: h = 400, 4 D20 at d1 = 50 (two layers of two bars,
// As = 2 x pi x 10^2 = 628.3185 mm2 at depths 50 and 350), fc = 30 (beta1 =
// 0.85, block stress 25.5 MPa), fy = 400 (yield strain 0.002), no profile.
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

SectionState evaluate(const DataKolom& d, double c, bool exact) {
    SectionModel m = buildSectionModel(d, profileFor(d));
    m.section = exact ? SectionKind::Exact : SectionKind::Gross;
    SectionState s;
    GayaPenampang(m, c, 0, s);
    return s;
}

double P(const SectionState& s) { return -s.axialSum; }
double McentreOf(const SectionState& s, double h) { return s.M0 + h / 2 * P(s); }

TEST(ExactSection, PlainSquareByHand) {
    const DataKolom d = plainSquare();
    // c = 200: a = 170 < h. Top layer: strain 0.003 x 150 / 200 = 0.00225,
    // yielded, in the block: -(400 - 25.5) x 628.3185 = -235305.29 N. Bottom
    // layer: 0.00225 in tension, +251327.41 N. Cc = 25.5 x 170 x 400 = 1734000 N
    // at y0 = 85.
    //   P = 1734000 + 235305.29 - 251327.41 = 1717977.88 N
    //   M about the centre = 1734000 x 115 + 235305.29 x 150 + 251327.41 x 150
    //                      = 272404905 N mm
    // c = 600: a = 510 > h, so the block stops at a = 400: Cc = 25.5 x 400 x 400
    // = 4080000 N at y0 = 200. Top layer: 0.003 x 550 / 600 = 0.00275, yielded:
    // -235305.29 N; bottom: 0.003 x 250 / 600 = 0.00125, 250 MPa, in the block:
    // -(250 - 25.5) x 628.3185 = -141057.51 N.
    //   P = 4080000 + 235305.29 + 141057.51 = 4456362.80 N
    //   M about the centre = (235305.29 - 141057.51) x 150 = 14137167 N mm
    struct Case {
        double c, Cc, y0, topForce, bottomForce, P, M;
    };
    const Case cases[] = {
        {200, 1734000, 85, -235305.29, 251327.41, 1717977.88, 272404905},
        {600, 4080000, 200, -235305.29, -141057.51, 4456362.80, 14137167},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        const SectionState s = evaluate(d, k.c, true);
        EXPECT_NEAR(s.Cc, k.Cc, 1e-6);
        EXPECT_NEAR(s.y0, k.y0, 1e-9);
        ASSERT_EQ(s.bars.size(), 2u);
        EXPECT_NEAR(s.bars[0].gaya, k.topForce, 0.01);
        EXPECT_NEAR(s.bars[1].gaya, k.bottomForce, 0.01);
        EXPECT_NEAR(P(s), k.P, 0.01);
        EXPECT_NEAR(McentreOf(s, d.h), k.M, 1);
    }
    // The standard basis's own evaluation at the same depths keeps the gross block:
    // at c = 200 the two layers cancel, at c = 600 the block is 510 deep.
    EXPECT_NEAR(P(evaluate(d, 200, false)), 1734000, 1e-6);
    EXPECT_NEAR(P(evaluate(d, 600, false)), 25.5 * 510 * 400 + 251327.41 + 157079.63, 0.01);
}

// Which share of a bar's circle or a strip lies inside a block of depth a:
// the circle segment r^2 (acos(-u) + u sqrt(1 - u^2)) over pi r^2, u the
// block's edge below the centre in radii; a strip in proportion to its part.
TEST(ExactSection, ShareOfABarAndAStripInsideTheBlock) {
    struct Case {
        double y, size, a, bar, strip;
    };
    const Case cases[] = {
        {100, 20, 90, 0, 0},                       // edge at the top
        {100, 20, 80, 0, 0},                       // above it
        {100, 20, 95, 0.1955011094778853, 0.25},   // u = -0.5
        {100, 20, 100, 0.5, 0.5},                  // through the centre
        {100, 20, 105, 0.8044988905221147, 0.75},  // u = 0.5
        {100, 20, 110, 1, 1},                      // edge at the bottom
        {100, 20, 300, 1, 1},
        {5, 20, 300, 0.8044988905221147,
         0.75},  // the part above the compression face holds no concrete
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.a);
        EXPECT_NEAR(circleShareInBlock(k.y, k.size, k.a), k.bar, 1e-13);
        EXPECT_NEAR(stripShareInBlock(k.y, k.size, k.a), k.strip, 1e-13);
    }
}

// One layer of two D20 bars cut by the block edge 5 mm below their centres.
TEST(ExactSection, StraddlingBarByHand) {
    const DataKolom d = plainSquare();
    // a = 55, c = 55 / 0.85 = 64.70588. The segment of each bar inside the
    // block: 10^2 (acos(-0.5) + 0.5 sqrt(0.75)) = 252.74078 mm2, the two bars
    // 505.48156 mm2, whose 25.5 MPa (12889.780 N) is taken back.
    // Top layer: strain 0.003 x 14.70588 / 64.70588 = 0.00068182, 136.3636 MPa,
    // -85679.800 N, so -72790.020 N. Bottom layer: yielded, +251327.412 N.
    // Cc = 25.5 x 55 x 400 = 561000 N at y0 = 27.5.
    //   P = 561000 + 72790.020 - 251327.412 = 382462.608 N
    //   M = 561000 x 172.5 + 72790.020 x 150 + 251327.412 x 150 = 145390115 N mm
    const SectionState s = evaluate(d, 55 / 0.85, true);
    EXPECT_NEAR(s.Cc, 561000, 1e-6);
    ASSERT_EQ(s.bars.size(), 2u);
    EXPECT_NEAR(s.bars[0].gaya, -72790.020, 0.001);
    EXPECT_NEAR(s.bars[1].gaya, 251327.412, 0.001);
    EXPECT_NEAR(P(s), 382462.608, 0.001);
    EXPECT_NEAR(McentreOf(s, d.h), 145390115, 1);
}

// D36 bars in a small circle: a deduction made whole or not at all made the
// axial load jump back as the block passed a layer, so some loads had two
// neutral-axis depths. Shared out over each circle, P(c) never falls.
TEST(ExactSection, AxialLoadNeverFallsAsTheNeutralAxisDeepens) {
    DataKolom circle;
    circle.bentuk = Bentuk::Lingkaran;
    circle.h = 400;
    circle.d1 = 60;
    circle.nbar = 7;
    circle.dbar = 36;
    circle.fy = 400;
    circle.fc = 70;
    circle.n_tambahan = 2;
    circle.phi_kolom = 0.65;
    circle.phi_balok = 0.8;
    circle.idx_profil = 0;  // WH 100
    circle.idx_mutu = 1;
    DataKolom square = circle;
    square.bentuk = Bentuk::Persegi;
    square.nbar = 8;
    DataKolom weak = circle;
    weak.sumbu = Sumbu::Lemah;
    for (const DataKolom& d : {circle, square, weak}) {
        SectionModel m = buildSectionModel(d, profileFor(d));
        m.section = SectionKind::Exact;
        const SectionEvaluator e(m);
        double last = -e.axialSum(0.01, 0);
        for (double c = 0.02; c < 3 * d.h; c += 0.01) {
            const double now = -e.axialSum(c, 0);
            // rounding only, where the block and every bar have stopped changing
            ASSERT_GE(now, last - 1e-6) << "c = " << c;
            last = now;
        }
    }
}

// With no bar or strip inside the block and the block inside the section the
// two evaluations are the same to the last bit.
TEST(ExactSection, EqualToTheStandardEvaluationWithNoSteelInTheBlock) {
    DataKolom square = plainSquare();
    square.idx_profil = 6;  // WH 300, its top flange at depth 50
    square.idx_mutu = 1;
    DataKolom circle = square;
    circle.bentuk = Bentuk::Lingkaran;
    circle.nbar = 8;
    circle.idx_profil = 4;  // WH 200
    DataKolom weak = square;
    weak.sumbu = Sumbu::Lemah;
    for (const DataKolom& d : {square, circle, weak}) {
        const SectionModel m = buildSectionModel(d, profileFor(d));
        // the top of the shallowest steel: a bar's circle or a strip's face
        double shallowest = m.layers.rows.front().y - d.dbar / 2;
        for (const LapisProfil& s : m.strips.rows)
            shallowest = std::fmin(shallowest, s.yp - s.t / 2);
        // a = 0.85 c up to the top of the shallowest steel
        for (const double c : {1.0, 10.0, 30.0, shallowest / 0.85}) {
            SCOPED_TRACE(c);
            const SectionState plain = evaluate(d, c, false);
            const SectionState exact = evaluate(d, c, true);
            EXPECT_EQ(exact.axialSum, plain.axialSum);
            EXPECT_EQ(exact.M0, plain.M0);
            EXPECT_EQ(exact.Cc, plain.Cc);
        }
        // steel reaching into the block: the exact section carries less
        const double deeper = (shallowest + 1) / 0.85;
        EXPECT_LT(P(evaluate(d, deeper, true)), P(evaluate(d, deeper, false)));
    }
}

TEST(ExactSection, SquashAndFullTensionLoadsAreTheStandardCurvesAndMomentsAreLower) {
    DataKolom example = plainSquare();
    example.h = 500;
    example.d1 = 60;
    example.nbar = 12;
    example.dbar = 19;
    example.n_tambahan = 3;
    example.idx_profil = 6;
    example.idx_mutu = 1;
    DataKolom bigProfile = example;
    bigProfile.h = 700;
    bigProfile.idx_profil = 10;  // WH 428
    DataKolom circle = example;
    circle.bentuk = Bentuk::Lingkaran;
    circle.h = 600;
    circle.idx_profil = 5;
    circle.sumbu = Sumbu::Lemah;
    for (const DataKolom& d : {plainSquare(), example, bigProfile, circle}) {
        const HasilKurva plain = Hitung(d, profileFor(d));
        const HasilKurva exact = Hitung(d, profileFor(d), kExactBasis);
        ASSERT_EQ(exact.TitikKurva.size(), plain.TitikKurva.size());
        EXPECT_EQ(exact.TitikKurva.front().Pn, plain.TitikKurva.front().Pn);  // Pn0
        EXPECT_EQ(exact.TitikKurva.back().Pn, plain.TitikKurva.back().Pn);    // full tension
        EXPECT_EQ(exact.TitikKurva[1].Pn, plain.TitikKurva[1].Pn);            // PnMax
        EXPECT_EQ(exact.model.section, SectionKind::Exact);
        EXPECT_EQ(plain.model.section, SectionKind::Gross);
        // its own balanced load, lower than the gross section's, and its own
        // Pn_batas from it
        const std::size_t balanced = 2 + static_cast<std::size_t>(d.n_tambahan);
        EXPECT_EQ(exact.TitikKurva[balanced].Keterangan, "Kondisi Balans");
        EXPECT_LT(exact.totals.Pnb, plain.totals.Pnb);
        EXPECT_DOUBLE_EQ(exact.totals.Pnb / 1000, exact.TitikKurva[balanced].Pn);
        EXPECT_LE(exact.totals.Pn_batas, exact.totals.Pnb);
        // the displaced concrete counted once gives less moment at every
        // point in compression
        for (std::size_t k = 1; k + 2 < plain.TitikKurva.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_LT(exact.TitikKurva[k].Mn, plain.TitikKurva[k].Mn);
        }
    }
}

// Deep in compression the square's block reaches the far face: below that the
// gross block keeps growing, the exact one does not.
TEST(ExactSection, SquareBlockStopsAtTheSectionDepth) {
    const DataKolom d = plainSquare();
    const SectionState at = evaluate(d, 400 / 0.85, true);
    const SectionState beyond = evaluate(d, 1200, true);
    EXPECT_NEAR(at.Cc, 25.5 * 400 * 400, 1e-6);
    EXPECT_EQ(beyond.Cc, at.Cc);
    EXPECT_EQ(beyond.y0, 200);
    EXPECT_GT(evaluate(d, 1200, false).Cc, at.Cc);
}

}  // namespace
}  // namespace kolom
