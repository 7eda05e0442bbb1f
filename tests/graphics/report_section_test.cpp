// The report's section drawing: the window's drawing less the outline of a
// profile that is not there, with the compression face and the bending axis.

#include "graphics/report_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/drawings.h"
#include "recording_surface.h"

namespace kolom {
namespace {

using test::Op;
using test::Recorded;
using test::RecordingSurface;

TEST(ReportSection, DrawsTheProfileOnlyWhenThereIsOneAndMarksFaceAndAxis) {
    DataKolom circle = exampleDesign();  // h = 500
    circle.bentuk = Bentuk::Lingkaran;
    circle.idx_profil = -1;
    const struct {
        const char* what;
        DataKolom d;
        std::size_t outline;   // the profile's twelve segments, or none
        double faceHalfWidth;  // the compression face mark: the square's side,
                               // a third of the circle's diameter (0.35 h / 2)
    } cases[] = {
        {"example with WH 300", exampleDesign(), 12, 250},
        {"circle without profile", circle, 0, 87.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProfileValues p = profileFor(c.d);
        RecordingSurface report;
        plotReportSection(report, c.d, p);
        ASSERT_TRUE(report.allFinite());
        EXPECT_EQ(report.only(Op::LineTo).size(), c.outline);
        // The window's drawing is the same but for the outline, which it
        // draws even of a profile of zero size: a dot at the centre.
        RecordingSurface window;
        Plot_Penampang(window, c.d, p);
        EXPECT_EQ(window.only(Op::LineTo).size(), 12u);
        EXPECT_EQ(report.only(Op::Circle).size(), window.only(Op::Circle).size());

        // A grey bar 0.012 h to 0.035 h above the top face (y grows down);
        // the concrete and the tie are filled white.
        std::vector<Recorded> faces;
        for (const Recorded& r : report.only(Op::Rectangle)) {
            if (r.filled && r.fill != kWhite) faces.push_back(r);
        }
        ASSERT_EQ(faces.size(), 1u);
        const auto& v = faces[0].v;
        EXPECT_NEAR(std::min(v[0], v[2]), -c.faceHalfWidth, 1e-9);
        EXPECT_NEAR(std::max(v[0], v[2]), c.faceHalfWidth, 1e-9);
        EXPECT_NEAR(std::min(v[1], v[3]), -250 - 17.5, 1e-9);
        EXPECT_NEAR(std::max(v[1], v[3]), -250 - 6, 1e-9);
        // The bending axis: dashed through the centre, past both faces.
        const auto lines = report.only(Op::Line);
        const bool axis = std::any_of(lines.begin(), lines.end(), [](const Recorded& l) {
            return l.style == PenStyle::Dashed && l.v[1] == 0 && l.v[3] == 0 && l.v[0] == -270 &&
                   l.v[2] == 270;
        });
        EXPECT_TRUE(axis);
    }
}

TEST(ReportSection, AnUnsizedSectionDrawsNothing) {
    DataKolom d = exampleDesign();
    for (const double h : {0.0, -5.0, std::nan("")}) {
        d.h = h;
        RecordingSurface s;
        plotReportSection(s, d, profileFor(d));
        EXPECT_TRUE(s.allFinite());
        EXPECT_TRUE(s.only(Op::Line).empty() && s.only(Op::Rectangle).empty());
    }
}

}  // namespace
}  // namespace kolom
