// The Mx-My diagram, laid out in the surface's pixels: a square plot area
// with the tick labels left of and under it, the title above, the legend
// at the foot; one user unit of moment is as long across as it is up.

#include "graphics/biaxial_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "analysis/design_basis.h"
#include "graphics/drawings.h"
#include "graphics/finite_surface.h"
#include "graphics/plot_frame.h"
#include "model/document_number.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

constexpr double kMarkerRadius = 5;  // pixels

// The curves of a basis in the colour its registration gives it.
Colour basisColour(CurveBasis b) {
    const BasisColour c = basisInfo(b).colour;
    return {c.r, c.g, c.b};
}

// Loads in the reader's form, as the case tables write them: Pu = 3.510 kN.
std::string levelText(double Pu) { return "Pu = " + documentNumber(Pu, 0) + " kN"; }

// The surface in layout pixels, y down, with moments R either side of 0 and
// one unit of moment as long across as up.
PlotPixels pixelsOf(DrawingSurface& s, double R, const Box& plot, const AnnotatedLayout& l) {
    const double u = 2 * R / (plot.x1 - plot.x0);  // kN-m per pixel, both ways
    return {s, plot, -R, R, u, u, l};
}

// The largest moment to show: every contour and every case, 8 % to spare.
double extentOf(const BiaxialPicture& pic) {
    double R = 0;
    auto take = [&](double v) {
        if (std::isfinite(v)) R = std::max(R, std::fabs(v));
    };
    for (const BiaxialContour& c : pic.contours) {
        for (const ContourPoint& p : c.points) take(p.Mux), take(p.Muy);
    }
    for (const BiaxialMark& m : pic.marks) take(m.load.Mux), take(m.load.Muy);
    return R > 0 ? 1.08 * R : 1;
}

void grid(PlotPixels& px, double R, double thin) {
    DrawingSurface& s = px.surface();
    const Box& a = px.plot();
    s.setPenWidth(thin);
    s.setPenStyle(PenStyle::Solid);
    const int count = std::max(2, static_cast<int>((a.x1 - a.x0) / 70));
    const std::vector<double> ticks = roundTicks(-R, R, count);
    const double step = ticks.size() >= 2 ? ticks[1] - ticks[0] : 1;
    for (const double m : ticks) {
        gridLineAtX(px, m);
        gridLineAtY(px, m);
        const std::string t = tickText(m, step);
        labelUnder(px, m, t);
        labelLeftOf(px, m, t);
    }
    frameAndAxes(px);
}

void contourLine(PlotPixels& px, const BiaxialContour& c, bool governing, double thin) {
    if (c.points.empty()) return;
    DrawingSurface& s = px.surface();
    const Colour fore = s.foreColour();
    s.setForeColour(basisColour(c.basis));
    s.setPenStyle(c.basis == CurveBasis::Standard ? PenStyle::Solid : PenStyle::Dashed);
    s.setPenWidth(governing ? 2 * thin : thin);
    s.moveTo(c.points.back().Mux, c.points.back().Muy);
    for (const ContourPoint& p : c.points) s.lineTo(p.Mux, p.Muy);
    s.setPenStyle(PenStyle::Solid);
    s.setPenWidth(thin);
    s.setForeColour(fore);
}

// The first of four places round an anchor (right below, right above, left
// below, left above) inside the plot and clear of `taken`; with `outward`
// the places farthest from the origin come first, so that a contour's label
// stands outside its line.
std::optional<Box> place(const PlotPixels& px, double x, double y, double w, double h, double c,
                         const std::vector<Box>& taken, bool outward = false) {
    std::array<Box, 4> candidates = boxesAround(x, y, w, h, c);
    if (outward) {
        const double ox = px.x(0), oy = px.y(0);
        auto far = [&](const Box& b) {
            return std::hypot((b.x0 + b.x1) / 2 - ox, (b.y0 + b.y1) / 2 - oy);
        };
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](const Box& a, const Box& b) { return far(a) > far(b); });
    }
    return firstFree(candidates, px.plot(), taken);
}

