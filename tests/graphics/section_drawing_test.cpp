/*
 * Checks the column section that Plot_Penampang draws as a list of primitives, not as pixels. A
 * design with a field or two changed goes through drawn, which plots it on a recording surface and
 * requires finite coordinates. bars and outline pick the reinforcement and the steel profile out
 * of the recording, and the expect helpers compare them with positions worked out by hand. The
 * comparison follows drawing order, so reordering the calls can fail a test although the picture
 * looks the same.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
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

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Point {
    double x, y;
};

// The example: h 500, d1 60, D19, so bar centres lie a = 190 from the centre.
DataKolom example(Bentuk bentuk, double nbar) {
    DataKolom d = exampleDesign();
    d.bentuk = bentuk;
    d.nbar = nbar;
    return d;
}

// Uses EXPECT because an ASSERT macro can only stand in a function returning void. A bad drawing
// is still returned for the caller's own checks.
RecordingSurface drawn(const DataKolom& d, const ProfileValues& p) {
    RecordingSurface s;
    Plot_Penampang(s, d, p);
    EXPECT_TRUE(s.allFinite());
    return s;
}
RecordingSurface drawn(const DataKolom& d) { return drawn(d, profileFor(d)); }

// Tells bars from other circles by their red outline, since a circular column's concrete and tie
// are circles too. The bars stay in the order they were drawn.
std::vector<Recorded> bars(const RecordingSurface& s) {
    std::vector<Recorded> out;
    for (const Recorded& c : s.only(Op::Circle)) {
        if (c.colour == kRed) out.push_back(c);
    }
    return out;
}

void expectBarsAt(const RecordingSurface& s, const std::vector<Point>& expected, double dbar) {
    const std::vector<Recorded> b = bars(s);
    // Stops before the loop can index past the shorter list; the calling test still goes on.
    ASSERT_EQ(b.size(), expected.size());
    for (std::size_t k = 0; k < b.size(); ++k) {
        SCOPED_TRACE("bar " + std::to_string(k + 1));
        EXPECT_NEAR(b[k].v[0], expected[k].x, 0.1);
        EXPECT_NEAR(b[k].v[1], expected[k].y, 0.1);
        EXPECT_DOUBLE_EQ(b[k].v[2], dbar / 2);  // true diameter
        EXPECT_EQ(b[k].penWidth, 1);
        EXPECT_TRUE(b[k].filled);
        EXPECT_EQ(b[k].fill, kRed);
    }
}

TEST(SectionDrawing, SquareDrawsCornersThenConcreteTieBarsAndProfileInThatOrder) {
    const RecordingSurface s = drawn(exampleDesign());
    ASSERT_GE(s.ops.size(), 2u);
    EXPECT_EQ(s.ops[0].op, Op::Coordinates);
    EXPECT_THAT(s.ops[0].v, Pointwise(DoubleEq(), std::vector<double>{-270, -270, 270,
                                                                      270}));  // 0.54 h, y down
    EXPECT_EQ(s.ops[1].op, Op::Clear);

    std::vector<Op> layers;
    for (std::size_t k = 2; k < s.ops.size(); ++k) layers.push_back(s.ops[k].op);
    // Concrete and tie are filled white and would cover anything drawn earlier, so bars and
    // profile have to come after them. The example has twelve bars.
    std::vector<Op> expected = {Op::Rectangle, Op::Rectangle};
    expected.insert(expected.end(), 12, Op::Circle);
    expected.push_back(Op::MoveTo);
    expected.insert(expected.end(), 12, Op::LineTo);
    EXPECT_EQ(layers, expected);

    const Recorded& concrete = s.ops[2];
    EXPECT_THAT(concrete.v, Pointwise(DoubleEq(), std::vector<double>{-250, 250, 250, -250}));
    EXPECT_EQ(concrete.colour, kBlack);
    EXPECT_EQ(concrete.penWidth, 2);
    EXPECT_TRUE(concrete.filled);
    EXPECT_EQ(concrete.fill, kWhite);
    // The tie lies half a bar outside the bar centres: 250 - 60 + 19 / 2 = 199.5.
    const Recorded& tie = s.ops[3];
    EXPECT_THAT(tie.v, Pointwise(DoubleEq(), std::vector<double>{-199.5, 199.5, 199.5,
                                                                 -199.5}));  // touches the bars
    EXPECT_EQ(tie.colour, kBlue);
    EXPECT_EQ(tie.penWidth, 1);
    EXPECT_TRUE(tie.filled);
    EXPECT_EQ(tie.fill, kWhite);
    for (const Recorded& segment : s.only(Op::LineTo)) {
        EXPECT_EQ(segment.penWidth, 2);
        EXPECT_EQ(segment.colour, kBlack);
        EXPECT_EQ(segment.style, PenStyle::Solid);
    }
}

TEST(SectionDrawing, CircleDrawsConcreteAndTieAsWhiteDiscs) {
    const RecordingSurface s = drawn(example(Bentuk::Lingkaran, 8));
    const std::vector<Recorded> c = s.only(Op::Circle);
    ASSERT_EQ(c.size(), 10u);
    EXPECT_THAT(c[0].v, Pointwise(DoubleEq(), std::vector<double>{0, 0, 250}));
    EXPECT_EQ(c[0].colour, kBlack);
    EXPECT_EQ(c[0].penWidth, 2);
    EXPECT_EQ(c[0].fill, kWhite);
    EXPECT_TRUE(c[0].filled);
    EXPECT_THAT(c[1].v, Pointwise(DoubleEq(), std::vector<double>{0, 0, 199.5}));
    EXPECT_EQ(c[1].colour, kBlue);
    EXPECT_EQ(c[1].penWidth, 1);
    EXPECT_EQ(c[1].fill, kWhite);
    EXPECT_TRUE(s.only(Op::Rectangle).empty());
}

struct BarCase {
    Bentuk bentuk;
    double nbar;
    std::vector<Point> centres;  // in drawing order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BarCase.
// Without it a failing case would print as raw bytes.
void PrintTo(const BarCase& c, std::ostream* os) {
    *os << (c.bentuk == Bentuk::Persegi ? "square, " : "circle, ") << c.nbar << " bars";
}

class BarPositions : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarPositions, FollowTheBarLayerRules) {
    const BarCase& c = GetParam();
    expectBarsAt(drawn(example(c.bentuk, c.nbar)), c.centres, 19);
}

constexpr double a = 190;  // R of the circle as well
INSTANTIATE_TEST_SUITE_P(
    SectionDrawing, BarPositions,
    ::testing::Values(
        // Square columns left to right, each from the bottom (y down) to the top.
        BarCase{Bentuk::Persegi, 4, {{-a, a}, {-a, -a}, {a, a}, {a, -a}}},
        BarCase{Bentuk::Persegi,
                8,
                {{-a, a}, {-a, 0}, {-a, -a}, {0, a}, {0, -a}, {a, a}, {a, 0}, {a, -a}}},
        // Circles from the top down both sides, each pair right then left.
        BarCase{Bentuk::Lingkaran,
                5,
                {{0, -a},
                 {0.951 * a, -0.309 * a},
                 {-0.951 * a, -0.309 * a},
                 {0.588 * a, 0.809 * a},
                 {-0.588 * a, 0.809 * a}}},
        BarCase{Bentuk::Lingkaran,
                6,
                {{a / 2, -0.866 * a},
                 {-a / 2, -0.866 * a},
                 {a, 0},
                 {-a, 0},
                 {a / 2, 0.866 * a},
                 {-a / 2, 0.866 * a}}},
        BarCase{Bentuk::Lingkaran,
                8,
                {{0.38268 * a, -0.92388 * a},
                 {-0.38268 * a, -0.92388 * a},
                 {0.92388 * a, -0.38268 * a},
                 {-0.92388 * a, -0.38268 * a},
                 {0.92388 * a, 0.38268 * a},
                 {-0.92388 * a, 0.38268 * a},
                 {0.38268 * a, 0.92388 * a},
                 {-0.38268 * a, 0.92388 * a}}}),
    [](const auto& test) {
        // Test names must be unique and may hold no point. The cast to int matters because
        // std::to_string of the double 4 gives 4.000000.
        return std::string(test.param.bentuk == Bentuk::Persegi ? "Square" : "Circle") +
               std::to_string(static_cast<int>(test.param.nbar));
    });

// Gives the start point and then the end of each segment, so a closed outline of twelve segments
// has thirteen points. Without exactly one start it gives an empty list, which fails the count
// check in expectOutline.
std::vector<Point> outline(const RecordingSurface& s) {
    std::vector<Point> out;
    const std::vector<Recorded> start = s.only(Op::MoveTo);
    if (start.size() != 1) return out;
    out.push_back({start[0].v[0], start[0].v[1]});
    for (const Recorded& r : s.only(Op::LineTo)) out.push_back({r.v[2], r.v[3]});
    return out;
}

void expectOutline(const RecordingSurface& s, const std::vector<Point>& expected) {
    const std::vector<Point> got = outline(s);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE("vertex " + std::to_string(k));
        EXPECT_DOUBLE_EQ(got[k].x, expected[k].x);
        EXPECT_DOUBLE_EQ(got[k].y, expected[k].y);
    }
}

TEST(SectionDrawing, ProfileOutlineIsTwelveSegmentsTurnedWithTheAxis) {
    ProfileValues p;  // WH 428: flanges 407 x 35, web 20, depth 428
    // The expected corners follow from this profile: 407 / 2 = 203.5, 428 / 2 = 214, 214 - 35 =
    // 179 and 20 / 2 = 10. The example's own profile plays no part.
    applyProfile(p, 10);
    DataKolom d = exampleDesign();
    d.sumbu = Sumbu::Kuat;  // web upright
    expectOutline(drawn(d, p), {{-203.5, 214},
                                {203.5, 214},
                                {203.5, 179},
                                {10, 179},
                                {10, -179},
                                {203.5, -179},
                                {203.5, -214},
                                {-203.5, -214},
                                {-203.5, -179},
                                {-10, -179},
                                {-10, 179},
                                {-203.5, 179},
                                {-203.5, 214}});
    // The same twelve corners with x and y exchanged, but the path starts at another corner and
    // runs the other way round.
    d.sumbu = Sumbu::Lemah;  // web lying flat
    expectOutline(drawn(d, p), {{-214, 203.5},
                                {-179, 203.5},
                                {-179, 10},
                                {179, 10},
                                {179, 203.5},
                                {214, 203.5},
                                {214, -203.5},
                                {179, -203.5},
                                {179, -10},
                                {-179, -10},
                                {-179, -203.5},
                                {-214, -203.5},
                                {-214, 203.5}});
}

TEST(SectionDrawing, ProfileNotYetChosenCollapsesToTheCentre) {
    DataKolom d = exampleDesign();
    // A profile without values still records twelve segments, each of no length, so segments alone
    // do not prove that there is a profile.
    const RecordingSurface s = drawn(d, ProfileValues{});
    EXPECT_EQ(s.only(Op::LineTo).size(), 12u);
    for (const Point& v : outline(s)) {
        EXPECT_EQ(v.x, 0);
        EXPECT_EQ(v.y, 0);
    }
}

// Drawing asks nothing and changes nothing: the record is const, and a
// square count that is not a multiple of 4 is drawn as it stands.
TEST(SectionDrawing, DrawsASquareCountThatIsNotAMultipleOfFourAsItStands) {
    const DataKolom d = example(Bentuk::Persegi, 6);
    const RecordingSurface s = drawn(d);
    EXPECT_EQ(s.only(Op::Rectangle).size(), 2u);
    EXPECT_EQ(s.only(Op::LineTo).size(), 12u);
    // 6 / 4 + 1 = 2.5 grid positions a side: i, j run over 1 and 2, and no
    // index reaches 2.5, so only the first row and column hold bars.
    EXPECT_EQ(bars(s).size(), 3u);
}

struct DegenerateCase {
    std::string name;
    DataKolom d;
    bool sized;          // a coordinate system is set
    std::size_t shapes;  // concrete and tie rectangles or circles, and bars
    std::size_t drawnBars;
};

// Changes a copy, so sq and ci stay as they are and calls can be nested to change two fields.
DataKolom with(DataKolom d, double DataKolom::*field, double v) {
    d.*field = v;
    return d;
}

TEST(SectionDrawing, DegenerateInputsGiveAFinitePicture) {
    const DataKolom sq = exampleDesign();
    const DataKolom ci = example(Bentuk::Lingkaran, 8);
    // A size that is zero, negative or infinite leaves a cleared surface with no coordinate
    // system. Zero, negative or huge counts cost only the bars, and an infinite cover costs the
    // tie as well. A cover of 250 is half of h, so all eight bars land on the centre; they are
    // still drawn, giving 2 + 8 = 10 shapes.
    const std::vector<DegenerateCase> cases = {
        {"size 0", with(sq, &DataKolom::h, 0), false, 0, 0},
        {"negative size", with(ci, &DataKolom::h, -500), false, 0, 0},
        {"infinite size", with(sq, &DataKolom::h, kInf), false, 0, 0},
        {"square without bars", with(sq, &DataKolom::nbar, 0), true, 2, 0},
        {"circle without bars", with(ci, &DataKolom::nbar, 0), true, 2, 0},
        {"negative count", with(ci, &DataKolom::nbar, -3), true, 2, 0},
        {"huge square count", with(sq, &DataKolom::nbar, 4e9), true, 2, 0},
        {"huge circle count", with(ci, &DataKolom::nbar, 1e12), true, 2, 0},
        {"infinite cover", with(sq, &DataKolom::d1, kInf), true, 1, 0},
        {"bars at the centre", with(with(sq, &DataKolom::d1, 250), &DataKolom::nbar, 8), true, 10,
         8},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataKolom d = c.d;
        const RecordingSurface s = drawn(d, profileFor(d));  // checks every number is finite
        EXPECT_EQ(s.only(Op::Coordinates).size(), c.sized ? 1u : 0u);
        // The surface is cleared even when nothing can be drawn, so an earlier picture does not
        // stay.
        EXPECT_EQ(s.only(Op::Clear).size(), 1u);
        EXPECT_EQ(s.only(Op::Rectangle).size() + s.only(Op::Circle).size(), c.shapes);
        EXPECT_EQ(bars(s).size(), c.drawnBars);
    }
}

}  // namespace
}  // namespace kolom
