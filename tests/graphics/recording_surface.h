#pragma once
// A test double that records every operation with the surface state it was
// drawn in, so the tests read a drawing as a list of primitives.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graphics/drawing_surface.h"

namespace kolom::test {

enum class Op { Coordinates, Clear, Line, MoveTo, LineTo, Rectangle, Circle, Text };

struct Recorded {
    Op op;
    std::vector<double> v;  // coordinates in call order (a lineTo also gets its start)
    Colour colour;          // the colour it is drawn in
    double penWidth;
    PenStyle style;
    Colour fill;
    bool filled;  // rectangle or circle filled with `fill`
    std::string text;
};

class RecordingSurface : public DrawingSurface {
public:
    std::vector<Recorded> ops;

    std::vector<Recorded> only(Op op) const {
        std::vector<Recorded> out;
        for (const Recorded& r : ops) {
            if (r.op == op) out.push_back(r);
        }
        return out;
    }
    double penWidth() const { return width_; }
    PenStyle penStyle() const { return style_; }

    // Whether every number the drawing passed is finite.
    bool allFinite() const {
        for (const Recorded& r : ops) {
            for (const double x : r.v) {
                if (!std::isfinite(x)) return false;
            }
        }
        return true;
    }

    void setCoordinates(double left, double top, double right, double bottom) override {
        add(Op::Coordinates, {left, top, right, bottom}, fore_);
    }
    void clear() override {
        add(Op::Clear, {}, fore_);
        x_ = y_ = 0;
    }
    void setPenWidth(double pixels) override { width_ = pixels; }
    void setPenStyle(PenStyle style) override { style_ = style; }
    void setForeColour(Colour c) override { fore_ = c; }
    Colour foreColour() const override { return fore_; }
    void setFillColour(Colour c) override { fill_ = c; }
    void setFillSolid(bool solid) override { solid_ = solid; }
    void line(double x1, double y1, double x2, double y2, std::optional<Colour> colour) override {
        add(Op::Line, {x1, y1, x2, y2}, colour.value_or(fore_));
    }
    void moveTo(double x, double y) override {
        add(Op::MoveTo, {x, y}, fore_);
        x_ = x;
        y_ = y;
    }
    void lineTo(double x, double y) override {
        add(Op::LineTo, {x_, y_, x, y}, fore_);
        x_ = x;
        y_ = y;
    }
    void rectangle(double x1, double y1, double x2, double y2,
                   std::optional<Colour> colour) override {
        add(Op::Rectangle, {x1, y1, x2, y2}, colour.value_or(fore_), solid_);
    }
    void circle(double cx, double cy, double radius, std::optional<Colour> colour,
                bool filled) override {
        add(Op::Circle, {cx, cy, radius}, colour.value_or(fore_), filled && solid_);
    }
    void text(const std::string& s) override {
        add(Op::Text, {x_, y_}, fore_);
        ops.back().text = s;
    }
    // Ten user units a character, one line fifteen high: enough to keep labels apart.
    TextExtent textExtent(const std::string& s) const override {
        return {10.0 * static_cast<double>(s.size()), 15};
    }

private:
    void add(Op op, std::vector<double> v, Colour colour, bool filled = false) {
        ops.push_back({op, std::move(v), colour, width_, style_, fill_, filled, {}});
    }

    double width_ = 1;
    PenStyle style_ = PenStyle::Solid;
    Colour fore_ = kBlack;
    Colour fill_ = kWhite;
    bool solid_ = false;
    double x_ = 0, y_ = 0;
};

}  // namespace kolom::test
