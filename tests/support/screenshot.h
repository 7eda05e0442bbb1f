#pragma once
// Screenshots of the window for a person to look at, saved as test artefacts
// and read back: what is checked is that the saved picture shows each of the
// window's drawings, pixel for pixel as the drawing made it, where the window
// places it (a drawing inside another covers that part of it). A view that
// paints a stale, blank, shifted or scaled image fails; nothing is compared
// with a stored picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "ui/drawing_view.h"

namespace kolom::testing {

// Saves `shot` as KOLOM_ARTEFACTS/name and reads it back.
inline QImage saveArtefact(const QImage& shot, const QString& name) {
    const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
    EXPECT_TRUE(QDir().mkpath(dir));
    const QString file = dir + "/" + name;
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
    return QImage(file);
}

// The window grabbed into KOLOM_ARTEFACTS/name: the saved file has the
// window's size and shows every drawing of the window as the drawing made
// it. Returns the picture read back.
inline QImage expectScreenshotShowsDrawings(QWidget& window, const QString& name) {
    const QImage saved = saveArtefact(window.grab().toImage(), name);
    // The offscreen platform paints one image pixel a window pixel.
    EXPECT_EQ(saved.size(), window.size());
    if (saved.size() != window.size()) return saved;
    const QList<DrawingView*> views = window.findChildren<DrawingView*>();
    EXPECT_FALSE(views.isEmpty());
    for (const DrawingView* view : views) {
        if (!view->isVisible()) continue;
        const QImage drawn = view->image().convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(drawn.isNull()) << view->objectName().toStdString();
        const QPoint at = view->mapTo(&window, view->contentsRect().topLeft());
        std::vector<QRect> covered;
        for (const DrawingView* other : views) {
            const QRect r(other->mapTo(&window, QPoint(0, 0)), other->size());
            const QRect mine(view->mapTo(&window, QPoint(0, 0)), view->size());
            if (other != view && other->isVisible() && mine.contains(r) && r != mine)
                covered.push_back(r);
        }
        int differing = 0, compared = 0;
        std::set<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint p = at + QPoint(x, y);
                bool hidden = false;
                for (const QRect& r : covered) hidden = hidden || r.contains(p);
                if (hidden) continue;
                ++compared;
                colours.insert(drawn.pixel(x, y));
                if (saved.pixel(p) != drawn.pixel(x, y)) ++differing;
            }
        }
        const std::string viewName = view->objectName().toStdString();
        EXPECT_GT(compared, 0) << viewName;
        EXPECT_EQ(differing, 0) << viewName << ": pixels the screenshot does not show as drawn";
        // a drawing, not an empty surface: background, lines and marks
        EXPECT_GE(colours.size(), 3u) << viewName;
    }
    return saved;
}

// Whether a pixel of about `colour` (each channel within 96 of it: lines are
// drawn smoothed, so a black line of one pixel shows dark grey) lies within
// `radius` pixels of `at` in `shot`: where a drawing puts a line or a mark,
// give or take its rounding.
inline bool colourNear(const QImage& shot, QPoint at, QRgb colour, int radius = 2) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 96; };
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!shot.valid(p)) continue;
            const QRgb c = shot.pixel(p);
            if (close(qRed(c), qRed(colour)) && close(qGreen(c), qGreen(colour)) &&
                close(qBlue(c), qBlue(colour))) {
                return true;
            }
        }
    }
    return false;
}

// The pixel of the screenshot `window` at which `view`'s drawing shows the
// point (x, y) of its coordinates, whose left, top, right and bottom edges
// are given (the drawing's scale, as its own code sets it).
inline QPoint drawnAt(const QWidget& window, const QWidget& view, QSizeF image, double x, double y,
                      double left, double top, double right, double bottom) {
    const QPoint origin = view.mapTo(&window, view.contentsRect().topLeft());
    return origin +
           QPoint(static_cast<int>(std::lround((x - left) / (right - left) * image.width())),
                  static_cast<int>(std::lround((y - top) / (bottom - top) * image.height())));
}

}  // namespace kolom::testing
