#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/drawings.h"
#include "recording_surface.h"

namespace kolom {
namespace {

using test::Op;
using test::Recorded;
using test::RecordingSurface;
using ::testing::DoubleEq;
using ::testing::Pointwise;

// Five points (n_tambahan 0): squash load, PnMax, balanced, pure bending,
// pure tension. dM = 300, dP = 6000.
HasilKurva fivePoints() {
    HasilKurva r;
    r.TitikKurva = {{5000, 0, PointKind::Pn0, "Pn0"},
                    {4000, 100, PointKind::PnMax, "PnMax dan Mn e-min"},
                    {1500, 300, PointKind::Balans, "Kondisi Balans"},
                    {0, 200, PointKind::BalokMurni, "Balok Murni"},
                    {-1000, 0, PointKind::FullTarik, "Full tarik"}};
    r.TitikKurvaReduksi = {
        {3250, 0, 0.65}, {2600, 65, 0.65}, {975, 195, 0.65}, {0, 160, 0.8}, {-800, 0, 0.8}};
    r.outline = designOutline(r.TitikKurvaReduksi);
    r.totals.n_titik = 5;
    return r;
}

HasilKurva withMoments(HasilKurva r, double factor) {
    for (BarisTitikKurva& row : r.TitikKurva) row.Mn *= factor;
    for (BarisTitikKurvaReduksi& row : r.TitikKurvaReduksi) row.phiMn *= factor;
    r.outline = designOutline(r.TitikKurvaReduksi);
    return r;
}

DataKolom load(double Pu, double Mu) {
    DataKolom d = exampleDesign();
    d.Pu = Pu;
    d.Mu = Mu;
    return d;
}

RecordingSurface drawn(const DataKolom& d, const HasilKurva& r) {
    RecordingSurface s;
    Plot_KurvaINT(s, d, r);
    EXPECT_TRUE(s.allFinite());
    EXPECT_EQ(s.penWidth(), 1);  // what the axes of the next call are drawn with
    EXPECT_EQ(s.penStyle(), PenStyle::Solid);
    return s;
}

struct Expected {
    Op op;
    std::vector<double> v;
    Colour colour = kBlack;
    int penWidth = 1;
    PenStyle style = PenStyle::Solid;
    std::string text = {};
};

TEST(InteractionDiagram, DrawsAxesGuidesCurvesAndNumbersInOrder) {
    const RecordingSurface s = drawn(load(0, 0), fivePoints());
    constexpr PenStyle dotted = PenStyle::Dotted;
    const std::vector<Expected> expected = {
        {Op::Coordinates, {-15, 5300, 315, -1300}},  // 5 % margins, y up
        {Op::Clear, {}},
        {Op::Line, {-15, 0, 315, 0}},  // axes
        {Op::Line, {0, 5300, 0, -1300}},
        {Op::Line, {0, 5000, 100, 4000}, kBlack, 1, dotted},  // cut off by PnMax
        {Op::Line, {0, 0, 100, 4000}, kGreen, 1, dotted},     // minimum eccentricity
        {Op::Line, {0, 0, 300, 1500}, kGreen, 1, dotted},     // balanced
        {Op::MoveTo, {0, 4000}},                              // nominal curve from the plateau
        {Op::LineTo, {0, 4000, 100, 4000}},
        {Op::LineTo, {100, 4000, 300, 1500}},
        {Op::LineTo, {300, 1500, 200, 0}},
        {Op::LineTo, {200, 0, 0, -1000}},
        {Op::MoveTo, {0, 5000}},
        {Op::Text, {0, 5000}, kBlue, 1, PenStyle::Solid, " 1 "},
        {Op::MoveTo, {100, 4000}},
        {Op::Text, {100, 4000}, kBlue, 1, PenStyle::Solid, " 2 "},
        {Op::MoveTo, {300, 1500}},
        {Op::Text, {300, 1500}, kBlue, 1, PenStyle::Solid, " 3 "},
        {Op::MoveTo, {200, 0}},
        {Op::Text, {200, 0}, kBlue, 1, PenStyle::Solid, " 4 "},
        {Op::MoveTo, {0, -1000}},
        {Op::Text, {0, -1000}, kBlue, 1, PenStyle::Solid, " 5 "},
        {Op::MoveTo, {0, 2600}, kBlack, 2},  // design curve, thick, fore colour restored
        {Op::LineTo, {0, 2600, 65, 2600}, kBlack, 2},
        {Op::LineTo, {65, 2600, 195, 975}, kBlack, 2},
        {Op::LineTo, {195, 975, 160, 0}, kBlack, 2},
        {Op::LineTo, {160, 0, 0, -800}, kBlack, 2},
    };
    ASSERT_EQ(s.ops.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("operation " + std::to_string(k));
        const Recorded& got = s.ops[k];
        const Expected& e = expected[k];
        EXPECT_EQ(got.op, e.op);
        EXPECT_THAT(got.v, Pointwise(DoubleEq(), e.v));
        if (e.op == Op::Coordinates || e.op == Op::Clear) continue;
        EXPECT_EQ(got.colour, e.colour);
        EXPECT_EQ(got.penWidth, e.penWidth);
        EXPECT_EQ(got.style, e.style);
        EXPECT_EQ(got.text, e.text);
    }
}

TEST(InteractionDiagram, BalancedGuideGoesToRowThreePlusExtraPoints) {
    DataKolom d = exampleDesign();
    d.n_tambahan = 2;  // 9 points, the balanced point is number 5
    const HasilKurva r = Hitung(d, profileFor(d));
    ASSERT_EQ(r.TitikKurva.size(), 9u);
    const std::vector<Recorded> lines = drawn(d, r).only(Op::Line);
    ASSERT_GE(lines.size(), 5u);
    const BarisTitikKurva& balanced = r.TitikKurva[4];
    EXPECT_THAT(lines[4].v,
                Pointwise(DoubleEq(), std::vector<double>{0, 0, balanced.Mn, balanced.Pn}));
    EXPECT_EQ(lines[4].colour, kGreen);

    std::vector<std::string> numbers;
    for (const Recorded& t : drawn(d, r).only(Op::Text)) numbers.push_back(t.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ",
                                                 " 8 ", " 9 "}));
}

