#include "analysis/biaxial_contour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/kurva.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

// The design moment of one direction, from its own uniaxial curve.
double uniaxialMoment(const DataKolom& d, double Pu) {
    return designMomentAt(computeCurve(d, profileFor(d), CurveBasis::Standard), Pu);
}

TEST(BiaxialContour, TheLoadRangeRunsFromFullTensionToTheTopCut) {
    // A hand outline: plateau at 1000 kN to 100 kN-m, then down to full
    // tension at -500 kN, closed up the load axis.
    const std::vector<OutlinePoint> outline = {{0, 1000}, {100, 1000}, {200, 400},
                                               {150, 0},  {0, -500},   {0, 1000}};
    const LoadRange r = loadRangeOf(outline);
    EXPECT_EQ(r.top, 1000);
    EXPECT_EQ(r.bottom, -500);
}

TEST(BiaxialContour, ACircleWithoutProfileGivesACircle) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    d.nbar = 24;
    d.idx_profil = -1;
    d.idx_mutu = -1;
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    const std::vector<double> levels = {0, 2500};
    const std::vector<BiaxialContour> contours = biaxialContours(b, levels);
    ASSERT_EQ(contours.size(), 2U);
    for (const BiaxialContour& c : contours) {
        const double R = uniaxialMoment(d, c.Pu);
        ASSERT_GT(R, 0);
        ASSERT_GE(c.points.size(), 32U);
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            const ContourPoint p = c.points[k], q = c.points[(k + 1) % c.points.size()];
            SCOPED_TRACE("Pu " + std::to_string(c.Pu) + ", vertex " + std::to_string(k));
            EXPECT_NEAR(std::hypot(p.Mux, p.Muy), R, 0.005 * R);
            // the polygon between vertices too
            EXPECT_NEAR(std::hypot((p.Mux + q.Mux) / 2, (p.Muy + q.Muy) / 2), R, 0.005 * R);
        }
    }
}

TEST(BiaxialContour, ASquareContourIsSymmetricAboutBothAxes) {
    const DataKolom d = exampleDesign();  // 500 square, 12 D19, WH profile
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    const std::vector<double> levels = {1500};
    const std::vector<BiaxialContour> contours = biaxialContours(b, levels);
    ASSERT_EQ(contours.size(), 1U);
    for (const ContourPoint& p : contours[0].points) {
        const double R = std::hypot(p.Mux, p.Muy);
        EXPECT_NEAR(contourRadius(contours[0], -p.Mux, p.Muy), R, 0.005 * R);
        EXPECT_NEAR(contourRadius(contours[0], p.Mux, -p.Muy), R, 0.005 * R);
    }
}

// Between its vertices the polygon stays within 0.25 % of the surface (half
// the 0.5 % a picture may miss it by; 32 directions alone miss it by more
// near the axes): at the middle of every edge, against the curve of that
// very direction.
TEST(BiaxialContour, ThePolygonFollowsTheSurfaceBetweenItsVertices) {
    const DataKolom d = exampleDesign();
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    const std::vector<double> levels = {0, 3000};
    const std::vector<BiaxialContour> contours = biaxialContours(b, levels);
    ASSERT_EQ(contours.size(), 2U);
    for (const BiaxialContour& c : contours) {
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            const ContourPoint p = c.points[k], q = c.points[(k + 1) % c.points.size()];
            const double x = (p.Mux + q.Mux) / 2, y = (p.Muy + q.Muy) / 2;
            const double beta = momentAngle(x, y);
            const double M = designMomentAt(runCurveInDirection(b, beta), c.Pu);
            SCOPED_TRACE("Pu " + std::to_string(c.Pu) + ", beta " + std::to_string(beta));
            EXPECT_NEAR(contourRadius(c, x, y), M, 0.0025 * M);
        }
    }
}

TEST(BiaxialContour, ItCrossesTheAxesAtTheUniaxialCurvesMoments) {
    // The profile makes the two axes differ: Mux is about its strong axis,
    // Muy about its weak one, each the curve of the design turned that way.
    DataKolom strong = exampleDesign();
    DataKolom weak = strong;
    weak.sumbu = Sumbu::Lemah;
    const BiaxialDesign b = prepareBiaxial(strong, profileFor(strong));
    const std::vector<double> levels = {0, 1500, 4000};
    const std::vector<BiaxialContour> contours = biaxialContours(b, levels);
    ASSERT_EQ(contours.size(), 3U);
    for (const BiaxialContour& c : contours) {
        SCOPED_TRACE("Pu " + std::to_string(c.Pu));
        const double Mx = uniaxialMoment(strong, c.Pu), My = uniaxialMoment(weak, c.Pu);
        EXPECT_GT(Mx, 1.05 * My);
        EXPECT_NEAR(contourRadius(c, 1, 0), Mx, 1e-9 * Mx);
        EXPECT_NEAR(contourRadius(c, -1, 0), Mx, 1e-9 * Mx);
        EXPECT_NEAR(contourRadius(c, 0, 1), My, 0.005 * My);
        EXPECT_NEAR(contourRadius(c, 0, -1), My, 0.005 * My);
    }
}

TEST(BiaxialContour, ALevelOutsideTheCurveHasNoContour) {
    const DataKolom d = exampleDesign();
    const BiaxialDesign b = prepareBiaxial(d, profileFor(d));
    const LoadRange r = loadRangeOf(designOutlineOf(b.stored));
    const std::vector<double> levels = {r.top + 1, 0, r.bottom - 1};
    const std::vector<BiaxialContour> contours = biaxialContours(b, levels);
    ASSERT_EQ(contours.size(), 1U);
    EXPECT_EQ(contours[0].Pu, 0);
}

TEST(BiaxialContour, LevelsAreTheGoverningLoadZeroAndTwoBetween) {
    const LoadRange range{-2000, 6000};  // 2 % of 8000 = 160 kN is too close
    struct Case {
        std::string what;
        double governing;
        std::vector<double> cases, levels;
    };
    const std::vector<Case> table = {
        {"spread", 3000, {300, 3000, 3300}, {3000, 0, 1100, 2200}},
        {"tension case", 900, {-1200, 900}, {900, 0, -500, 200}},
        {"one too close to 0", 900, {-600, 900}, {900, 0, 400}},
        {"one case", 1500, {1500}, {1500, 0, 500, 1000}},
        {"one near 0", 90, {90}, {90}},
        {"beyond the top", 7000, {7000, 1000}, {0, 2333.333333333333, 4666.666666666667}},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.what);
        const std::vector<double> levels = contourLevels(k.governing, k.cases, range);
        ASSERT_EQ(levels.size(), k.levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], k.levels[i], 1e-9);
    }
}

}  // namespace
}  // namespace kolom
