#pragma once
// A drawing surface that paints through a QPainter the caller holds, inside
// a rectangle of its device: how the PDF report places the section and the
// diagram on a page as vectors and real text. The rectangle is `layoutWidth`
// x `layoutHeight` surface pixels, so the drawings lay out as they do in a
// picture of that size.

#include <QPainter>
#include <QRectF>

#include "graphics/pixel_surface.h"

namespace kolom {

class PainterSurface : public PixelSurface {
public:
    PainterSurface(QPainter& painter, QRectF area, double layoutWidth, double layoutHeight,
                   Colour background = kControlFace);

protected:
    double pixelWidth() const override { return layoutWidth_; }
    double pixelHeight() const override { return layoutHeight_; }
    void paintBackground(Colour c) override;
    void paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool continuesPath) override;
    void paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                        std::optional<Colour> fill) override;
    void paintCircle(PixelPoint centre, double radius, const Stroke& s,
                     std::optional<Colour> fill) override;
    void paintText(PixelPoint topLeft, const std::string& s, Colour c) override;

private:
    QPointF device(PixelPoint p) const;

    QPainter& painter_;
    QRectF area_;
    double layoutWidth_, layoutHeight_;
    double unit_;  // device units per surface pixel
    Colour background_;
};

}  // namespace kolom
