#pragma once
// A drawing surface that paints with QPainter on a QImage: the window's two
// drawing areas and kolom's PNG export. The image may have any size and
// device pixel ratio; user coordinates map to its device-independent size, so
// pen widths and text are in device-independent pixels.

#include <QImage>
#include <QPen>
#include <string>
#include <string_view>

#include "graphics/pixel_surface.h"

namespace kolom {

class QtSurface : public PixelSurface {
public:
    // Paints on `image`, which its owner keeps and may replace or resize
    // between operations (the next operation maps to the new size).
    explicit QtSurface(QImage& image) : image_(image) {}

protected:
    double pixelWidth() const override;
    double pixelHeight() const override;
    void paintBackground(Colour c) override;
    void paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool continuesPath) override;
    void paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                        std::optional<Colour> fill) override;
    void paintCircle(PixelPoint centre, double radius, const Stroke& s,
                     std::optional<Colour> fill) override;
    void paintText(PixelPoint topLeft, const std::string& s, Colour c) override;

private:
    QImage& image_;
};

// The pen of a stroke, `unit` device units to the surface's pixel: round caps
// and joins like a thick pen; dots and dashes need flat ends to stay what they
// are.
QPen surfacePen(const Stroke& s, double unit = 1);

// An image for a surface of width x height device-independent pixels at
// `scale` device pixels each, filled with the background colour.
QImage surfaceImage(int width, int height, double scale = 1);

// The image as the bytes of the PNG file `fileName` (8-bit RGB), written
// fast: the pictures are line drawings, which the fastest deflate level packs
// without row filters to a few per cent more than the default at a fraction
// of its time. Throws std::runtime_error when it cannot be encoded.
std::string pngFileBytes(const QImage& image, std::string_view fileName);

}  // namespace kolom
