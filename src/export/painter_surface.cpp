/*
 * Draws surface pixels through a borrowed QPainter, mapped into a rectangle of its device. The
 * constructor fixes one scale; device() applies it to positions, and the paint methods to line
 * widths, radii and text size. Pen and font stay set on the shared painter, while the shape
 * methods clear their brush again.
 */
#include "export/painter_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include "export/qt_surface.h"

namespace kolom {

namespace {

QColor qColour(Colour c) { return {c.r, c.g, c.b}; }

}  // namespace

// unit_ divides by layoutWidth_, so that member must stay declared before it; a width that is not
// positive becomes 1. An area 3000 units wide for 300 pixels gives 10 units per pixel.
PainterSurface::PainterSurface(QPainter& painter, QRectF area, double layoutWidth,
                               double layoutHeight, Colour background)
    : painter_(painter),
      area_(area),
      layoutWidth_(layoutWidth > 0 ? layoutWidth : 1),
      layoutHeight_(layoutHeight > 0 ? layoutHeight : 1),
      unit_(area.width() / layoutWidth_),
      background_(background) {}

// The scale taken from the width serves y as well, so shapes keep their proportions.
QPointF PainterSurface::device(PixelPoint p) const {
    return {area_.left() + p.x * unit_, area_.top() + p.y * unit_};
}

// Clearing paints the surface's own background: on paper that is white.
void PainterSurface::paintBackground(Colour /*c*/) {
    painter_.fillRect(area_, qColour(background_));
}

void PainterSurface::paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool /*continues*/) {
    painter_.setPen(surfacePen(s, unit_));
    painter_.drawLine(device(a), device(b));
}

void PainterSurface::paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                                    std::optional<Colour> fill) {
    painter_.setPen(QPen(qColour(s.colour), s.width * unit_));
    painter_.setBrush(fill ? QBrush(qColour(*fill)) : QBrush(Qt::NoBrush));
    painter_.drawRect(QRectF(device(a), device(b)));
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::paintCircle(PixelPoint centre, double radius, const Stroke& s,
                                 std::optional<Colour> fill) {
    painter_.setPen(QPen(qColour(s.colour), s.width * unit_));
    painter_.setBrush(fill ? QBrush(qColour(*fill)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(device(centre), radius * unit_, radius * unit_);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::paintText(PixelPoint topLeft, const std::string& s, Colour c) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Cut to a whole number and kept at 1 or more, because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(kTextPixelSize * unit_)));
    painter_.setFont(font);
    painter_.setPen(qColour(c));
    const QFontMetricsF metrics(font, painter_.device());
    // drawText places the baseline, so the top-left point is moved down by the ascent.
    painter_.drawText(device(topLeft) + QPointF(0, metrics.ascent()), QString::fromStdString(s));
}

}  // namespace kolom
