#pragma once
// The small drawing interface that the section drawing and the diagram draw
// through. A user coordinate system is set by its upper-left and lower-right
// corners (an upper-left y above the lower-right y makes y grow upwards; the x
// and y scales are independent). Implementations: SVG (core, no dependency),
// QPainter (window and PNG export), and a recording double in the tests.

#include <cstdint>
#include <optional>
#include <string>

namespace kolom {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};              // default pen: control text
inline constexpr Colour kControlFace{240, 240, 240};  // default background: control face
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};

// Dotted: a dot, a gap of two; dashed: a dash of four, a gap of three (in
// pen widths). A dash pattern runs on along connected lineTo segments.
enum class PenStyle { Solid, Dotted, Dashed };

struct TextExtent {
    double width = 0, height = 0;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // User coordinates of the upper-left and the lower-right corner.
    virtual void setCoordinates(double left, double top, double right, double bottom) = 0;
    // Fills the surface with its background colour; the drawing starts anew.
    virtual void clear() = 0;
    // In pixels of the surface's layout; a fraction gives a line thinner than one.
    virtual void setPenWidth(double pixels) = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    // The default colour of lines and text (the fore colour).
    virtual void setForeColour(Colour c) = 0;
    virtual Colour foreColour() const = 0;
    virtual void setFillColour(Colour c) = 0;
    // Solid fill on: rectangles and circles are filled with the fill colour.
    virtual void setFillSolid(bool solid) = 0;

    // A line between two points, in `colour` or the fore colour.
    virtual void line(double x1, double y1, double x2, double y2,
                      std::optional<Colour> colour = std::nullopt) = 0;
    // The current position, for lineTo and text.
    virtual void moveTo(double x, double y) = 0;
    // A line from the current position, which then moves to (x, y).
    virtual void lineTo(double x, double y) = 0;
    // A rectangle by two opposite corners, outlined in `colour` or the fore
    // colour, filled when the fill is solid.
    virtual void rectangle(double x1, double y1, double x2, double y2,
                           std::optional<Colour> colour = std::nullopt) = 0;
    // A circle by centre and radius in horizontal units: a true circle on the
    // surface whatever the two scales. Filled only when `filled` and the fill
    // is solid.
    virtual void circle(double cx, double cy, double radius, std::optional<Colour> colour,
                        bool filled) = 0;
    // Text in the fore colour with its upper-left corner at the current position.
    virtual void text(const std::string& s) = 0;
    // The size the text takes on the surface, in user units (both positive),
    // so that a drawing can keep its labels apart.
    virtual TextExtent textExtent(const std::string& s) const = 0;
};

}  // namespace kolom
