#pragma once
// The drawings trust their inputs (any text in a box is a number, even
// "1e999"), so they draw through this guard: a primitive with a coordinate
// that is not finite, or a circle with a negative radius, is left out, and a
// line from a position that was not finite starts afresh. Whatever the
// inputs, a surface never sees NaN or infinity.

#include <cmath>

#include "graphics/drawing_surface.h"

namespace kolom {

class FiniteSurface : public DrawingSurface {
public:
    explicit FiniteSurface(DrawingSurface& target) : target_(target) {}

    void setCoordinates(double left, double top, double right, double bottom) override {
        if (finite(left, top, right, bottom)) target_.setCoordinates(left, top, right, bottom);
    }
    void clear() override {
        target_.clear();
        positionFinite_ = true;
    }
    void setPenWidth(double pixels) override { target_.setPenWidth(pixels); }
    void setPenStyle(PenStyle style) override { target_.setPenStyle(style); }
    void setForeColour(Colour c) override { target_.setForeColour(c); }
    Colour foreColour() const override { return target_.foreColour(); }
    void setFillColour(Colour c) override { target_.setFillColour(c); }
    void setFillSolid(bool solid) override { target_.setFillSolid(solid); }

    void line(double x1, double y1, double x2, double y2,
              std::optional<Colour> colour = std::nullopt) override {
        if (finite(x1, y1, x2, y2)) target_.line(x1, y1, x2, y2, colour);
    }
    void moveTo(double x, double y) override {
        positionFinite_ = finite(x, y);
        if (positionFinite_) target_.moveTo(x, y);
    }
    void lineTo(double x, double y) override {
        if (!finite(x, y)) {
            positionFinite_ = false;
        } else if (positionFinite_) {
            target_.lineTo(x, y);
        } else {
            target_.moveTo(x, y);
            positionFinite_ = true;
        }
    }
    void rectangle(double x1, double y1, double x2, double y2,
                   std::optional<Colour> colour = std::nullopt) override {
        if (finite(x1, y1, x2, y2)) target_.rectangle(x1, y1, x2, y2, colour);
    }
    void circle(double cx, double cy, double radius, std::optional<Colour> colour,
                bool filled) override {
        if (finite(cx, cy, radius) && radius >= 0) target_.circle(cx, cy, radius, colour, filled);
    }
    void text(const std::string& s) override {
        if (positionFinite_) target_.text(s);
    }
    TextExtent textExtent(const std::string& s) const override { return target_.textExtent(s); }

private:
    template <typename... T>
    static bool finite(T... v) {
        return (std::isfinite(v) && ...);
    }

    DrawingSurface& target_;
    bool positionFinite_ = true;
};

}  // namespace kolom
