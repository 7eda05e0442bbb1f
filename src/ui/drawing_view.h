#pragma once
// A drawing surface of the window with retained drawing: the picture is kept
// in an image, drawn into through the QPainter surface, and shown from that
// image whenever the widget is painted, so it survives being covered.

#include <QFrame>
#include <QImage>
#include <functional>

#include "graphics/drawing_surface.h"

namespace kolom {

class DrawingView : public QFrame {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);

    // Draws a new picture on the current one (a drawing that clears starts
    // afresh). The old picture stays on screen until the new one is complete,
    // also while the drawing asks a question.
    void draw(const std::function<void(DrawingSurface&)>& paint);

    const QImage& image() const { return image_; }
    // How many pictures have been drawn: lets a test tell a redraw from none.
    int drawCount() const { return drawCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    int drawCount_ = 0;
};

}  // namespace kolom
