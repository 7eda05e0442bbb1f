#include "ui/classic_frame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace kolom {

ClassicFrame::ClassicFrame(QString caption, QWidget* parent)
    : QWidget(parent), caption_(std::move(caption)) {}

void ClassicFrame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

// The line runs through the middle of a line of text, so the caption sits on
// it whatever the font's size.
int ClassicFrame::borderTop() const { return fontMetrics().height() / 2; }

QRect ClassicFrame::captionRect() const {
    if (caption_.isEmpty()) return {};
    const QFontMetrics fm = fontMetrics();
    const QRect ink = fm.tightBoundingRect(caption_);
    // Across: the whole advance, trailing blanks included, since the border
    // is left open under them too. Down: the letters as they are inked.
    return {kCaptionIndent, fm.ascent() + ink.top(), fm.horizontalAdvance(caption_), ink.height()};
}

QRect ClassicFrame::innerRect() const {
    const int top = borderTop() + kBorderWidth;
    return {kBorderWidth, top, width() - 2 * kBorderWidth, height() - top - kBorderWidth};
}

void ClassicFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const int top = borderTop();
    const int right = width() - 1;
    const int bottom = height() - 1;
    // An etched line: the shadow, and the light one pixel down and right.
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(0, top, right - 1, bottom - top - 1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(1, top + 1, right - 2, top + 1);
    p.drawLine(1, top + 1, 1, bottom - 2);
    p.drawLine(0, bottom, right, bottom);
    p.drawLine(right, top, right, bottom);
    if (caption_.isEmpty()) return;

    const QFontMetrics fm = fontMetrics();
    const int advance = fm.horizontalAdvance(caption_);
    // The border is open behind the caption, with a pixel of air either side.
    p.fillRect(kCaptionIndent - 1, top, advance + 2, kBorderWidth, palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(kCaptionIndent, fm.ascent(), caption_);
}

void ClassicFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) update();
}

}  // namespace kolom