// Each standard contour's Pu beside it, at the first of a few directions
// where it finds room; each level starts at a direction of its own, so that
// the labels of contours close together stand apart.
void levelLabels(PlotPixels& px, const BiaxialPicture& pic, std::vector<Box>& taken) {
    constexpr std::array<double, 8> kDirections = {60, 30, 120, 150, 45, 135, 75, 105};
    std::size_t level = 0;
    for (const BiaxialContour& c : pic.contours) {
        if (c.basis != CurveBasis::Standard || c.points.empty()) continue;
        const std::string t = levelText(c.Pu);
        const auto [w, h] = px.extent(t);
        for (std::size_t k = 0; k < kDirections.size(); ++k) {
            const double degrees = kDirections[(level + k) % kDirections.size()];
            const double dx = std::cos(degrees * 3.14159265358979 / 180);
            const double dy = std::sin(degrees * 3.14159265358979 / 180);
            const double r = contourRadius(c, dx, dy);
            const double x = px.x(r * dx), y = px.y(r * dy);
            if (const auto b = place(px, x, y, w, h, 3, taken, true)) {
                taken.push_back(*b);
                px.text(b->x0, b->y0, t, basisColour(c.basis));
                // A dot on the line the label names, where contours run close.
                DrawingSurface& s = px.surface();
                s.setFillColour(basisColour(c.basis));
                s.setFillSolid(true);
                s.circle(r * dx, r * dy, 2 * px.unit(), basisColour(c.basis), true);
                s.setFillSolid(false);
                break;
            }
        }
        ++level;
    }
}

void caseMarks(PlotPixels& px, const BiaxialPicture& pic, double thin, std::vector<Box>& taken) {
    DrawingSurface& s = px.surface();
    const double r = kMarkerRadius * px.unit();
    for (const BiaxialMark& m : pic.marks) {
        const double x = px.x(m.load.Mux), y = px.y(m.load.Muy);
        verdictMarker(s, m.load.Mux, m.load.Muy, r, r, m.ok);
        s.setPenWidth(thin);
        taken.push_back(
            {x - kMarkerRadius, y - kMarkerRadius, x + kMarkerRadius, y + kMarkerRadius});
    }
    constexpr double pad = 1.5;  // a framed number never reads as a tick
    for (const BiaxialMark& m : pic.marks) {
        const std::string t = std::to_string(m.number);
        const auto [tw, th] = px.extent(t);
        const double x = px.x(m.load.Mux), y = px.y(m.load.Muy);
        const auto b = place(px, x, y, tw + 2 * pad, th + 2 * pad, kMarkerRadius + 2, taken);
        if (!b) continue;
        taken.push_back(*b);
        const Colour c = m.ok ? kCaseOkColour : kCaseNotOkColour;
        s.setFillSolid(false);
        s.rectangle(px.X(b->x0), px.Y(b->y0), px.X(b->x1), px.Y(b->y1), c);
        px.text(b->x0 + pad, b->y0 + pad, t, c);
    }
}

struct LegendEntry {
    enum Kind { Thick, Thin, Dashes, Pass, Fail, Note } kind;
    std::string text;
    Colour colour = kBlack;
};