// Each case's marker in the five-point diagram (dM = 300, dP = 6000, so the
// marker's half size is 5.4 across and 108 up). The design outline runs
// (0, 2600) (65, 2600) (195, 975) (160, 0) (0, -800).
TEST(InteractionDiagram, LoadCasesShowTheirVerdictAsShapeAndColour) {
    struct Case {
        kolom::LoadCase load;
        bool ok;
        const char* number;
    };
    const std::vector<Case> cases = {
        // at Pu 1000 the edge from (195, 975) to (65, 2600) lies at Mu 193
        {{"inside", 1000, 50, 4}, true, " 4 "},
        // above the plateau: 3000 / 2600 = 1.15
        {{"above PnMax", 3000, 10, 0}, false, " 2 "},
        // mirrored to Mu 40; the edge Mn = 160 + 0.2 Pn meets the ray at 1/0.875
        {{"tension, negative moment", -500, -40, 7}, true, " 7 "},
        // pure bending beyond Mn 160: 170 / 160
        {{"beyond pure bending", 0, 170, 9}, false, " 9 "},
    };
    std::vector<kolom::LoadCase> loads;
    for (const Case& c : cases) loads.push_back(c.load);
    RecordingSurface s;
    markLoadCases(s, fivePoints(), loads);
    EXPECT_TRUE(s.allFinite());
    EXPECT_EQ(s.penWidth(), 1);
    EXPECT_EQ(s.penStyle(), PenStyle::Solid);

    std::size_t at = 0;  // walks the recorded operations case by case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load.name);
        const double M = std::fabs(c.load.Mu), P = c.load.Pu;
        const Colour colour = c.ok ? kCaseOkColour : kCaseNotOkColour;
        if (c.ok) {
            ASSERT_LT(at, s.ops.size());
            const Recorded& dot = s.ops[at++];
            EXPECT_EQ(dot.op, Op::Circle);
            EXPECT_THAT(dot.v, Pointwise(DoubleEq(), std::vector<double>{M, P, 5.4}));
            EXPECT_TRUE(dot.filled);
            EXPECT_EQ(dot.fill, kCaseOkColour);
            EXPECT_EQ(dot.colour, kCaseOkColour);
        } else {
            ASSERT_LT(at + 1, s.ops.size());
            const std::vector<std::vector<double>> strokes = {{M - 5.4, P - 108, M + 5.4, P + 108},
                                                              {M - 5.4, P + 108, M + 5.4, P - 108}};
            for (const std::vector<double>& stroke : strokes) {
                const Recorded& line = s.ops[at++];
                EXPECT_EQ(line.op, Op::Line);
                EXPECT_THAT(line.v, Pointwise(DoubleEq(), stroke));
                EXPECT_EQ(line.colour, kCaseNotOkColour);
                EXPECT_EQ(line.penWidth, 2);
            }
        }
        ASSERT_LT(at + 1, s.ops.size());
        EXPECT_EQ(s.ops[at].op, Op::MoveTo);
        EXPECT_THAT(s.ops[at++].v, Pointwise(DoubleEq(), std::vector<double>{M + 5.4, P}));
        const Recorded& number = s.ops[at++];
        EXPECT_EQ(number.op, Op::Text);
        EXPECT_EQ(number.text, c.number);  // its own number, else its place
        EXPECT_EQ(number.colour, colour);
    }
    EXPECT_EQ(at, s.ops.size());
    // Neither a verdict colour nor a shape may pass for the other.
    EXPECT_NE(kCaseOkColour, kCaseNotOkColour);
    EXPECT_NE(kCaseOkColour, kBlue);
}

