/*
 * Turns drawing calls in user coordinates into pixel-space paint calls that a derived surface
 * carries out. Points go through toPixels under the coordinate system in force at the call, and a
 * primitive with an unusable result is dropped whole, not clipped. moveTo, lineTo and text share a
 * current position kept in user units; consecutive lineTo calls also share a path length that
 * carries the dash pattern across segments.
 */
#include "graphics/pixel_surface.h"

#include <cmath>

namespace kolom {

namespace {

bool usable(double v) { return std::isfinite(v) && std::fabs(v) <= kPixelLimit; }
bool usable(PixelPoint p) { return usable(p.x) && usable(p.y); }

}  // namespace

void PixelSurface::setCoordinates(double left, double top, double right, double bottom) {
    const double w = right - left;
    const double h = bottom - top;
    // toPixels divides by both spans, so neither may be zero. Testing the differences also catches
    // finite corners whose difference overflows.
    if (!std::isfinite(w) || !std::isfinite(h) || w == 0 || h == 0) return;
    pixelUnits_ = false;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

// With left -5, right 105 and 220 pixels across, x = 50 gives 55 / 110 * 220 = 110.
PixelPoint PixelSurface::toPixels(double x, double y) const {
    if (pixelUnits_) return {x, y};
    // Corners map to the pixel edges; a top above the bottom flips y.
    return {(x - left_) / (right_ - left_) * pixelWidth(),
            (y - top_) / (bottom_ - top_) * pixelHeight()};
}

// Pen, fill and coordinate system survive; only the position and the open path are reset.
void PixelSurface::clear() {
    paintBackground(kControlFace);
    currentX_ = 0;
    currentY_ = 0;
    pathOpen_ = false;
}

// A width that is not above 0 draws a one-pixel line, as a pen of width 0 does.
void PixelSurface::setPenWidth(double pixels) {
    penWidth_ = std::isfinite(pixels) && pixels > 0 ? pixels : 1;
}

Stroke PixelSurface::strokeIn(std::optional<Colour> colour) const {
    return {colour.value_or(fore_), penWidth_, style_, 0};
}

void PixelSurface::line(double x1, double y1, double x2, double y2, std::optional<Colour> colour) {
    pathOpen_ = false;
    const PixelPoint a = toPixels(x1, y1);
    const PixelPoint b = toPixels(x2, y2);
    if (usable(a) && usable(b)) paintLine(a, b, strokeIn(colour), false);
}

void PixelSurface::moveTo(double x, double y) {
    currentX_ = x;
    currentY_ = y;
    pathOpen_ = false;
}

void PixelSurface::lineTo(double x, double y) {
    const PixelPoint a = toPixels(currentX_, currentY_);
    const PixelPoint b = toPixels(x, y);
    const bool drawn = usable(a) && usable(b);
    if (!pathOpen_) pathLength_ = 0;
    if (drawn) {
        Stroke s = strokeIn(std::nullopt);
        // Segments of 30 and 12 pixels get offsets 0 and 30, and a third would get 42.
        s.pathOffset = pathLength_;
        paintLine(a, b, s, pathOpen_);
        pathLength_ += std::hypot(b.x - a.x, b.y - a.y);
    }
    // The position moves even when the segment was dropped, so the next one starts here, as a new
    // path.
    currentX_ = x;
    currentY_ = y;
    pathOpen_ = drawn;
}

void PixelSurface::rectangle(double x1, double y1, double x2, double y2,
                             std::optional<Colour> colour) {
    pathOpen_ = false;
    const PixelPoint a = toPixels(x1, y1);
    const PixelPoint b = toPixels(x2, y2);
    if (!usable(a) || !usable(b)) return;
    // A flipped axis swaps the corners' order in pixels, so they are sorted again after mapping.
    const PixelPoint lo{std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
    const PixelPoint hi{std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
    paintRectangle(lo, hi, strokeIn(colour), fillSolid_ ? std::optional(fill_) : std::nullopt);
}

void PixelSurface::circle(double cx, double cy, double radius, std::optional<Colour> colour,
                          bool filled) {
    pathOpen_ = false;
    const PixelPoint c = toPixels(cx, cy);
    // The radius is in horizontal units, so the shape stays round on screen.
    const double r = pixelUnits_ ? radius : radius / std::fabs(right_ - left_) * pixelWidth();
    if (!usable(c) || !usable(r) || r < 0) return;
    paintCircle(c, r, strokeIn(colour), filled && fillSolid_ ? std::optional(fill_) : std::nullopt);
}

void PixelSurface::text(const std::string& s) {
    pathOpen_ = false;
    const PixelPoint p = toPixels(currentX_, currentY_);
    if (usable(p)) paintText(p, s, fore_);
}

TextExtent PixelSurface::textExtent(const std::string& s) const {
    // Sans-serif digits and lower case advance about 0.62 em; a line is about
    // 1.2 em high. UTF-8 continuation bytes take no room of their own.
    double characters = 0;
    for (const char ch : s) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) characters += 1;
    }
    // "12" measures 2 * 0.62 * 11 = 13.64 pixels wide.
    const double w = characters * 0.62 * kTextPixelSize;
    const double h = 1.2 * kTextPixelSize;
    if (pixelUnits_) return {w, h};
    // Undoes the scaling of toPixels; fabs keeps the height positive when y grows upwards.
    return {w * std::fabs(right_ - left_) / pixelWidth(),
            h * std::fabs(bottom_ - top_) / pixelHeight()};
}

}  // namespace kolom
