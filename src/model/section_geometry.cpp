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

// A point given by its depth below the compression face and its offset along
// that face, in section coordinates.
GeometryBar placed(Sumbu sumbu, double half, double depth, double along, double d) {
    const double across = half - depth;
    // strong axis: compression face +y, offsets along x; weak axis: face +x
    if (sumbu == Sumbu::Kuat) return {along, across, d, depth};
    return {across, along, d, depth};
}

}  // namespace

SectionGeometry squareGeometry(const DataKolom& d, const ProfileValues& p) {
    SectionGeometry g{Bentuk::Persegi, d.sumbu, d.h, {}, profileRects(p)};
    const BarLayers layers = LayerTul_Kol_Persegi(d.h, d.d1, d.nbar, d.dbar);
    const double half = d.h * 0.5;
    const auto n = layers.rows.size();
    // The layers' depths are also the bars' places along each face: the grid
    // is square, spaced s both ways.
    for (std::size_t i = 0; i < n; ++i) {
        const double depth = layers.rows[i].y;
        if (i == 0 || i + 1 == n) {
            // a face parallel to the axis: every grid place, corners included
            for (std::size_t j = 0; j < n; ++j)
                g.bars.push_back(placed(d.sumbu, half, depth, layers.rows[j].y - half, d.dbar));
        } else {
            // one bar on each of the two other faces
            g.bars.push_back(placed(d.sumbu, half, depth, layers.rows[0].y - half, d.dbar));
            g.bars.push_back(placed(d.sumbu, half, depth, layers.rows[n - 1].y - half, d.dbar));
        }
    }
    return g;
}

SectionGeometry circleGeometry(const DataKolom& d, const ProfileValues& p) {
    SectionGeometry g{Bentuk::Lingkaran, d.sumbu, d.h, {}, profileRects(p)};
    const double nbar = d.nbar;
    const double step = 360 / nbar;  // degrees
    const bool odd = std::fmod(roundHalfEven(nbar), 2.0) != 0;
    const double start = odd ? 0 : step / 2;
    const double n_layer = odd ? (nbar + 1) / 2 : nbar / 2;
    const double r = d.h * 0.5 - d.d1;
    for (double i = 1; i <= n_layer; ++i) {
        // the angle from the direction of the compression face, as the layers
        const double angle = kPi * (start + (i - 1) * step) / 180;
        const double across = std::cos(angle) * r;  // towards the compression face
        const double depth = d.h * 0.5 - across;
        const double side = std::sin(angle) * r;
        auto bar = [&](double along) {
            return d.sumbu == Sumbu::Kuat ? GeometryBar{along, across, d.dbar, depth}
                                          : GeometryBar{across, along, d.dbar, depth};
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

SectionGeometry sectionGeometry(const DataKolom& d, const ProfileValues& p) {
    return d.bentuk == Bentuk::Persegi ? squareGeometry(d, p) : circleGeometry(d, p);
}

BarLayers layersFromGeometry(const SectionGeometry& g) {
    BarLayers layers;
    std::vector<double> counts;
    for (const GeometryBar& b : g.bars) {
        if (layers.rows.empty() || layers.rows.back().y != b.depth) {
            layers.rows.push_back({b.depth, LuasTul(b.d)});
            counts.push_back(1);
        } else {
            counts.back() += 1;
        }
    }
    for (std::size_t i = 0; i < layers.rows.size(); ++i)
        layers.rows[i].As = counts[i] * layers.rows[i].As;
    layers.n_layer = static_cast<double>(layers.rows.size());
    return layers;
}

}  // namespace kolom