// A case within the standard curve but outside the exact one is NOT OK when
// the exact curve is given, as in the window's table.
TEST(InteractionDiagram, TheExactCurveCanTurnACaseNotOk) {
    // a tenth of the moments: at Pu 1000 the exact edge lies at Mu 19.3
    const HasilKurva exact = withMoments(fivePoints(), 0.1);
    const std::vector<kolom::LoadCase> loads = {{"inside both", 1000, 10, 1},
                                                {"inside the standard curve only", 1000, 50, 2}};
    RecordingSurface s;
    markLoadCases(s, fivePoints(), loads, &exact);
    const std::vector<Recorded> circles = s.only(Op::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_THAT(circles[0].v, Pointwise(DoubleEq(), std::vector<double>{10, 1000, 5.4}));
    const std::vector<Recorded> lines = s.only(Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].v, Pointwise(DoubleEq(), std::vector<double>{44.6, 892, 55.4, 1108}));
    std::vector<Colour> numbers;
    for (const Recorded& t : s.only(Op::Text)) numbers.push_back(t.colour);
    EXPECT_EQ(numbers, (std::vector<Colour>{kCaseOkColour, kCaseNotOkColour}));
}

struct LoadCase {
    double Pu, Mu;
    bool drawn;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << "Pu " << c.Pu << ", Mu " << c.Mu; }

class LoadPoint : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadPoint, IsDrawnOnlyWithALoadAboveZero) {
    const LoadCase& c = GetParam();
    const RecordingSurface s = drawn(load(c.Pu, c.Mu), fivePoints());
    const std::vector<Recorded> circles = s.only(Op::Circle);
    const std::vector<Recorded> lines = s.only(Op::Line);
    if (!c.drawn) {
        EXPECT_TRUE(circles.empty());
        EXPECT_EQ(lines.size(), 5u);  // axes and guides only
        return;
    }
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_THAT(
        circles[0].v,
        Pointwise(DoubleEq(), std::vector<double>{c.Mu, c.Pu, 0.018 * 300}));  // horizontal units
    EXPECT_EQ(circles[0].colour, kRed);
    EXPECT_FALSE(circles[0].filled);
    EXPECT_EQ(circles[0].penWidth, 1);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_THAT(lines[5].v,
                Pointwise(DoubleEq(), std::vector<double>{c.Mu - 12, c.Pu, c.Mu + 12, c.Pu}));
    EXPECT_THAT(lines[6].v,
                Pointwise(DoubleEq(), std::vector<double>{c.Mu, c.Pu + 240, c.Mu, c.Pu - 240}));
    for (const Recorded& stroke : {lines[5], lines[6]}) {
        EXPECT_EQ(stroke.colour, kBlack);
        EXPECT_EQ(stroke.penWidth, 1);
        EXPECT_EQ(stroke.style, PenStyle::Solid);
    }
    EXPECT_EQ(s.ops.back().v, lines[6].v);  // the last thing drawn
}

