#include "graphics/plot_frame.h"

#include <algorithm>
#include <cmath>

#include "graphics/drawings.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

PlotPixels::PlotPixels(DrawingSurface& s, const Box& plot, double xLo, double yHi, double ux,
                       double uy, const AnnotatedLayout& l)
    : s_(s), plot_(plot), ux_(ux), uy_(uy) {
    left_ = xLo - plot.x0 * ux_;
    top_ = yHi + plot.y0 * uy_;
    s.setCoordinates(left_, top_, left_ + l.width * ux_, top_ - l.height * uy_);
}

void PlotPixels::line(double x0, double y0, double x1, double y1, std::optional<Colour> c) {
    s_.line(X(x0), Y(y0), X(x1), Y(y1), c);
}

void PlotPixels::text(double x, double y, const std::string& t, Colour c) {
    s_.moveTo(X(x), Y(y));
    s_.setForeColour(c);
    s_.text(t);
    s_.setForeColour(kBlack);
}

std::pair<double, double> PlotPixels::extent(const std::string& t) const {
    const TextExtent e = s_.textExtent(t);
    return {e.width / ux_, e.height / uy_};
}

void clearPage(PlotPixels& px, double width, double height) {
    DrawingSurface& s = px.surface();
    s.clear();
    s.setFillColour(kWhite);
    s.setFillSolid(true);
    s.rectangle(px.X(0), px.Y(0), px.X(width), px.Y(height), kWhite);
    s.setFillSolid(false);
    s.setForeColour(kBlack);
}

std::string tickText(double v, double step) {
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10, decimals) -
                                     std::nearbyint(step * std::pow(10, decimals))) > 1e-9) {
        ++decimals;
    }
    return fixedNumber(v, decimals, false);
}

double tickStep(double lo, double hi, int count) {
    const std::vector<double> t = roundTicks(lo, hi, count);
    return t.size() >= 2 ? t[1] - t[0] : 1;
}

void gridLineAtX(PlotPixels& px, double userX) {
    const Box& a = px.plot();
    px.line(px.x(userX), a.y0, px.x(userX), a.y1, kGridGrey);
}

void gridLineAtY(PlotPixels& px, double userY) {
    const Box& a = px.plot();
    px.line(a.x0, px.y(userY), a.x1, px.y(userY), kGridGrey);
}

void labelUnder(PlotPixels& px, double userX, const std::string& t) {
    const auto [w, h] = px.extent(t);
    px.text(px.x(userX) - w / 2, px.plot().y1 + 3, t, kBlack);
}

void labelLeftOf(PlotPixels& px, double userY, const std::string& t) {
    const auto [w, h] = px.extent(t);
    px.text(px.plot().x0 - 4 - w, px.y(userY) - h / 2, t, kBlack);
}

void frameAndAxes(PlotPixels& px) {
    DrawingSurface& s = px.surface();
    const Box& a = px.plot();
    s.setFillSolid(false);
    s.rectangle(px.X(a.x0), px.Y(a.y0), px.X(a.x1), px.Y(a.y1), kFrameGrey);
    px.line(a.x0, px.y(0), a.x1, px.y(0));
    px.line(px.x(0), a.y0, px.x(0), a.y1);
}

std::string passLegendText(std::size_t further) {
    return further == 0   ? tr("Beban, utilisasi ≤ 1")
           : further == 1 ? tr("Beban, utilisasi ≤ 1 pada kedua kurva")
                          : tr("Beban, utilisasi ≤ 1 pada semua kurva");
}

std::string failLegendText(std::size_t further) {
    return further == 0 ? tr("Beban, utilisasi > 1")
                        : tr("Beban, utilisasi > 1 pada salah satu kurva");
}

std::string markedCasesText(std::size_t shown, std::size_t total) {
    return tr(
        "Ditandai %1 dari %2 kasus beban (utilisasi "
        "tertinggi)",
        {std::to_string(shown), std::to_string(total)});
}

std::array<Box, 4> boxesAround(double x, double y, double w, double h, double c) {
    return {{{x + c, y + c, x + c + w, y + c + h},
             {x + c, y - c - h, x + c + w, y - c},
             {x - c - w, y + c, x - c, y + c + h},
             {x - c - w, y - c - h, x - c, y - c}}};
}

std::optional<Box> firstFree(const std::array<Box, 4>& candidates, const Box& plot,
                             const std::vector<Box>& taken) {
    for (const Box& b : candidates) {
        if (!b.inside(plot)) continue;
        if (std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return t.overlaps(b); }))
            return b;
    }
    return std::nullopt;
}

}  // namespace kolom
