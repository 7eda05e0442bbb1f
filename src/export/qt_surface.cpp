/*
 * Paints the primitive shapes of a PixelSurface on a QImage. Each shape opens a painter of its own
 * and closes it before returning, so no painter state carries over from one shape to the next and
 * the owner may replace the image in between. Coordinates are device-independent pixels; the
 * image's device pixel ratio, set in surfaceImage, turns them into real ones.
 */
#include "export/qt_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace kolom {

namespace {

QColor qColour(Colour c) { return {c.r, c.g, c.b}; }
QPointF qPoint(PixelPoint p) { return {p.x, p.y}; }

}  // namespace

QPen surfacePen(const Stroke& s, double unit) {
    // `unit` scales the width alone; the dash lengths follow because Qt counts them in pen widths.
    QPen pen(qColour(s.colour), s.width * unit);
    if (s.style == PenStyle::Dotted) {
        pen.setDashPattern({1, 2});  // in pen widths: a dot, then a gap of two
        // Round caps would add half a pen width at each end: a dot would grow from 1 to 2 and its
        // gap shrink from 2 to 1.
        pen.setCapStyle(Qt::FlatCap);
    } else if (s.style == PenStyle::Dashed) {
        pen.setDashPattern({4, 3});
        // With width 2 and offset 18 this is 9: one whole period of 4 + 3, then 2 into the next
        // dash.
        pen.setDashOffset(s.pathOffset / s.width);  // both in pen widths
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

namespace {

QFont surfaceFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size, unlike a point size, does not depend on the image's resolution in dots per
    // inch.
    font.setPixelSize(static_cast<int>(kTextPixelSize));
    return font;
}

// A painter on the image with the surface's rendering settings.
class SurfacePainter : public QPainter {
public:
    explicit SurfacePainter(QImage& image) : QPainter(&image) {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
    }
};

void applyFill(QPainter& p, std::optional<Colour> fill) {
    if (fill) {
        p.setBrush(qColour(*fill));
    } else {
        p.setBrush(Qt::NoBrush);
    }
}

}  // namespace

QImage surfaceImage(int width, int height, double scale) {
    // Written as a negation so that NaN falls back to 1 as well as infinity, zero and negative
    // values.
    if (!(std::isfinite(scale) && scale > 0)) scale = 1;
    // Rounding can leave the device-independent size slightly off: 475 at scale 1.5 is 712.5,
    // rounded to 713, which reads back as 475.33. At least one pixel remains, since an image of
    // size 0 would be null.
    const int w = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
    QImage image(w, h, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(qColour(kControlFace));
    return image;
}

double QtSurface::pixelWidth() const { return image_.deviceIndependentSize().width(); }
double QtSurface::pixelHeight() const { return image_.deviceIndependentSize().height(); }

void QtSurface::paintBackground(Colour c) { image_.fill(qColour(c)); }

// The segments of a path are drawn as separate lines: round caps close the joints of solid ones,
// and the stroke's offset carries the dash pattern on.
void QtSurface::paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool /*continuesPath*/) {
    if (image_.isNull()) return;
    SurfacePainter p(image_);
    p.setPen(surfacePen(s));
    p.drawLine(qPoint(a), qPoint(b));
}

void QtSurface::paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                               std::optional<Colour> fill) {
    if (image_.isNull()) return;
    SurfacePainter p(image_);
    p.setPen(surfacePen(s));
    applyFill(p, fill);
    p.drawRect(QRectF(qPoint(a), qPoint(b)));
}

void QtSurface::paintCircle(PixelPoint centre, double radius, const Stroke& s,
                            std::optional<Colour> fill) {
    if (image_.isNull()) return;
    SurfacePainter p(image_);
    p.setPen(surfacePen(s));
    applyFill(p, fill);
    p.drawEllipse(qPoint(centre), radius, radius);
}

void QtSurface::paintText(PixelPoint topLeft, const std::string& s, Colour c) {
    if (image_.isNull()) return;
    SurfacePainter p(image_);
    const QFont font = surfaceFont();
    p.setFont(font);
    p.setPen(qColour(c));
    const QFontMetricsF metrics(font, &image_);
    // drawText expects the baseline, so the ascent is added to the top edge.
    p.drawText(QPointF(topLeft.x, topLeft.y + metrics.ascent()), QString::fromStdString(s));
}

}  // namespace kolom
