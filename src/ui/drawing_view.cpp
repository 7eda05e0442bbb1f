/*
 * Keeps a picture between paint events. draw works on a copy and stores it only after the callback
 * returns, so paintEvent still finds the previous picture in the meantime.
 */
#include "ui/drawing_view.h"

#include <QPainter>

#include "export/qt_surface.h"

namespace kolom {

DrawingView::DrawingView(QWidget* parent) : QFrame(parent) { setFocusPolicy(Qt::TabFocus); }

void DrawingView::draw(const std::function<void(DrawingSurface&)>& paint) {
    const QSize size = contentsRect().size();
    const double scale = devicePixelRatioF();
    QImage next = image_;
    // A changed size or pixel ratio starts a new image, and the earlier drawing is not carried
    // over.
    if (next.deviceIndependentSize() != QSizeF(size) || next.devicePixelRatio() != scale) {
        next = surfaceImage(size.width(), size.height(), scale);
    }
    QtSurface surface(next);
    paint(surface);
    image_ = next;
    ++drawCount_;
    update();
}

void DrawingView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the border, if any
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(contentsRect(), QColor(kControlFace.r, kControlFace.g, kControlFace.b));
    } else {
        p.drawImage(contentsRect().topLeft(), image_);
    }
}

}  // namespace kolom
