#include "graphics/annotated_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/tabel_profil.h"
#include "recording_surface.h"

namespace kolom {
namespace {

TEST(RoundTicks, StepsAreOneTwoOrFiveTimesAPowerOfTenAndStayInside) {
    const struct {
        double lo, hi;
        int count;
        std::vector<double> ticks;
    } cases[] = {
        {-4800, 10700, 8, {-4000, -2000, 0, 2000, 4000, 6000, 8000, 10000}},
        {-46, 966, 6, {0, 200, 400, 600, 800}},
        {0, 1, 4, {0, 0.5, 1}},
        {0.013, 0.061, 5, {0.02, 0.03, 0.04, 0.05, 0.06}},
        {-3, -1, 2, {-3, -2, -1}},
        {1, 1, 5, {}},  // an empty interval has no ticks
    };
    for (const auto& c : cases) {
        const std::vector<double> t = roundTicks(c.lo, c.hi, c.count);
        ASSERT_EQ(t.size(), c.ticks.size()) << c.lo << " " << c.hi;
        for (std::size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], c.ticks[k], 1e-12);
    }
    // Far from zero for its width the step is below the spacing of doubles
    // there: the loop still ends.
    EXPECT_LE(roundTicks(1e24, 1e24 + 3e8, 5).size(), 51u);
}

TEST(ThinLine, ShownWidthGrowsOnlyWithTheSquareRootOfTheScale) {
    EXPECT_DOUBLE_EQ(thinLineFor(1), 1);
    EXPECT_DOUBLE_EQ(thinLineFor(0.5), 1);  // a smaller picture keeps a whole pixel
    EXPECT_DOUBLE_EQ(thinLineFor(4) * 4, 2);
    EXPECT_NEAR(thinLineFor(10) * 10, std::sqrt(10.0), 1e-12);
}

TEST(AnnotatedDiagram, CasesFarOutsideTheCurveWidenTheRangeAndGetTheirVerdictColour) {
    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    const std::vector<LoadCase> loads = {{"inside", 1500, 150}, {"far", -9000, -2500}};
    const std::vector<CheckedCase> cases = casesToCheck(r, d, &loads);
    ASSERT_EQ(cases.size(), 2u);
    test::RecordingSurface s;
    plotAnnotatedDiagram(s, r, cases, AnnotatedLayout{});
    ASSERT_TRUE(s.allFinite());
    const auto coords = s.only(test::Op::Coordinates);
    ASSERT_FALSE(coords.empty());
    const auto& c = coords.back().v;  // left, top, right, bottom
    EXPECT_LT(c[0], 0);
    EXPECT_GT(c[2], 2500);   // the mirrored moment of "far" lies inside
    EXPECT_LT(c[3], -9000);  // and its load
    // Each verdict in its own shape as well as its colour, so that it reads
    // in grey: a filled green circle within capacity, a red cross of two
    // lines beyond it; each for its case's marker and its legend sample.
    int redCircles = 0, greenDiscs = 0, greenRings = 0, redLines = 0;
    for (const auto& circle : s.only(test::Op::Circle)) {
        if (circle.colour == kRed) ++redCircles;
        if (circle.colour == Colour{0, 150, 0}) ++(circle.filled ? greenDiscs : greenRings);
    }
    for (const auto& line : s.only(test::Op::Line)) {
        if (line.colour == kRed) ++redLines;
    }
    EXPECT_EQ(greenDiscs, 2);
    EXPECT_EQ(greenRings, 0);
    EXPECT_EQ(redCircles, 0);
    EXPECT_EQ(redLines, 4);
    // The case numbers stand in frames of their verdict's colour: one each.
    int redFrames = 0, greenFrames = 0;
    for (const auto& frame : s.only(test::Op::Rectangle)) {
        if (frame.filled) continue;
        if (frame.colour == kRed) ++redFrames;
        if (frame.colour == Colour{0, 150, 0}) ++greenFrames;
    }
    EXPECT_EQ(redFrames, 1);
    EXPECT_EQ(greenFrames, 1);
}

// The cases a diagram marks when a run has more than it can number: each
// keeps the number it has in the load file, and the legend says how many of
// how many are marked, only when some are left out.
TEST(AnnotatedDiagram, MarkedCasesKeepTheirOwnNumbersAndTheLegendCountsTheRest) {
    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    // Inside the curve (green) and far beyond it (red), as cases 7 and 150.
    const std::vector<CheckedCase> cases =
        checkLoadCases(r, {{"a", 1500, 150, 7}, {"b", -9000, 900, 150}});
    const struct {
        std::size_t caseCount;
        const char* note;  // the legend's count, or none
    } runs[] = {
        {150, "Ditandai 2 dari 150 kasus beban (utilisasi tertinggi)"},
        {2, nullptr},  // all marked: nothing to say
        {0, nullptr},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.caseCount);
        test::RecordingSurface s;
        AnnotatedLayout layout;
        layout.caseCount = run.caseCount;
        plotAnnotatedDiagram(s, r, cases, layout);
        std::vector<std::string> caseLabels, notes;
        for (const auto& t : s.only(test::Op::Text)) {
            if (t.colour == kRed || t.colour == Colour{0, 150, 0}) caseLabels.push_back(t.text);
            if (t.text.find("Ditandai") != std::string::npos) notes.push_back(t.text);
        }
        std::sort(caseLabels.begin(), caseLabels.end());
        EXPECT_EQ(caseLabels, (std::vector<std::string>{"150", "7"}));
        EXPECT_EQ(notes,
                  run.note ? std::vector<std::string>{run.note} : std::vector<std::string>{});
    }
}

TEST(AnnotatedDiagram, StoredLoadPointIsTheCaseOnlyWhenItIsALoad) {
    DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    ASSERT_EQ(casesToCheck(r, d, nullptr).size(), 1u);
    d.Pu = 0;
    d.Mu = -5;
    EXPECT_TRUE(casesToCheck(r, d, nullptr).empty());
}

}  // namespace
}  // namespace kolom