std::vector<LegendEntry> legendEntries(const BiaxialPicture& pic) {
    std::vector<LegendEntry> e;
    bool others = false;
    std::vector<CurveBasis> further;
    for (const BiaxialContour& c : pic.contours) {
        if (c.basis == CurveBasis::Standard) {
            others = others || c.Pu != pic.governingPu;
        } else if (std::find(further.begin(), further.end(), c.basis) == further.end()) {
            further.push_back(c.basis);
        }
    }
    // A picture of one case (the window's) names its contour for that case.
    const bool oneCase = !pic.subtitle.empty() && pic.marks.size() == 1;
    e.push_back(
        {LegendEntry::Thick, oneCase ? tr("Kontur rencana (φMnx, φMny) pada Pu kasus ini")
                                     : tr("Kontur rencana (φMnx, φMny) pada Pu kasus penentu")});
    if (others) e.push_back({LegendEntry::Thin, tr("Kontur rencana pada Pu lain")});
    for (const CurveBasis b : further) {
        e.push_back({LegendEntry::Dashes, basisInfo(b).texts().contourLegend, basisColour(b)});
    }
    const bool anyPass =
        std::any_of(pic.marks.begin(), pic.marks.end(), [](auto& m) { return m.ok; });
    const bool anyFail =
        std::any_of(pic.marks.begin(), pic.marks.end(), [](auto& m) { return !m.ok; });
    if (anyPass) e.push_back({LegendEntry::Pass, passLegendText(further.size())});
    if (anyFail) e.push_back({LegendEntry::Fail, failLegendText(further.size())});
    if (pic.caseCount > pic.marks.size())
        e.push_back({LegendEntry::Note, markedCasesText(pic.marks.size(), pic.caseCount)});
    return e;
}

// Rows of entries wrapped at `width`; with `draw` they are drawn from `top`.
int legend(PlotPixels& px, const std::vector<LegendEntry>& entries, double left, double top,
           double width, double thin, bool draw) {
    DrawingSurface& s = px.surface();
    return legendRows(px, entries, left, top, width,
                      [&](const LegendEntry& e, double x, double y, double lineHeight) {
                          if (!draw) return;
                          const double my = y + lineHeight / 2 - 2;
                          s.setPenWidth(e.kind == LegendEntry::Thin ? thin : 2 * thin);
                          if (e.kind == LegendEntry::Dashes) s.setPenStyle(PenStyle::Dashed);
                          if (e.kind == LegendEntry::Thick || e.kind == LegendEntry::Thin ||
                              e.kind == LegendEntry::Dashes) {
                              px.line(x, my, x + 24, my, e.colour);
                          } else if (e.kind == LegendEntry::Pass || e.kind == LegendEntry::Fail) {
                              const double r = kMarkerRadius * px.unit();
                              verdictMarker(s, px.X(x + 12), px.Y(my), r, r,
                                            e.kind == LegendEntry::Pass);
                          }
                          s.setPenStyle(PenStyle::Solid);
                          s.setPenWidth(thin);
                          px.text(x + legendSampleWidth(e), y, e.text, kBlack);
                      });
}

}  // namespace

void plotBiaxialDiagram(DrawingSurface& surface, const BiaxialPicture& pic,
                        const AnnotatedLayout& layout) {
    FiniteSurface s(surface);
    const double W = layout.width, H = layout.height, thin = layout.thinLine;
    const double R = extentOf(pic);
    const std::vector<LegendEntry> entries = legendEntries(pic);

    // A first layout to measure the text in; the plot is then as large a
    // square as the title, the tick labels and the legend leave.
    PlotPixels probe = pixelsOf(s, R, {60, 40, W - 60, H - 60}, layout);
    const double line = probe.extent("0").second;
    const double tickWidth = probe.extent(tickText(-R, R / 2)).first;
    const int rows = legend(probe, entries, 16, 0, W, thin, false);
    const double top = (pic.subtitle.empty() ? 2 : 3) * line + 16;
    const double bottom = H - (2 * line + 14 + rows * (line + 4) + 4);
    const double side = std::max(40.0, std::min(bottom - top, W - tickWidth - 40));
    const double left = std::max(tickWidth + 10, (W - side) / 2);
    const Box plot{left, top, left + side, top + side};
    PlotPixels px = pixelsOf(s, R, plot, layout);

    clearPage(px, W, H);

    grid(px, R, thin);
    // The further curves first, so that the standard curve lies over them.
    for (auto it = pic.contours.rbegin(); it != pic.contours.rend(); ++it)
        contourLine(px, *it, it->Pu == pic.governingPu, thin);
    std::vector<Box> taken;
    caseMarks(px, pic, thin, taken);
    levelLabels(px, pic, taken);

    const std::string xTitle = "Mux (kN-m)", yTitle = "Muy (kN-m)";
    px.text((plot.x0 + plot.x1) / 2 - px.extent(xTitle).first / 2, plot.y1 + line + 6, xTitle,
            kBlack);
    px.text(std::max(2.0, plot.x0 - px.extent(yTitle).first / 2), plot.y0 - line - 4, yTitle,
            kBlack);
    px.text(std::max(4.0, (W - px.extent(pic.title).first) / 2), 4, pic.title, kBlack);
    if (!pic.subtitle.empty())
        px.text(std::max(4.0, (W - px.extent(pic.subtitle).first) / 2), 6 + line, pic.subtitle,
                kBlack);
    legend(px, entries, 16, plot.y1 + 2 * line + 12, W, thin, true);
    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Solid);
}

