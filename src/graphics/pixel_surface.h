#pragma once
// The common half of the SVG and QPainter surfaces: the surface state (pen,
// fill, fore colour, current position) and the mapping from the user
// coordinate system to pixels. A derived surface only draws pixel-space
// primitives onto its own medium.

#include <optional>
#include <string>

#include "graphics/drawing_surface.h"

namespace kolom {

struct PixelPoint {
    double x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// How a line or an outline is stroked.
struct Stroke {
    Colour colour;
    double width = 1;  // pixels
    PenStyle style = PenStyle::Solid;
    // Pixels of the connected path drawn before this segment: where a dash
    // pattern continues, so that short segments do not each restart it.
    double pathOffset = 0;
};

// Primitives further than this from the surface (in pixels) are dropped: they
// cannot show, and printing or rasterising such coordinates helps nobody.
inline constexpr double kPixelLimit = 1e7;

// The surfaces' default font: a plain sans-serif, in pixels.
inline constexpr double kTextPixelSize = 11;

class PixelSurface : public DrawingSurface {
public:
    // A degenerate system (zero or non-finite width or height) is ignored:
    // the previous one stays. Until the first call, user units are pixels.
    void setCoordinates(double left, double top, double right, double bottom) override;
    void clear() override;
    void setPenWidth(double pixels) override;
    void setPenStyle(PenStyle style) override { style_ = style; }
    void setForeColour(Colour c) override { fore_ = c; }
    Colour foreColour() const override { return fore_; }
    void setFillColour(Colour c) override { fill_ = c; }
    void setFillSolid(bool solid) override { fillSolid_ = solid; }

    void line(double x1, double y1, double x2, double y2,
              std::optional<Colour> colour = std::nullopt) override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void rectangle(double x1, double y1, double x2, double y2,
                   std::optional<Colour> colour = std::nullopt) override;
    void circle(double cx, double cy, double radius, std::optional<Colour> colour,
                bool filled) override;
    void text(const std::string& s) override;
    // An estimate from the default font's average advance and line height.
    TextExtent textExtent(const std::string& s) const override;

    // The pixel position of a user point at the surface's current size.
    PixelPoint toPixels(double x, double y) const;

protected:
    // The drawable size in pixels (the logical size of the medium).
    virtual double pixelWidth() const = 0;
    virtual double pixelHeight() const = 0;

    virtual void paintBackground(Colour c) = 0;
    // `continuesPath`: a lineTo that starts where the previous one ended.
    virtual void paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool continuesPath) = 0;
    // `fill` is the colour inside, or nothing for an outline only.
    virtual void paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                                std::optional<Colour> fill) = 0;
    virtual void paintCircle(PixelPoint centre, double radius, const Stroke& s,
                             std::optional<Colour> fill) = 0;
    // Text with its upper-left corner at `topLeft`.
    virtual void paintText(PixelPoint topLeft, const std::string& s, Colour c) = 0;

private:
    Stroke strokeIn(std::optional<Colour> colour) const;

    bool pixelUnits_ = true;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double penWidth_ = 1;
    PenStyle style_ = PenStyle::Solid;
    Colour fore_ = kBlack;
    Colour fill_ = kWhite;
    bool fillSolid_ = false;
    double currentX_ = 0, currentY_ = 0;
    bool pathOpen_ = false;  // the last primitive was a lineTo ending at the current position
    double pathLength_ = 0;  // pixels of the open path so far
};

}  // namespace kolom
