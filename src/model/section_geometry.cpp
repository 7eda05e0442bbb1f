#include "model/section_geometry.h"

#include <cmath>

#include "model/number_text.h"

namespace kolom {

namespace {

// Flanges parallel to x, the web along y, centred on the section.
std::vector<GeometryRect> profileRects(const ProfileValues& p) {
    if (!(p.H > 0 && p.B > 0 && p.tf > 0)) return {};
    const double top = p.H / 2, inner = p.H / 2 - p.tf;
    std::vector<GeometryRect> rects{{-p.B / 2, inner, p.B / 2, top}};
    if (p.tw > 0 && inner > 0) rects.push_back({-p.tw / 2, -inner, p.tw / 2, inner});
    rects.push_back({-p.B / 2, -top, p.B / 2, -inner});
    return rects;
}

}  // namespace

SectionGeometry squareBars(double h, double d1, double nbar, double dbar, Sumbu sumbu) {
    SectionGeometry g{Bentuk::Persegi, sumbu, h, 0, 0, {}, {}};
    // The two faces parallel to the bending axis hold layerCount bars each,
    // corners included; every inner layer holds one bar on each other face.
    g.layerCount = nbar / 4 + 1;
    g.pitch = (h - 2 * d1) / (nbar / 4);
    // The layer spacing, and the grid's both ways: h - 2 d1 is 2 (h/2 - d1) to
    // the bit, doubling being exact.
    const double s = (h - d1 * 2) / (g.layerCount - 1);
    const double a = 0.5 * h - d1;  // half the side of the bar square
    std::vector<double> depths;
    for (double i = 1; i <= g.layerCount; ++i) depths.push_back(d1 + (i - 1) * s);
    const std::size_t n = depths.size();
    auto along = [&](std::size_t j) { return -a + static_cast<double>(j) * s; };
    // The perimeter of the grid: the first and last place of each row and
    // column. A place index is compared with the quotient itself, so a count
    // that is no multiple of 4 leaves the grid open where no index reaches it.
    const double m = g.layerCount;
    auto onPerimeter = [&](std::size_t j) { return j == 0 || static_cast<double>(j + 1) == m; };
    for (std::size_t k = 0; k < n; ++k) {
        // towards the compression face, counted in rows from the far face
        const std::size_t fromFar = n - 1 - k;
        const double across = -(a - static_cast<double>(fromFar) * s);
        for (std::size_t j = 0; j < n; ++j) {
            if (!(onPerimeter(j) || onPerimeter(fromFar))) continue;
            g.bars.push_back(sumbu == Sumbu::Kuat ? GeometryBar{along(j), across, dbar, depths[k]}
                                                  : GeometryBar{across, along(j), dbar, depths[k]});
        }
    }
    return g;
}

SectionGeometry circleBars(double h, double d1, double nbar, double dbar, Sumbu sumbu) {
    SectionGeometry g{Bentuk::Lingkaran, sumbu, h, 0, 0, {}, {}};
    const double step = 360 / nbar;  // degrees
    const bool odd = std::fmod(roundHalfEven(nbar), 2.0) != 0;
    const double start = odd ? 0 : step / 2;
    g.layerCount = odd ? (nbar + 1) / 2 : nbar / 2;
    const double r = h * 0.5 - d1;
    g.pitch = 2 * (h / 2 - d1) * std::sin(kPi / nbar);  // chord between neighbours
    for (double i = 1; i <= g.layerCount; ++i) {
        // the angle from the direction of the compression face, as the layers
        const double angle = kPi * (start + (i - 1) * step) / 180;
        const double across = std::cos(angle) * r;  // towards the compression face
        const double depth = h * 0.5 - across;
        const double side = std::sin(angle) * r;
        auto bar = [&](double along) {
            return sumbu == Sumbu::Kuat ? GeometryBar{along, across, dbar, depth}
                                        : GeometryBar{across, along, dbar, depth};
        };
        if (i == 1 && odd) {
            g.bars.push_back(bar(0));
        } else {
            g.bars.push_back(bar(-side));
            g.bars.push_back(bar(side));
        }
    }
    return g;
}

SectionGeometry barGeometry(const DataKolom& d) {
    return d.bentuk == Bentuk::Persegi ? squareBars(d.h, d.d1, d.nbar, d.dbar, d.sumbu)
                                       : circleBars(d.h, d.d1, d.nbar, d.dbar, d.sumbu);
}

SectionGeometry squareGeometry(const DataKolom& d, const ProfileValues& p) {
    SectionGeometry g = squareBars(d.h, d.d1, d.nbar, d.dbar, d.sumbu);
    g.profile = profileRects(p);
    return g;
}

SectionGeometry circleGeometry(const DataKolom& d, const ProfileValues& p) {
    SectionGeometry g = circleBars(d.h, d.d1, d.nbar, d.dbar, d.sumbu);
    g.profile = profileRects(p);
    return g;
}

SectionGeometry sectionGeometry(const DataKolom& d, const ProfileValues& p) {
    return d.bentuk == Bentuk::Persegi ? squareGeometry(d, p) : circleGeometry(d, p);
}

double barPitch(const DataKolom& d) {
    // the same expressions as the builders', without placing a bar
    if (d.bentuk == Bentuk::Persegi) return (d.h - 2 * d.d1) / (d.nbar / 4);
    return 2 * (d.h / 2 - d.d1) * std::sin(kPi / d.nbar);
}

FacePlace facePlace(const SectionGeometry& g, const GeometryBar& b) {
    return g.sumbu == Sumbu::Kuat ? FacePlace{b.x, b.y} : FacePlace{b.y, b.x};
}

TabelLapisTul layersFromGeometry(const SectionGeometry& g) {
    TabelLapisTul layers;
    std::vector<double> counts;
    // The rule's count, not the bars placed, for a count that is no multiple of 4.
    for (const GeometryBar& b : g.bars) {
        if (layers.rows.empty() || layers.rows.back().y != b.depth) {
            layers.rows.push_back({b.depth, LuasTul(b.d)});
            counts.push_back(1);
        } else {
            counts.back() += 1;
        }
    }
    // A square count that is no multiple of 4 leaves the grid open; the layer
    // rule still counts layerCount bars on each face parallel to the axis and
    // 2 in every other layer. A whole grid places exactly those bars.
    const double m = g.layerCount;
    const bool openGrid = g.bentuk == Bentuk::Persegi && m != std::floor(m);
    for (std::size_t i = 0; i < layers.rows.size(); ++i) {
        const bool face = i == 0 || static_cast<double>(i + 1) == m;
        const double count = openGrid ? (face ? m : 2) : counts[i];
        layers.rows[i].As = count * layers.rows[i].As;
    }
    layers.n_layer = g.layerCount;
    return layers;
}

}  // namespace kolom
