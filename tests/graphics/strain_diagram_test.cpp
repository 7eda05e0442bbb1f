// The strain diagram against a hand calculation of its layout: 212 pixels of
// depth from y = 24, strain 150 pixels a side of the section line at x = 210
// for the largest strain drawn.

#include "graphics/strain_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recording_surface.h"

namespace kolom {
namespace {

using test::Op;
using test::Recorded;
using test::RecordingSurface;

bool hasLine(const std::vector<Recorded>& lines, double x1, double y1, double x2, double y2,
             PenStyle style) {
    return std::any_of(lines.begin(), lines.end(), [&](const Recorded& l) {
        return l.style == style && std::abs(l.v[0] - x1) < 0.01 && std::abs(l.v[1] - y1) < 0.01 &&
               std::abs(l.v[2] - x2) < 0.01 && std::abs(l.v[3] - y2) < 0.01;
    });
}

// The example's balanced state: h = 500, c = 264, fy = 400. At the far face
// the strain is 0.003 (264 - 500) / 264 = -0.0026818, so the largest is
// 0.003 at the top: x = 210 - e / 0.003 x 150.
TEST(StrainDiagram, TheStrainLineLevelsAndYieldStrainStandWhereTheyMeasure) {
    StrainProfile p;
    p.h = 500;
    p.c = 264;
    p.eyBars = 0.002;
    p.ecuLabel = "ecu";
    p.eyLabel = "ety";
    p.cLabel = "c";
    p.levels = {{60, 0.003 * 204 / 264, "a"},
                {440, -0.002, "b"},
                {100, 0.003 * 164 / 264, "f"},
                {103, 0.003 * 161 / 264, "g"}};  // 1.3 pixels below f: its value would cover f's
    RecordingSurface s;
    plotStrainDiagram(s, p);
    ASSERT_TRUE(s.allFinite());
    const auto lines = s.only(Op::Line);
    // From 0.003 at the face (x 60, y 24) to the far face (x 344.09, y 236).
    EXPECT_TRUE(hasLine(lines, 60, 24, 210 + 0.0026818182 / 0.003 * 150, 236, PenStyle::Solid));
    // The yield strain dashed on both sides, face to face.
    EXPECT_TRUE(hasLine(lines, 110, 24, 110, 236, PenStyle::Dashed));
    EXPECT_TRUE(hasLine(lines, 310, 24, 310, 236, PenStyle::Dashed));
    // The neutral axis dotted at y = 24 + 264 / 500 x 212 = 135.94.
    EXPECT_TRUE(hasLine(lines, 40, 135.936, 380, 135.936, PenStyle::Dotted));
    // Each level's tick from the section line: layer 1 at y = 49.44 to
    // x = 210 - 0.0023182 / 0.003 x 150 = 94.09; the deepest at y = 210.56
    // to x = 310.
    EXPECT_TRUE(hasLine(lines, 210, 49.44, 94.0909, 49.44, PenStyle::Solid));
    EXPECT_TRUE(hasLine(lines, 210, 210.56, 310, 210.56, PenStyle::Solid));
    // Values on the other side of the section line from their strain: a
    // compression value right of it, a tension value left of it; g's would
    // lie on f's and is left to the table.
    std::vector<std::pair<std::string, double>> texts;
    for (const Recorded& t : s.only(Op::Text)) texts.emplace_back(t.text, t.v[0]);
    auto at = [&](const std::string& label) {
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const auto& t) { return t.first == label; });
        return it == texts.end() ? -1.0 : it->second;
    };
    EXPECT_DOUBLE_EQ(at("a"), 214);
    EXPECT_DOUBLE_EQ(at("b"), 210 - 4 - 10);
    EXPECT_DOUBLE_EQ(at("f"), 214);
    EXPECT_EQ(at("g"), -1.0);
    EXPECT_GE(at("ecu"), 0);
    EXPECT_GE(at("ety"), 0);
    EXPECT_EQ(s.only(Op::Circle).size(), 4u);  // every level keeps its dot
}

TEST(StrainDiagram, AStateWithoutDepthDrawsNothing) {
    for (const double c : {0.0, -1.0, std::nan("")}) {
        StrainProfile p;
        p.h = 500;
        p.c = c;
        p.levels = {{60, 0.002, "a"}};
        RecordingSurface s;
        plotStrainDiagram(s, p);
        EXPECT_TRUE(s.allFinite());
        EXPECT_TRUE(s.only(Op::Line).empty());
        EXPECT_TRUE(s.only(Op::Text).empty());
    }
}

}  // namespace
}  // namespace kolom
