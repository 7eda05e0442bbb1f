#pragma once
// A drawing surface that builds an SVG 1.1 document: no dependency, and the
// same drawing always gives the same bytes (numbers in a fixed,
// locale-independent form).

#include <string>
#include <string_view>
#include <vector>

#include "graphics/pixel_surface.h"

namespace kolom {

// Text for XML or HTML: & < > " (and with `apostrophe` also ') as entities.
std::string markupEscaped(std::string_view s, bool apostrophe = false);

class SvgSurface : public PixelSurface {
public:
    // A picture of width x height pixels; `scale` multiplies the size at which
    // a viewer shows it (the drawing itself is laid out in those pixels).
    SvgSurface(int width, int height, double scale = 1);

    // The whole document as it stands.
    std::string document() const;

protected:
    double pixelWidth() const override { return width_; }
    double pixelHeight() const override { return height_; }
    void paintBackground(Colour c) override;
    void paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool continuesPath) override;
    void paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                        std::optional<Colour> fill) override;
    void paintCircle(PixelPoint centre, double radius, const Stroke& s,
                     std::optional<Colour> fill) override;
    void paintText(PixelPoint topLeft, const std::string& s, Colour c) override;

private:
    void closePath();

    int width_, height_;
    double scale_;
    std::vector<std::string> elements_;
    // A run of connected lineTo segments, written as one polyline.
    std::vector<PixelPoint> path_;
    Stroke pathStroke_;
};

// A pixel coordinate as the SVG output prints it: fixed point, at most two
// decimals, no trailing zeros, never "-0".
std::string svgNumber(double v);

}  // namespace kolom
