#pragma once

// What the laid-out diagrams share: the plot area in the layout's pixels
// (y down) over a surface whose user coordinates put the data range exactly
// on it, the grid with its tick labels and frame, the search for room round
// a label's anchor, and the legend's rows.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/annotated_diagram.h"
#include "graphics/drawing_surface.h"

namespace kolom {

inline constexpr Colour kGridGrey{225, 225, 225};
inline constexpr Colour kFrameGrey{150, 150, 150};

struct Box {
    double x0, y0, x1, y1;  // pixels, y down
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

// The surface seen in pixels of the layout. `xLo` is the user x at the plot's
// left edge, `yHi` the user y at its top; `ux` and `uy` are user units per
// pixel across and up. Sets the surface's coordinates for the whole layout.
class PlotPixels {
public:
    PlotPixels(DrawingSurface& s, const Box& plot, double xLo, double yHi, double ux, double uy,
               const AnnotatedLayout& l);
    double x(double userX) const { return (userX - left_) / ux_; }
    double y(double userY) const { return (top_ - userY) / uy_; }
    double X(double px) const { return left_ + px * ux_; }
    double Y(double py) const { return top_ - py * uy_; }
    // User units per pixel across.
    double unit() const { return ux_; }

    void line(double x0, double y0, double x1, double y1, std::optional<Colour> c = {});
    void text(double x, double y, const std::string& t, Colour c);
    // Width and height of a text in pixels.
    std::pair<double, double> extent(const std::string& t) const;
    DrawingSurface& surface() { return s_; }
    const Box& plot() const { return plot_; }

private:
    DrawingSurface& s_;
    Box plot_;
    double ux_ = 1, uy_ = 1, left_ = 0, top_ = 0;
};

// The page cleared to white from pixel (0, 0) to (width, height).
void clearPage(PlotPixels& px, double width, double height);

// The fixed-point form of a tick: as many decimals as the step needs.
std::string tickText(double v, double step);
// The step between the round ticks of [lo, hi], 1 when there are fewer than two.
double tickStep(double lo, double hi, int count);

// A grid line across the plot at user x (or user y), and a tick's label
// centred under the plot (or right-aligned left of it).
void gridLineAtX(PlotPixels& px, double userX);
void gridLineAtY(PlotPixels& px, double userY);
void labelUnder(PlotPixels& px, double userX, const std::string& t);
void labelLeftOf(PlotPixels& px, double userY, const std::string& t);
// The plot's frame and the axes through the user origin.
void frameAndAxes(PlotPixels& px);

// The legend's words for the load marks: within capacity, beyond it, with
// `further` curves beside the standard curve; and the note that only `shown` of
// `total` cases are marked.
std::string passLegendText(std::size_t further);
std::string failLegendText(std::size_t further);
std::string markedCasesText(std::size_t shown, std::size_t total);

// The four places of a w x h label round (x, y) at `clearance`: right
// below, right above, left below, left above.
std::array<Box, 4> boxesAround(double x, double y, double w, double h, double clearance);
// The first candidate inside the plot and clear of `taken`.
std::optional<Box> firstFree(const std::array<Box, 4>& candidates, const Box& plot,
                             const std::vector<Box>& taken);

// A legend's entries laid out in rows from (left, top), wrapped before the
// right edge at `width`: `draw(entry, x, y, lineHeight)` for each entry at
// its place (a no-op only measures); returns the number of rows. An entry
// has `kind` and `text`; a Note has no sample before its text.
template <class Entry>
double legendSampleWidth(const Entry& e) {
    return e.kind == Entry::Note ? 0 : 30;
}

template <class Entry, class Draw>
int legendRows(const PlotPixels& px, const std::vector<Entry>& entries, double left, double top,
               double width, Draw draw) {
    const double lineHeight = px.extent("0").second + 4;
    double x = left, y = top;
    int rows = 1;
    for (const Entry& e : entries) {
        const double w = legendSampleWidth(e) + px.extent(e.text).first;
        if (x + w > width - 8 && x > left) {
            x = left;
            y += lineHeight;
            ++rows;
        }
        draw(e, x, y, lineHeight);
        x += w + 16;
    }
    return rows;
}

}  // namespace kolom