INSTANTIATE_TEST_SUITE_P(InteractionDiagram, LoadPoint,
                         ::testing::Values(LoadCase{0, 0, false}, LoadCase{-500, 0, false},
                                           LoadCase{-500, 50, true}, LoadCase{1500, 150, true},
                                           LoadCase{9000, 0, true}),
                         [](const auto& test) {
                             auto n = [](double v) {
                                 return (v < 0 ? "Minus" : "") +
                                        std::to_string(static_cast<int>(std::abs(v)));
                             };
                             return "Pu" + n(test.param.Pu) + "Mu" + n(test.param.Mu);
                         });

TEST(InteractionDiagram, ZeroRangesBorrowTheOtherRangeOrOneUnit) {
    struct Case {
        std::string name;
        HasilKurva r;
        std::vector<double> corners;
        std::size_t texts;
    };
    HasilKurva zero = fivePoints();
    for (BarisTitikKurva& row : zero.TitikKurva) row.Pn = row.Mn = 0;
    const std::vector<Case> cases = {
        {"every moment 0", withMoments(fivePoints(), 0), {-300, 5300, 300, -1300}, 5},
        {"every value 0", zero, {-0.05, 0.05, 0.05, -0.05}, 5},
        {"no computation yet", HasilKurva{}, {-0.05, 0.05, 0.05, -0.05}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingSurface s = drawn(load(1500, 150), c.r);
        ASSERT_FALSE(s.ops.empty());
        EXPECT_EQ(s.ops[0].op, Op::Coordinates);
        EXPECT_THAT(s.ops[0].v, Pointwise(DoubleEq(), c.corners));
        EXPECT_EQ(s.only(Op::Text).size(), c.texts);
        EXPECT_EQ(s.only(Op::Circle).size(), 1u);  // the load point, wherever it falls
    }
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

using test::Op;
using test::Recorded;
using test::RecordingSurface;

// The design curve is drawn through the section's states between its listed
// points: against the same curve drawn along its chords, nothing of the
// diagram changes but the design curve's added vertices, and the listed
// points stay among them in their order.
TEST(InteractionDiagram, TheDesignCurveGainsStatesBetweenItsPointsAndNothingElseChanges) {
    DataKolom d = exampleDesign();
    d.Pu = d.Mu = 0;  // a design without loads
    const HasilKurva curve = Hitung(d, profileFor(d));
    HasilKurva chords = curve;
    chords.continuous = nullptr;
    RecordingSurface refined, listed;
    Plot_KurvaINT(refined, d, curve);
    Plot_KurvaINT(listed, d, chords);
    auto design = [](const Recorded& r) { return r.op == Op::LineTo && r.penWidth == 2; };
    auto rest = [&](const RecordingSurface& s) {
        std::vector<Recorded> out;
        for (const Recorded& r : s.ops)
            if (!design(r)) out.push_back(r);
        return out;
    };
    const std::vector<Recorded> a = rest(refined), b = rest(listed);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].op, b[i].op) << i;
        EXPECT_EQ(a[i].v, b[i].v) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
    }
    std::vector<std::pair<double, double>> vertices;
    for (const Recorded& r : refined.ops)
        if (design(r)) vertices.emplace_back(r.v[2], r.v[3]);
    std::size_t at = 0, found = 0, points = 0;
    for (const Recorded& r : listed.ops) {
        if (!design(r)) continue;
        ++points;
        const double scale = std::hypot(r.v[2], r.v[3]);
        while (at < vertices.size() &&
               std::hypot(vertices[at].first - r.v[2], vertices[at].second - r.v[3]) > 1e-9 * scale)
            ++at;
        if (at < vertices.size()) ++found;
    }
    EXPECT_EQ(points, curve.TitikKurva.size() - 1);
    EXPECT_EQ(found, points);
    EXPECT_GT(vertices.size(), 2 * points);
}

}  // namespace
}  // namespace kolom
