#include "model/section_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kolom {
namespace {

DataKolom design(Bentuk shape, Sumbu axis, double h, double d1, double nbar, double dbar) {
    DataKolom d = exampleDesign();
    d.bentuk = shape;
    d.sumbu = axis;
    d.h = h;
    d.d1 = d1;
    d.nbar = nbar;
    d.dbar = dbar;
    return d;
}

struct LayerCase {
    Bentuk shape;
    double h, d1, nbar, dbar;
};

// Odd and even layer counts on the square (3, 4, 5 and 11 layers), odd and
// even bar counts on the circle, and covers whose depths carry fine last bits.
const LayerCase kLayerCases[] = {
    {Bentuk::Persegi, 400, 50, 8, 19},      {Bentuk::Persegi, 500, 60, 12, 19},
    {Bentuk::Persegi, 450, 37.7, 16, 22},   {Bentuk::Persegi, 733.3, 41.3, 40, 25},
    {Bentuk::Lingkaran, 400, 50, 4, 16},    {Bentuk::Lingkaran, 400, 50, 5, 16},
    {Bentuk::Lingkaran, 400, 50, 6, 16},    {Bentuk::Lingkaran, 517.1, 43.9, 7, 19},
    {Bentuk::Lingkaran, 600, 61.7, 12, 22}, {Bentuk::Lingkaran, 650, 55.5, 31, 19},
};

TEST(SectionGeometry, LayersReadFromTheGeometryAreTheLayerTableBitForBit) {
    for (const LayerCase& c : kLayerCases) {
        for (const Sumbu axis : {Sumbu::Kuat, Sumbu::Lemah}) {
            const DataKolom d = design(c.shape, axis, c.h, c.d1, c.nbar, c.dbar);
            const SectionGeometry g = sectionGeometry(d, profileFor(d));
            SCOPED_TRACE("h " + std::to_string(c.h) + " nbar " + std::to_string(c.nbar) +
                         (axis == Sumbu::Kuat ? " strong" : " weak"));
            EXPECT_EQ(g.bars.size(), static_cast<std::size_t>(c.nbar));
            const TabelLapisTul expected = barLayers(d);
            const TabelLapisTul derived = layersFromGeometry(g);
            EXPECT_EQ(derived.n_layer, expected.n_layer);
            ASSERT_EQ(derived.rows.size(), expected.rows.size());
            for (std::size_t i = 0; i < expected.rows.size(); ++i) {
                EXPECT_EQ(derived.rows[i].y, expected.rows[i].y) << "layer " << i + 1;
                EXPECT_EQ(derived.rows[i].As, expected.rows[i].As) << "layer " << i + 1;
            }
            // The coordinates say the same: each depth is h/2 less the
            // coordinate towards the compression face, to rounding.
            for (const GeometryBar& b : g.bars) {
                const double towardsFace = axis == Sumbu::Kuat ? b.y : b.x;
                EXPECT_NEAR(c.h / 2 - towardsFace, b.depth, 1e-12 * c.h);
                // on the bar square or the bar circle
                const double reach = c.shape == Bentuk::Persegi
                                         ? std::max(std::fabs(b.x), std::fabs(b.y))
                                         : std::hypot(b.x, b.y);
                EXPECT_NEAR(reach, c.h / 2 - c.d1, 1e-12 * c.h);
            }
        }
    }
}

struct Place {
    double x, y;
};

TEST(SectionGeometry, BarsStandFromTheCompressionFaceOfTheDesignsAxis) {
    // Square 400, d1 50, 8 bars: the grid -150, 0, 150 on the perimeter; the
    // first layer (three bars) on the +y face for the strong axis, on the +x
    // face for the weak axis.
    struct Case {
        Bentuk shape;
        Sumbu axis;
        double nbar;
        std::vector<Place> bars;
    };
    const double q = 150 / std::sqrt(2.0);  // 45 degrees on a radius of 150
    const Case cases[] = {
        {Bentuk::Persegi,
         Sumbu::Kuat,
         8,
         {{-150, 150},
          {0, 150},
          {150, 150},
          {-150, 0},
          {150, 0},
          {-150, -150},
          {0, -150},
          {150, -150}}},
        {Bentuk::Persegi,
         Sumbu::Lemah,
         8,
         {{150, -150},
          {150, 0},
          {150, 150},
          {0, -150},
          {0, 150},
          {-150, -150},
          {-150, 0},
          {-150, 150}}},
        // circle of radius 150: 4 bars at 45 and 135 degrees from the face
        {Bentuk::Lingkaran, Sumbu::Kuat, 4, {{-q, q}, {q, q}, {-q, -q}, {q, -q}}},
        // 5 bars: one at the face, pairs at 72 and 144 degrees
        {Bentuk::Lingkaran,
         Sumbu::Lemah,
         5,
         {{150, 0},
          {150 * std::cos(0.4 * M_PI), -150 * std::sin(0.4 * M_PI)},
          {150 * std::cos(0.4 * M_PI), 150 * std::sin(0.4 * M_PI)},
          {150 * std::cos(0.8 * M_PI), -150 * std::sin(0.8 * M_PI)},
          {150 * std::cos(0.8 * M_PI), 150 * std::sin(0.8 * M_PI)}}},
    };
    for (const Case& c : cases) {
        const DataKolom d = design(c.shape, c.axis, 400, 50, c.nbar, 19);
        const SectionGeometry g = sectionGeometry(d, ProfileValues{});
        ASSERT_EQ(g.bars.size(), c.bars.size());
        for (std::size_t i = 0; i < c.bars.size(); ++i) {
            EXPECT_NEAR(g.bars[i].x, c.bars[i].x, 1e-9) << "bar " << i + 1;
            EXPECT_NEAR(g.bars[i].y, c.bars[i].y, 1e-9) << "bar " << i + 1;
            EXPECT_EQ(g.bars[i].d, 19);
        }
        EXPECT_TRUE(g.profile.empty());
    }
}

TEST(SectionGeometry, ProfileLiesWithItsFlangesParallelToXForEitherAxis) {
    // WH 200: H 200, B 200, tw 8, tf 12; area 2 x 200 x 12 + 8 x 176 = 6208.
    for (const Sumbu axis : {Sumbu::Kuat, Sumbu::Lemah}) {
        for (const Bentuk shape : {Bentuk::Persegi, Bentuk::Lingkaran}) {
            DataKolom d = design(shape, axis, 400, 50, 8, 19);
            d.idx_profil = 4;
            const SectionGeometry g = sectionGeometry(d, profileFor(d));
            ASSERT_EQ(g.profile.size(), 3u);
            const GeometryRect& top = g.profile[0];
            const GeometryRect& web = g.profile[1];
            const GeometryRect& bottom = g.profile[2];
            EXPECT_EQ(top.x0, -100);
            EXPECT_EQ(top.x1, 100);
            EXPECT_EQ(top.y0, 88);
            EXPECT_EQ(top.y1, 100);
            EXPECT_EQ(web.x0, -4);
            EXPECT_EQ(web.x1, 4);
            EXPECT_EQ(web.y0, -88);
            EXPECT_EQ(web.y1, 88);
            EXPECT_EQ(bottom.y0, -100);
            EXPECT_EQ(bottom.y1, -88);
            EXPECT_DOUBLE_EQ(top.area() + web.area() + bottom.area(), 6208);
        }
    }
}

TEST(SectionGeometry, NeighbouringBarsStandOnePitchApart) {
    // Square: (h - 2 d1) / (nbar / 4); circle: the chord 2 r sin(180 / nbar).
    const struct {
        Bentuk shape;
        double h, d1, nbar, pitch;
    } cases[] = {
        {Bentuk::Persegi, 400, 50, 8, 150},
        {Bentuk::Persegi, 500, 40, 16, 105},
        {Bentuk::Lingkaran, 400, 50, 6, 150},                       // 2 x 150 x sin 30
        {Bentuk::Lingkaran, 400, 50, 4, 300 / std::sqrt(2.0)},      // 2 x 150 x sin 45
        {Bentuk::Lingkaran, 600, 60, 5, 480 * std::sin(M_PI / 5)},  // odd count
    };
    for (const auto& c : cases) {
        for (const Sumbu axis : {Sumbu::Kuat, Sumbu::Lemah}) {
            const DataKolom d = design(c.shape, axis, c.h, c.d1, c.nbar, 19);
            const SectionGeometry g = barGeometry(d);
            SCOPED_TRACE("nbar " + std::to_string(c.nbar));
            EXPECT_NEAR(g.pitch, c.pitch, 1e-9);
            EXPECT_EQ(barPitch(d), g.pitch);
            // the nearest neighbour of every bar is one pitch away
            for (const GeometryBar& a : g.bars) {
                double nearest = INFINITY;
                for (const GeometryBar& b : g.bars) {
                    if (&a != &b) nearest = std::min(nearest, std::hypot(a.x - b.x, a.y - b.y));
                }
                EXPECT_NEAR(nearest, c.pitch, 1e-9);
            }
        }
    }
}

TEST(SectionGeometry, TheFaceFrameTurnsTheWeakAxisAQuarter) {
    // Square 400, d1 50, 8 bars: the first layer stands 150 towards the
    // compression face in either frame, along it at -150, 0, 150.
    for (const Sumbu axis : {Sumbu::Kuat, Sumbu::Lemah}) {
        const SectionGeometry g = barGeometry(design(Bentuk::Persegi, axis, 400, 50, 8, 19));
        for (std::size_t i = 0; i < 3; ++i) {
            const FacePlace f = facePlace(g, g.bars[i]);
            EXPECT_EQ(f.across, 150);
            EXPECT_EQ(f.along, -150 + 150 * static_cast<double>(i));
        }
    }
}

}  // namespace
}  // namespace kolom
