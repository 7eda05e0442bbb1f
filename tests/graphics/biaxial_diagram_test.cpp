#include "graphics/biaxial_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/tabel_profil.h"
#include "recording_surface.h"

namespace kolom {
namespace {

constexpr Colour kOkGreen{0, 150, 0};

bool hasText(const test::RecordingSurface& s, const std::string& t, Colour c) {
    const auto texts = s.only(test::Op::Text);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const test::Recorded& r) { return r.text == t && r.colour == c; });
}

// A hand-made picture: one diamond contour at 1500 kN and two cases, number
// 7 inside it and number 12 outside.
TEST(BiaxialDiagram, MarksEachCaseWithItsNumberAndItsVerdictsShape) {
    BiaxialPicture pic;
    pic.title = "uji";
    pic.governingPu = 1500;
    pic.contours = {{CurveBasis::Standard, 1500, {{0, 200}, {200, 0}, {0, -200}, {-200, 0}}}};
    pic.marks = {{12, {1500, 150, -120}, false}, {7, {1500, 50, 20}, true}};
    test::RecordingSurface s;
    plotBiaxialDiagram(s, pic, AnnotatedLayout{});
    ASSERT_TRUE(s.allFinite());

    // One scale both ways: a kN-m is as long across as it is up.
    const std::vector<double> c =
        s.only(test::Op::Coordinates).back().v;  // left, top, right, bottom
    EXPECT_NEAR((c[2] - c[0]) / kAnnotatedWidth, (c[1] - c[3]) / kAnnotatedHeight, 1e-9);
    EXPECT_LT(c[0], -200);
    EXPECT_GT(c[1], 200);

    // Case 7 within: a filled green disc at (Mux, Muy) = (50, 20).
    const auto circles = s.only(test::Op::Circle);
    EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [](const test::Recorded& r) {
        return r.colour == kOkGreen && r.filled && r.v[0] == 50 && r.v[1] == 20;
    }));
    // Case 12 beyond: two red lines crossing at (150, -120), no red disc.
    int crossing = 0;
    for (const auto& l : s.only(test::Op::Line)) {
        if (l.colour == kRed && std::fabs((l.v[0] + l.v[2]) / 2 - 150) < 1e-9 &&
            std::fabs((l.v[1] + l.v[3]) / 2 + 120) < 1e-9) {
            ++crossing;
        }
    }
    EXPECT_EQ(crossing, 2);
    EXPECT_FALSE(std::any_of(circles.begin(), circles.end(),
                             [](const test::Recorded& r) { return r.colour == kRed; }));
    EXPECT_TRUE(hasText(s, "7", kOkGreen));
    EXPECT_TRUE(hasText(s, "12", kRed));
    EXPECT_TRUE(hasText(s, "Mux (kN-m)", kBlack));
    EXPECT_TRUE(hasText(s, "Muy (kN-m)", kBlack));
    EXPECT_TRUE(hasText(s, "Pu = 1.500 kN", kBlack));  // in the reader's form
    // The contour is closed: four edges, the last back to its first vertex.
    const auto edges = s.only(test::Op::LineTo);
    ASSERT_GE(edges.size(), 4U);
    EXPECT_EQ(edges[3].v[2], -200);
    EXPECT_EQ(edges[3].v[3], 0);
}

TEST(BiaxialDiagram, ThePictureMarksTheWorstCasesAndTheGoverningLevel) {
    const DataKolom d = exampleDesign();
    const std::vector<BiaxialDesign> designs = {prepareBiaxial(d, profileFor(d))};
    // Utilisations given: case 3 governs, then 1, then 2.
    const BiaxialCasesOnCurves checked(std::vector<BiaxialCaseOnCurves>{
        {{"a", 1000, 100, 50, 1}, {0.5}},
        {{"b", 2000, 50, 100, 2}, {0.25}},
        {{"c", 3000, 300, 200, 3}, {1.5}},
    });
    const BiaxialPicture all = biaxialPicture(d, designs, checked);
    ASSERT_EQ(all.marks.size(), 3U);
    EXPECT_EQ(all.caseCount, 0U);
    EXPECT_EQ(all.governingPu, 3000);
    std::vector<double> levels;
    for (const BiaxialContour& c : all.contours) levels.push_back(c.Pu);
    // the governing load, 0, and a third and two thirds of 0 .. 3000
    EXPECT_EQ(levels, (std::vector<double>{3000, 0, 1000, 2000}));

    const BiaxialPicture two = biaxialPicture(d, designs, checked, 2);
    ASSERT_EQ(two.marks.size(), 2U);
    EXPECT_EQ(two.marks[0].number, 3U);
    EXPECT_FALSE(two.marks[0].ok);
    EXPECT_EQ(two.marks[1].number, 1U);
    EXPECT_TRUE(two.marks[1].ok);
    EXPECT_EQ(two.caseCount, 3U);
    test::RecordingSurface s;
    plotBiaxialDiagram(s, two, AnnotatedLayout{});
    EXPECT_TRUE(hasText(s, "Ditandai 2 dari 3 kasus beban (utilisasi tertinggi)", kBlack));

    const BiaxialPicture one = biaxialCasePicture(d, designs, checked, 1);
    ASSERT_EQ(one.marks.size(), 1U);
    EXPECT_EQ(one.marks[0].number, 2U);
    ASSERT_EQ(one.contours.size(), 1U);
    EXPECT_EQ(one.contours[0].Pu, 2000);
    EXPECT_NE(one.subtitle.find("Kasus 2 (b)"), std::string::npos);
}

}  // namespace
}  // namespace kolom
