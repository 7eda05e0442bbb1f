/*
 * Reads the SVG text that drawing calls leave in a surface and checks it shape by shape. elements
 * cuts the document into one string per shape and attribute picks a value out of such a string. On
 * a surface without a coordinate system one user unit is one pixel, so there numbers come out as
 * they went in. StrokeLog stands in for a painted surface instead and notes how far along its path
 * each segment starts.
 */
#include "graphics/svg_surface.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "analysis/kurva.h"
#include "graphics/drawings.h"
#include "graphics/pixel_surface.h"

namespace kolom {
namespace {

// The elements between the background and the closing tag.
std::vector<std::string> elements(const SvgSurface& s) {
    const std::string doc = s.document();
    std::vector<std::string> out;
    // Skips the XML declaration and the opening svg tag. The split relies on one element a line
    // and on a final newline, which lets the last find succeed.
    std::size_t at = doc.find('\n', doc.find("<svg")) + 1;
    while (at < doc.size()) {
        const std::size_t end = doc.find('\n', at);
        out.push_back(doc.substr(at, end - at));
        at = end + 1;
    }
    if (!out.empty()) out.pop_back();          // </svg>
    if (!out.empty()) out.erase(out.begin());  // the background
    return out;
}

// The blank before the name keeps x from matching cx, and width from matching stroke-width. A
// missing attribute gives (none), which differs from the value none that an unfilled shape
// carries.
std::string attribute(const std::string& element, const std::string& name) {
    const std::regex re(" " + name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(element, m, re) ? m[1].str() : "(none)";
}

TEST(SvgSurface, MapsCornersWithIndependentScalesEitherWayUp) {
    SvgSurface s(200, 100);
    // x = 0.5 lies (0.5 + 1) / 2 = 0.75 of the way across 200 pixels, at 150, and y at 75 of 100.
    // In the second system y = 5 lies (5 - 10) / (-10 - 10) = 0.25 of the way down, at 25.
    s.setCoordinates(-1, -1, 1, 1);  // y down
    s.line(0.5, 0.5, -1, 1);
    s.setCoordinates(0, 10, 100, -10);  // y up, another scale
    s.line(50, 5, 100, -10);
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(attribute(e[0], "points"), "150,75 0,100");
    EXPECT_EQ(attribute(e[1], "points"), "100,25 200,100");
}

TEST(SvgSurface, CircleRadiusIsInHorizontalUnitsAndStaysRound) {
    SvgSurface s(200, 100);
    s.setCoordinates(0, 0, 10, 100);  // 20 px per unit across, 1 px per unit down
    // The radius of 1 becomes 20 by the horizontal scale; the vertical one would give 1.
    s.circle(5, 50, 1, kRed, false);
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0],
              "<circle cx=\"100\" cy=\"50\" r=\"20\" fill=\"none\" stroke=\"#ff0000\" "
              "stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
}

TEST(SvgSurface, ConnectedLinesFormOnePolylineUntilThePenChanges) {
    SvgSurface s(100, 100);
    s.moveTo(0, 0);
    s.lineTo(10, 0);
    s.lineTo(10, 10);
    // A pen change closes the polyline; the next one begins by repeating the last point, 10,10, so
    // the drawing stays connected.
    s.setPenWidth(2);
    s.lineTo(0, 10);
    s.setPenStyle(PenStyle::Dotted);
    s.setPenWidth(1);
    s.line(0, 0, 5, 5, kGreen);
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(attribute(e[0], "points"), "0,0 10,0 10,10");
    EXPECT_EQ(attribute(e[0], "stroke-width"), "1");
    EXPECT_EQ(attribute(e[1], "points"), "10,10 0,10");
    EXPECT_EQ(attribute(e[1], "stroke-width"), "2");
    EXPECT_EQ(attribute(e[1], "stroke-dasharray"), "(none)");
    EXPECT_EQ(attribute(e[2], "stroke"), "#00ff00");
    EXPECT_EQ(attribute(e[2], "stroke-dasharray"), "1,2");
}

TEST(SvgSurface, DashesScaleWithThePenAndRunOnAlongOnePolyline) {
    SvgSurface s(100, 100);
    s.setPenStyle(PenStyle::Dashed);
    s.setPenWidth(1.5);
    s.moveTo(0, 0);
    s.lineTo(30, 40);
    s.lineTo(30, 90);
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 1u);  // one polyline: the pattern is not restarted per segment
    EXPECT_EQ(attribute(e[0], "points"), "0,0 30,40 30,90");
    // Dash and gap are 4 and 3 pen widths: 4 x 1.5 = 6 and 3 x 1.5 = 4.5.
    EXPECT_EQ(attribute(e[0], "stroke-dasharray"), "6,4.5");
    // Round caps would lengthen a dash by half the pen width at both ends and eat into the gap.
    EXPECT_EQ(attribute(e[0], "stroke-linecap"), "butt");
}

// The painted surfaces draw segment by segment: each is told how far along
// its path it starts, so that a dash pattern runs on round the corners.
class StrokeLog : public PixelSurface {
public:
    std::vector<double> offsets;

protected:
    double pixelWidth() const override { return 100; }
    double pixelHeight() const override { return 100; }
    void paintBackground(Colour) override {}
    void paintLine(PixelPoint, PixelPoint, const Stroke& s, bool) override {
        offsets.push_back(s.pathOffset);
    }
    void paintRectangle(PixelPoint, PixelPoint, const Stroke&, std::optional<Colour>) override {}
    void paintCircle(PixelPoint, double, const Stroke&, std::optional<Colour>) override {}
    void paintText(PixelPoint, const std::string&, Colour) override {}
};

TEST(PixelSurface, EachSegmentStartsWhereItsPathHasGotTo) {
    StrokeLog s;
    s.moveTo(0, 0);
    s.lineTo(30, 40);      // 50 pixels
    s.lineTo(30, 100);     // then 60
    s.line(0, 0, 10, 10);  // a line of its own starts at 0
    s.lineTo(0, 100);      // and ends the path: this one starts afresh
    // Starts at 30, the length from (30, 100) to (0, 100): line() left the current position where
    // the last lineTo had put it.
    s.lineTo(0, 70);
    s.moveTo(0, 0);
    s.lineTo(1, 0);
    EXPECT_EQ(s.offsets, (std::vector<double>{0, 50, 0, 0, 30, 0}));
}

TEST(SvgSurface, FillsOnlyWithSolidFillAndNeverPlainLines) {
    SvgSurface s(100, 100);
    // A fill colour alone fills nothing; it takes setFillSolid too, and for a circle also its own
    // filled argument.
    s.setFillColour(kRed);
    s.rectangle(10, 10, 20, 20);
    s.setFillSolid(true);
    s.rectangle(30, 20, 20, 30, kBlue);  // corners in any order
    s.circle(50, 50, 5, std::nullopt, false);
    s.circle(50, 50, 5, std::nullopt, true);
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(attribute(e[0], "fill"), "none");
    EXPECT_EQ(attribute(e[1], "fill"), "#ff0000");
    EXPECT_EQ(attribute(e[1], "stroke"), "#0000ff");
    EXPECT_EQ(attribute(e[1], "x"), "20");
    EXPECT_EQ(attribute(e[1], "width"), "10");
    EXPECT_EQ(attribute(e[2], "fill"), "none");
    EXPECT_EQ(attribute(e[3], "fill"), "#ff0000");
}

TEST(SvgSurface, TextHangsBelowItsPointWithBlanksKeptAndEscaped) {
    SvgSurface s(100, 100);
    s.setForeColour(kBlue);
    s.moveTo(10, 20);
    s.text(" <3&> ");
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(attribute(e[0], "x"), "10");
    // SVG places text by its baseline while the surface places it by the top, so y has to move
    // down by part of the text height.
    EXPECT_GT(std::stod(attribute(e[0], "y")), 20 + 0.5 * kTextPixelSize);  // the baseline
    EXPECT_LT(std::stod(attribute(e[0], "y")), 20 + kTextPixelSize);
    EXPECT_EQ(attribute(e[0], "fill"), "#0000ff");
    EXPECT_EQ(attribute(e[0], "font-family"), "sans-serif");
    EXPECT_EQ(attribute(e[0], "xml:space"), "preserve");
    EXPECT_NE(e[0].find("> &lt;3&amp;&gt; </text>"), std::string::npos);
}

TEST(SvgSurface, ClearStartsAnewOnTheControlFace) {
    SvgSurface s(100, 50);
    s.line(0, 0, 10, 10);
    s.clear();
    s.line(1, 1, 2, 2);
    const std::string doc = s.document();
    EXPECT_NE(doc.find("<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#f0f0f0\"/>"),
              std::string::npos);
    ASSERT_EQ(elements(s).size(), 1u);
    EXPECT_EQ(attribute(elements(s)[0], "points"), "1,1 2,2");
}

TEST(SvgSurface, DegenerateSystemsAndUnreachableCoordinatesAreLeftOut) {
    SvgSurface s(100, 100);
    s.setCoordinates(0, 0, 10, 10);
    s.setCoordinates(5, 0, 5, 10);  // no width: ignored
    s.line(1, 1, 2, 2);
    s.line(0, 0, 1e300, 0);
    s.circle(1, 1, -1, kRed, true);
    s.moveTo(0, 0);
    s.lineTo(1e300, 1);
    // No segment is drawn from a point that cannot be reached, but the position moves on to (2,
    // 2), so the next segment is drawn from there: 20,20 to 30,30.
    s.lineTo(2, 2);  // from an unreachable position
    s.lineTo(3, 3);
    const std::vector<std::string> e = elements(s);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(attribute(e[0], "points"), "10,10 20,20");
    EXPECT_EQ(attribute(e[1], "points"), "20,20 30,30");
}

TEST(SvgSurface, NumbersAreFixedPointWithAtMostTwoDecimals) {
    // The double nearest to 0.995 lies just below it, so it rounds to 0.99. A tiny negative gives
    // 0 without a sign, and 1e7 is written without an exponent.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},         {-0.001, "0"},     {12.5, "12.5"},  {3.14159, "3.14"}, {100, "100"},
        {-2.25, "-2.25"}, {1e7, "10000000"}, {0.995, "0.99"}, {-199.999, "-200"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(svgNumber(v), text) << v;
}

TEST(SvgSurface, HeaderIsSvgOneOneAtTheScaledSize) {
    // The third argument scales width and height, 2 x 475 = 950, while the viewBox keeps the
    // unscaled size, so shapes keep their coordinates at any scale.
    SvgSurface s(475, 421, 2);
    const std::string doc = s.document();
    EXPECT_EQ(doc.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n", 0), 0u);
    EXPECT_NE(doc.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"950\" "
                       "height=\"842\" viewBox=\"0 0 475 421\">"),
              std::string::npos);
    EXPECT_EQ(doc.substr(doc.size() - 7), "</svg>\n");
}

TEST(SvgSurface, TheSameDesignGivesTheSameBytes) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const HasilKurva r = Hitung(d, p);
    auto pictures = [&](SvgSurface& section, SvgSurface& diagram) {
        Plot_Penampang(section, d, p);
        Plot_KurvaINT(diagram, d, r);
        return section.document() + diagram.document();
    };
    SvgSurface section(105, 105), diagram(475, 421);
    const std::string first = pictures(section, diagram);
    // Used surfaces must give the same bytes as new ones, so a plot cannot lean on shapes, pens or
    // colours left by the one before.
    const std::string redrawn = pictures(section, diagram);  // retained surfaces drawn again
    SvgSurface section2(105, 105), diagram2(475, 421);
    EXPECT_EQ(pictures(section2, diagram2), first);
    EXPECT_EQ(redrawn, first);
    EXPECT_EQ(first.find("nan"), std::string::npos);
    EXPECT_EQ(first.find("e+"), std::string::npos);
}

}  // namespace
}  // namespace kolom
