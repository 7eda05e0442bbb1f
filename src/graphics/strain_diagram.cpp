#include "graphics/strain_diagram.h"

#include <algorithm>
#include <cmath>

#include "graphics/finite_surface.h"

namespace kolom {

namespace {

constexpr Colour kGrey{110, 110, 110};

struct Box {
    double x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

}  // namespace

void plotStrainDiagram(DrawingSurface& surface, const StrainProfile& p) {
    FiniteSurface s(surface);
    s.setCoordinates(0, 0, kStrainDiagramWidth, kStrainDiagramHeight);
    s.clear();
    if (!(p.h > 0) || !(p.c > 0) || !std::isfinite(p.h) || !std::isfinite(p.c)) return;
    // Strain scale: the largest strain drawn (the face's, the deepest level's,
    // the yield strain) takes 150 pixels on either side of the section line.
    double largest = std::max(p.ecu, p.eyBars);
    const double bottom = p.ecu * (p.c - p.h) / p.c;  // at the far face
    largest = std::max(largest, std::fabs(bottom));
    for (const StrainLevel& l : p.levels) largest = std::max(largest, std::fabs(l.strain));
    const double x0 = 210, top = 24, depthPx = kStrainDiagramHeight - 48;
    auto X = [&](double strain) { return x0 - strain / largest * 150; };
    auto Y = [&](double depth) { return top + depth / p.h * depthPx; };

    s.setFillSolid(false);
    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Solid);
    // The section's depth and the strain line from face to face.
    s.line(x0, Y(0), x0, Y(p.h), kBlack);
    s.line(x0 - 6, Y(0), x0 + 6, Y(0), kBlack);
    s.line(x0 - 6, Y(p.h), x0 + 6, Y(p.h), kBlack);
    s.setPenWidth(1.5);
    s.line(X(p.ecu), Y(0), X(bottom), Y(p.h), kBlack);
    s.line(x0, Y(0), X(p.ecu), Y(0), kBlack);
    s.line(x0, Y(p.h), X(bottom), Y(p.h), kBlack);
    s.setPenWidth(1);
    s.moveTo(X(p.ecu) - 4, Y(0) - 16);
    s.text(p.ecuLabel);

    // The yield strain of the bars, in compression and in tension.
    s.setPenStyle(PenStyle::Dashed);
    for (const double e : {p.eyBars, -p.eyBars}) s.line(X(e), Y(0), X(e), Y(p.h), kGrey);
    s.setPenStyle(PenStyle::Solid);
    s.setForeColour(kGrey);
    s.moveTo(X(-p.eyBars) + 3, Y(p.h) + 4);
    s.text(p.eyLabel);
    s.setForeColour(kBlack);

    // The neutral axis, its depth at the compression end.
    s.setPenStyle(PenStyle::Dotted);
    s.line(x0 - 170, Y(p.c), x0 + 170, Y(p.c), kBlack);
    s.setPenStyle(PenStyle::Solid);
    const TextExtent ce = s.textExtent(p.cLabel);
    s.moveTo(x0 - 170, Y(p.c) - ce.height - 1);
    s.text(p.cLabel);
    std::vector<Box> taken = {{x0 - 170, Y(p.c) - ce.height - 1, x0 - 170 + ce.width, Y(p.c) - 1}};
    s.moveTo(x0 - 170, Y(p.h) + 4);
    s.text(p.compressionLabel);
    s.moveTo(x0 + 170 - s.textExtent(p.tensionLabel).width, Y(0) - 16);
    s.text(p.tensionLabel);

    // Each level: a tick from the section line to the strain, a dot there,
    // its value on the other side of the section line.
    s.setFillColour(kBlack);
    for (const StrainLevel& l : p.levels) {
        const double y = Y(l.depth), x = X(l.strain);
        s.line(x0, y, x, y, kBlack);
        s.setFillSolid(true);
        s.circle(x, y, 1.8, kBlack, true);
        s.setFillSolid(false);
        const TextExtent e = s.textExtent(l.label);
        const double left = l.strain >= 0 ? x0 + 4 : x0 - 4 - e.width;
        const Box b{left, y - e.height / 2, left + e.width, y + e.height / 2};
        if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.overlaps(b); }))
            continue;
        taken.push_back(b);
        s.moveTo(b.x0, b.y0);
        s.text(l.label);
    }
}

}  // namespace kolom
