#pragma once
// A frame as the window was laid out with: an etched rectangle whose top line
// runs through the middle of the caption, the caption on that line near the
// left corner, and the contents placed by their own geometry from the frame's
// top-left corner (no layout, no margins). It paints itself from the palette,
// so it looks the same under every widget style.

#include <QRect>
#include <QString>
#include <QWidget>

namespace kolom {

class ClassicFrame : public QWidget {
    Q_OBJECT
public:
    explicit ClassicFrame(QString caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Where the caption's text is drawn, in the frame's coordinates: from the
    // top of its tallest letter to the bottom of its lowest.
    QRect captionRect() const;
    // The border's lines are two pixels wide (shadow and light); contents
    // stay inside innerRect() to be clear of them.
    int borderTop() const;
    QRect innerRect() const;

    static constexpr int kBorderWidth = 2;
    static constexpr int kCaptionIndent = 8;  // from the frame's left edge to the text

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
};

}  // namespace kolom