namespace {

BiaxialMark markOf(const BiaxialCasesOnCurves& checked, std::size_t k) {
    const BiaxialCase& c = checked.load(k);
    return {c.number > 0 ? c.number : k + 1, {c.Pu, c.Mux, c.Muy}, checked.ok(k)};
}

// The standard contours at every level, the further curves' at the first
// (the governing load) alone, so that the picture stays readable.
std::vector<BiaxialContour> contoursAt(std::span<const BiaxialDesign> designs,
                                       const std::vector<double>& levels) {
    std::vector<BiaxialContour> all;
    if (designs.empty() || levels.empty()) return all;
    all = biaxialContours(designs.front(), levels);
    for (const BiaxialDesign& b : designs.subspan(1)) {
        for (BiaxialContour& c : biaxialContours(b, std::span(levels).first(1)))
            all.push_back(std::move(c));
    }
    return all;
}

}  // namespace

BiaxialPicture biaxialPicture(const DataKolom& d, std::span<const BiaxialDesign> designs,
                              const BiaxialCasesOnCurves& checked, std::size_t limit) {
    BiaxialPicture pic;
    pic.title = designTitle(d);
    std::vector<double> loads;
    loads.reserve(checked.size());
    std::vector<CheckedCase> worst;
    worst.reserve(checked.size());
    for (std::size_t k = 0; k < checked.size(); ++k) {
        loads.push_back(checked.load(k).Pu);
        const double u = checked.worst(k);
        worst.push_back({LoadCase{}, std::isnan(u) ? HUGE_VAL : u});  // a NaN is marked first
    }
    std::vector<std::size_t> shown = casesToMark(worst, limit);
    std::stable_sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        return worst[a].utilisation > worst[b].utilisation;
    });
    for (const std::size_t k : shown) pic.marks.push_back(markOf(checked, k));
    if (shown.size() < checked.size()) pic.caseCount = checked.size();

    const std::size_t g = checked.governing();
    pic.governingPu = g < checked.size() ? checked.load(g).Pu : 0;
    if (designs.empty()) return pic;
    const LoadRange range = loadRangeOf(designOutlineOf(designs.front().stored));
    std::vector<double> levels = contourLevels(pic.governingPu, loads, range);
    // A governing load outside the standard curve has no contour to lead with.
    if (!levels.empty() && levels.front() != pic.governingPu)
        levels.insert(levels.begin(), pic.governingPu);
    pic.contours = contoursAt(designs, levels);
    return pic;
}

BiaxialPicture biaxialCasePicture(const DataKolom& d, std::span<const BiaxialDesign> designs,
                                  const BiaxialCasesOnCurves& checked, std::size_t k) {
    BiaxialPicture pic;
    pic.title = designTitle(d);
    if (k >= checked.size()) return pic;
    const BiaxialMark m = markOf(checked, k);
    pic.marks.push_back(m);
    pic.governingPu = m.load.Pu;
    pic.subtitle =
        tr("Kasus %1 (%2): Pu = %3 kN, Mux = %4 kN-m, Muy = %5 kN-m",
           {std::to_string(m.number), checked.load(k).name.str(), documentNumber(m.load.Pu, 1),
            documentNumber(m.load.Mux, 1), documentNumber(m.load.Muy, 1)});
    pic.contours = contoursAt(designs, {m.load.Pu});
    return pic;
}

}  // namespace kolom
