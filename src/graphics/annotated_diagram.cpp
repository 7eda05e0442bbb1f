// The annotated interaction diagram. Everything is laid out in the surface's
// pixels: the plot area sits inside margins that hold the tick labels, the
// axis titles, the title line and the legend, and the user coordinate system
// is chosen so that the data range fills exactly the plot area.

#include "graphics/annotated_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

#include "analysis/design_basis.h"
#include "analysis/utilisation.h"
#include "graphics/drawings.h"
#include "graphics/finite_surface.h"
#include "graphics/plot_frame.h"
#include "model/document_number.h"
#include "model/tabel_profil.h"
#include "translation/translate.h"

namespace kolom {

namespace {

constexpr Colour kGuideGrey{110, 110, 110};
// Darker than the window's pure green, which is hard to read on white paper.
constexpr Colour kGuideGreen{0, 160, 0};
constexpr Colour kPassGreen{0, 150, 0};

struct DataRange {
    double M0 = 0, M1 = 0, P0 = 0, P1 = 0;
};

// The curve and every case, with the moment axis from 0 (a negative moment is
// drawn mirrored, as the symmetric section carries it) and 5 % to spare.
DataRange rangeOf(const HasilKurva& r, const std::vector<CheckedCase>& cases,
                  const CurveList& further) {
    double Pmax = 0, Pmin = 0, Mmax = 0;
    auto take = [&](double P, double M) {
        if (std::isfinite(P)) Pmax = std::max(Pmax, P), Pmin = std::min(Pmin, P);
        if (std::isfinite(M)) Mmax = std::max(Mmax, std::fabs(M));
    };
    for (const BarisTitikKurva& k : r.TitikKurva) take(k.Pn, k.Mn);
    for (const RunCurve& f : further) {
        if (const auto* e = std::get_if<HasilKurva>(&f.curve)) {
            for (const BarisTitikKurva& k : e->TitikKurva) take(k.Pn, k.Mn);
        } else if (const auto* b = std::get_if<BasisCurve>(&f.curve)) {
            for (const BasisPoint& k : b->points) take(k.Pn, k.Mn);
        }
    }
    for (const CheckedCase& c : cases) take(c.load.Pu, c.load.Mu);
    double dP = Pmax - Pmin, dM = Mmax;
    if (!(dM > 0)) dM = dP > 0 ? dP : 1;
    if (!(dP > 0)) dP = dM;
    return {-0.05 * dM, Mmax + 0.05 * dM, Pmin - 0.05 * dP, Pmax + 0.05 * dP};
}

// The surface seen in pixels of the layout, y down, with the data range on
// the plot area.
PlotPixels pixelsOf(DrawingSurface& s, const DataRange& g, const Box& plot,
                    const AnnotatedLayout& l) {
    return {s,
            plot,
            g.M0,
            g.P1,
            (g.M1 - g.M0) / (plot.x1 - plot.x0),
            (g.P1 - g.P0) / (plot.y1 - plot.y0),
            l};
}

void grid(PlotPixels& px, const DataRange& g, double thin) {
    DrawingSurface& s = px.surface();
    const Box& a = px.plot();
    s.setPenWidth(thin);
    s.setPenStyle(PenStyle::Solid);
    const int mCount = std::max(2, static_cast<int>((a.x1 - a.x0) / 80));
    const int pCount = std::max(2, static_cast<int>((a.y1 - a.y0) / 45));
    const double mStep = tickStep(g.M0, g.M1, mCount), pStep = tickStep(g.P0, g.P1, pCount);
    for (const double m : roundTicks(g.M0, g.M1, mCount)) {
        gridLineAtX(px, m);
        labelUnder(px, m, tickText(m, mStep));
    }
    for (const double p : roundTicks(g.P0, g.P1, pCount)) {
        gridLineAtY(px, p);
        labelLeftOf(px, p, tickText(p, pStep));
    }
    frameAndAxes(px);
}

void guideLines(PlotPixels& px, const HasilKurva& r, double thin) {
    const auto& k = r.TitikKurva;
    if (k.size() < 2) return;
    DrawingSurface& s = px.surface();
    s.setPenWidth(thin);
    s.setPenStyle(PenStyle::Dotted);
    s.line(0, k[0].Pn, k[1].Mn, k[1].Pn);  // the part of the curve cut off by PnMax
    s.line(0, 0, k[1].Mn, k[1].Pn, kGuideGreen);
    if (const std::size_t b = balancedRow(k)) {
        s.line(0, 0, k[b - 1].Mn, k[b - 1].Pn, kGuideGreen);
    }
    // Below Pn_batas the reduction factor moves towards the beam's.
    const double batas = r.totals.Pn_batas / 1000;  // kN, as the curve rows
    const Box& a = px.plot();
    if (std::isfinite(batas) && px.y(batas) > a.y0 && px.y(batas) < a.y1) {
        px.line(a.x0, px.y(batas), a.x1, px.y(batas), kGuideGrey);
    }
    s.setPenStyle(PenStyle::Solid);
}

// A design curve from the load axis at its top cut along the states that
// drawnOutline gives, its closing edge on the load axis left out.
void designPolyline(DrawingSurface& s, const std::vector<OutlinePoint>& outline) {
    if (outline.size() < 3) return;
    s.moveTo(outline[0].M, outline[0].P);
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) s.lineTo(outline[i].M, outline[i].P);
}

void curves(PlotPixels& px, const HasilKurva& r, double thin) {
    DrawingSurface& s = px.surface();
    const auto& k = r.TitikKurva;
    const auto& d = r.TitikKurvaReduksi;
    if (k.size() < 2 || d.size() < k.size()) return;
    s.setPenStyle(PenStyle::Solid);
    s.setPenWidth(thin);
    s.moveTo(0, k[1].Pn);
    for (std::size_t i = 1; i < k.size(); ++i) s.lineTo(k[i].Mn, k[i].Pn);
    s.setFillColour(kBlack);
    s.setFillSolid(true);
    // A dot of 1.5 pixels on every nominal point, for its number to refer to.
    for (const BarisTitikKurva& row : k)
        s.circle(row.Mn, row.Pn, px.X(1.5) - px.X(0), kBlack, true);
    s.setFillSolid(false);
    s.setPenWidth(2 * thin);
    designPolyline(s, drawnOutline(r));
    s.setPenWidth(thin);
}

// The exact section's curves on the same plan as the standard curve: the nominal
// thin, the design twice as wide, both dashed.
// A further curve pair, dashed in its colour: the nominal curve thin from the
// Pn axis at its top cut through points 1 .. n-1 (`nominal(i)` gives a
// point's Mn and Pn), the design curve thick along its drawn outline.
template <class Nominal>
void dashedCurvePair(DrawingSurface& s, Colour colour, double thin, std::size_t n, Nominal nominal,
                     const std::vector<OutlinePoint>& design) {
    const Colour fore = s.foreColour();
    s.setForeColour(colour);
    s.setPenStyle(PenStyle::Dashed);
    s.setPenWidth(thin);
    s.moveTo(0, nominal(1).second);
    for (std::size_t i = 1; i < n; ++i) s.lineTo(nominal(i).first, nominal(i).second);
    s.setPenWidth(2 * thin);
    designPolyline(s, design);
    s.setPenStyle(PenStyle::Solid);
    s.setPenWidth(thin);
    s.setForeColour(fore);
}

// The curves of a basis in the colour its registration gives it.
Colour basisColour(CurveBasis b) {
    const BasisColour c = basisInfo(b).colour;
    return {c.r, c.g, c.b};
}

void exactCurves(PlotPixels& px, CurveBasis basis, const HasilKurva& e, double thin) {
    const auto& k = e.TitikKurva;
    const auto& d = e.TitikKurvaReduksi;
    if (k.size() < 2 || d.size() < k.size()) return;
    dashedCurvePair(
        px.surface(), basisColour(basis), thin, k.size(),
        [&](std::size_t i) { return std::pair(k[i].Mn, k[i].Pn); }, drawnOutline(e));
}

// A code's curves the same way: the nominal from its points below the top
// cut, the design along the reduced points, in the code's colour.
void codeCurves(PlotPixels& px, CurveBasis basis, const BasisCurve& b, double thin) {
    const auto& k = b.points;
    if (k.size() < 2) return;
    dashedCurvePair(
        px.surface(), basisColour(basis), thin, k.size(),
        [&](std::size_t i) { return std::pair(k[i].Mn, k[i].Pn); }, drawnOutline(b));
}

void furtherCurves(PlotPixels& px, const CurveList& further, double thin) {
    for (const RunCurve& f : further) {
        if (const auto* e = std::get_if<HasilKurva>(&f.curve)) {
            exactCurves(px, f.basis, *e, thin);
        } else if (const auto* b = std::get_if<BasisCurve>(&f.curve)) {
            codeCurves(px, f.basis, *b, thin);
        }
    }
}

// Within capacity: on the standard design curve and on every further curve
// drawn, by the run's own check of the case (a bare circle's case is read in
// its weakest direction, which the stored-axis curves drawn here do not show).
bool withinCapacity(const CheckedCase& c, const CurveList& further) {
    if (!c.ok()) return false;
    const auto within = [](double u) { return u <= 1; };
    if (c.further.size() == further.size())
        return std::all_of(c.further.begin(), c.further.end(), within);
    return std::all_of(further.begin(), further.end(), [&](const RunCurve& f) {
        return utilisation(f, c.load.Pu, c.load.Mu) <= 1;
    });
}

Colour verdictColour(bool ok) { return ok ? kPassGreen : kRed; }

constexpr double kMarkerRadius = 5;  // pixels

// A case's verdict in its shape as well as its colour, so that it reads in
// grey: a filled circle within capacity, a cross beyond it.
void marker(PlotPixels& px, double x, double y, bool ok, double thin) {
    DrawingSurface& s = px.surface();
    verdictMarker(s, px.X(x), px.Y(y), kMarkerRadius * (px.X(1) - px.X(0)),
                  kMarkerRadius * (px.Y(0) - px.Y(1)), ok);
    s.setPenWidth(thin);
}

// The frame round a case's number, in pixels from its text, so that a case
// number never reads as the number of a curve point beside it.
constexpr double kCaseBoxPad = 1.5;

struct Label {
    double x, y;  // the anchor, pixels
    std::string text;
    Colour colour;
    double clearance;  // pixels between the anchor and the text
    double pad = 0;    // a framed label: pixels between the text and its frame
};

// The first of four places round the anchor (right below, right above, left
// below, left above) that stays in the plot area and clear of `taken`.
std::optional<Box> placeLabel(const PlotPixels& px, const Label& l, const std::vector<Box>& taken) {
    const auto [tw, th] = px.extent(l.text);
    return firstFree(boxesAround(l.x, l.y, tw + 2 * l.pad, th + 2 * l.pad, l.clearance), px.plot(),
                     taken);
}

// Places `labels` in order; returns how many found room. With `all` the
// first that finds none stops the attempt.
std::size_t placeAll(const PlotPixels& px, const std::vector<Label>& labels,
                     std::vector<Box>& taken, std::vector<std::pair<Box, const Label*>>& placed,
                     bool all) {
    std::size_t count = 0;
    for (const Label& l : labels) {
        if (const auto b = placeLabel(px, l, taken)) {
            taken.push_back(*b);
            placed.emplace_back(*b, &l);
            ++count;
        } else if (all) {
            return count;
        }
    }
    return count;
}

// The point numbers that can be read: all of them when they fit, else the
// named points (squash load, PnMax, balanced, pure bending, full tension) and
// every k-th, for the smallest k that fits. The case numbers come first.
void numbers(PlotPixels& px, const HasilKurva& r, const std::vector<CheckedCase>& cases,
             const std::vector<bool>& ok, const std::vector<Box>& obstacles) {
    std::vector<Label> caseLabels;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double Mu = std::fabs(cases[i].load.Mu);
        // A case keeps its number in the load file when only some are marked.
        const std::size_t number = cases[i].load.number > 0 ? cases[i].load.number : i + 1;
        caseLabels.push_back({px.x(Mu), px.y(cases[i].load.Pu), std::to_string(number),
                              verdictColour(ok[i]), kMarkerRadius + 2, kCaseBoxPad});
    }
    std::vector<Box> baseTaken = obstacles;
    std::vector<std::pair<Box, const Label*>> basePlaced;
    placeAll(px, caseLabels, baseTaken, basePlaced, false);

    const auto& k = r.TitikKurva;
    const std::size_t n = k.size();
    const std::size_t balanced = balancedRow(k);
    auto named = [&](std::size_t i) {  // 1-based row
        return i == 1 || i == 2 || i == balanced || i + 1 == n || i == n;
    };
    auto pointLabel = [&](std::size_t i) {
        return Label{px.x(k[i - 1].Mn), px.y(k[i - 1].Pn), std::to_string(i), kBlue, 2};
    };
    std::vector<Box> taken;
    std::vector<std::pair<Box, const Label*>> placed;
    std::vector<Label> labels;
    bool fitted = false;
    for (std::size_t every = 1; every <= std::max<std::size_t>(n, 1) && !fitted; ++every) {
        labels.clear();
        for (std::size_t i = 1; i <= n; ++i) {
            if (named(i)) labels.push_back(pointLabel(i));
        }
        for (std::size_t i = 1; i <= n; ++i) {
            if (!named(i) && (i - 1) % every == 0) labels.push_back(pointLabel(i));
        }
        taken = baseTaken;
        placed = basePlaced;
        fitted = placeAll(px, labels, taken, placed, true) == labels.size();
    }
    if (!fitted) {  // not even the named points fit: as many of them as can
        labels.clear();
        for (std::size_t i = 1; i <= n; ++i) {
            if (named(i)) labels.push_back(pointLabel(i));
        }
        taken = baseTaken;
        placed = basePlaced;
        placeAll(px, labels, taken, placed, false);
    }
    for (const auto& [box, label] : placed) {
        if (label->pad > 0) {
            DrawingSurface& s = px.surface();
            s.setFillSolid(false);
            s.rectangle(px.X(box.x0), px.Y(box.y0), px.X(box.x1), px.Y(box.y1), label->colour);
        }
        px.text(box.x0 + label->pad, box.y0 + label->pad, label->text, label->colour);
    }
}

struct LegendEntry {
    // Note: a line of text without a sample.
    enum Kind { Thin, Thick, ThinDashes, ThickDashes, GreenDots, GreyDots, Pass, Fail, Note } kind;
    std::string text;
    Colour dashes = kBlack;  // the colour of a dashed sample
};

// The legend's two lines of a further curve.
std::vector<LegendEntry> furtherEntries(const RunCurve& f) {
    BasisTexts t = basisInfo(f.basis).texts();
    const Colour c = basisColour(f.basis);
    return {{LegendEntry::ThinDashes, std::move(t.nominalLegend), c},
            {LegendEntry::ThickDashes, std::move(t.designLegend), c}};
}

void legendSample(PlotPixels& px, const LegendEntry& e, double x, double y, double thin) {
    DrawingSurface& s = px.surface();
    s.setPenWidth(thin);
    switch (e.kind) {
        case LegendEntry::Thin:
            px.line(x, y, x + 24, y);
            break;
        case LegendEntry::Thick:
            s.setPenWidth(2 * thin);
            px.line(x, y, x + 24, y);
            break;
        case LegendEntry::ThinDashes:
        case LegendEntry::ThickDashes:
            s.setPenStyle(PenStyle::Dashed);
            if (e.kind == LegendEntry::ThickDashes) s.setPenWidth(2 * thin);
            px.line(x, y, x + 24, y, e.dashes);
            s.setPenStyle(PenStyle::Solid);
            break;
        case LegendEntry::GreenDots:
        case LegendEntry::GreyDots:
            s.setPenStyle(PenStyle::Dotted);
            px.line(x, y, x + 24, y, e.kind == LegendEntry::GreenDots ? kGuideGreen : kGuideGrey);
            s.setPenStyle(PenStyle::Solid);
            break;
        case LegendEntry::Pass:
        case LegendEntry::Fail:
            marker(px, x + 12, y, e.kind == LegendEntry::Pass, thin);
            break;
        case LegendEntry::Note:
            break;
    }
    s.setPenWidth(thin);
}

// The legend in rows under the axis title, entries wrapped at the right edge.
void legend(PlotPixels& px, const std::vector<LegendEntry>& entries, double top, double width,
            double thin) {
    legendRows(px, entries, px.plot().x0, top, width,
               [&](const LegendEntry& e, double x, double y, double lineHeight) {
                   legendSample(px, e, x, y + lineHeight / 2 - 2, thin);
                   px.text(x + legendSampleWidth(e), y, e.text, kBlack);
               });
}

// The legend's rows when wrapped at the given width.
int legendRowCount(const PlotPixels& px, const std::vector<LegendEntry>& entries, double left,
                   double width) {
    return legendRows(px, entries, left, 0, width,
                      [](const LegendEntry&, double, double, double) {});
}

}  // namespace

double thinLineFor(double scale) {
    return std::isfinite(scale) && scale > 1 ? 1 / std::sqrt(scale) : 1;
}

std::string designTitle(const DataKolom& d) {
    const bool persegi = d.bentuk == Bentuk::Persegi;
    std::string profile = profileName(d.idx_profil);
    if (isTableProfile(d.idx_profil)) {
        if (d.idx_mutu >= 0 && d.idx_mutu < static_cast<int>(kTabelMutu.size())) {
            profile += " " + std::string(kTabelMutu[static_cast<std::size_t>(d.idx_mutu)].name);
        }
        profile += d.sumbu == Sumbu::Kuat ? ", Sumbu Kuat" : ", Sumbu Lemah";
    }
    // entered values in the separators of the reader's language: d1 = 60,5 mm
    const auto v = [](double x) { return documentValue(x); };
    return tr("%1 %2 mm, %3 D%4, d1 = %5 mm, fy = %6 MPa, fc = %7 MPa, %8",
              {persegi ? "Persegi" : "Lingkaran", v(d.h), v(d.nbar), v(d.dbar), v(d.d1), v(d.fy),
               v(d.fc), profile});
}

std::vector<double> roundTicks(double lo, double hi, int count) {
    std::vector<double> ticks;
    if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo) || count < 1) return ticks;
    const double raw = (hi - lo) / count;
    const double decade = std::pow(10, std::floor(std::log10(raw)));
    double step = 10 * decade;
    for (const double f : {1.0, 2.0, 5.0}) {
        if (f * decade >= raw) {
            step = f * decade;
            break;
        }
    }
    // Whole multiples of the step, so that every value is k times it exactly.
    // An interval far from zero for its width would run k past the integers
    // a double holds; the count bounds the loop whatever the values.
    for (double k = std::ceil(lo / step); k * step <= hi && ticks.size() <= std::size_t{10} * count;
         ++k) {
        ticks.push_back(k * step);
    }
    return ticks;
}

std::vector<CheckedCase> casesToCheck(const HasilKurva& r, const DataKolom& d,
                                      const std::vector<LoadCase>* loadCases) {
    if (loadCases && !loadCases->empty()) return checkLoadCases(r, *loadCases);
    if (!(d.Pu > 0 || d.Mu > 0)) return {};
    return {{LoadCase{tr("Titik beban"), d.Pu, d.Mu}, utilisation(r, d.Pu, d.Mu)}};
}

void plotAnnotatedDiagram(DrawingSurface& surface, const HasilKurva& r,
                          const std::vector<CheckedCase>& cases, const AnnotatedLayout& layout,
                          const CurveList& further) {
    FiniteSurface s(surface);
    const DataRange g = rangeOf(r, cases, further);
    const double W = layout.width, H = layout.height;
    const double thin = layout.thinLine;

    std::vector<LegendEntry> entries = {
        {LegendEntry::Thin, tr("Kurva nominal (Pn, Mn)")},
        {LegendEntry::Thick, tr("Kurva rencana (φPn, φMn)")},
        {LegendEntry::GreenDots, tr("Garis e-min dan balans")},
        {LegendEntry::GreyDots, tr("Pn_batas (φ mulai berubah)")},
    };
    std::vector<LegendEntry> dashed;
    for (const RunCurve& f : further) {
        for (LegendEntry& e : furtherEntries(f)) dashed.push_back(std::move(e));
    }
    entries.insert(entries.begin() + 2, dashed.begin(), dashed.end());
    std::vector<bool> ok;
    ok.reserve(cases.size());
    for (const CheckedCase& c : cases) ok.push_back(withinCapacity(c, further));
    const bool anyPass = std::find(ok.begin(), ok.end(), true) != ok.end();
    const bool anyFail = std::find(ok.begin(), ok.end(), false) != ok.end();
    if (anyPass) entries.push_back({LegendEntry::Pass, passLegendText(further.size())});
    if (anyFail) entries.push_back({LegendEntry::Fail, failLegendText(further.size())});
    if (layout.caseCount > cases.size())
        entries.push_back({LegendEntry::Note, markedCasesText(cases.size(), layout.caseCount)});

    // The margins follow the text: one line of the default font, the widest
    // load tick label on the left, the legend's rows at the foot.
    Box plot{60, 44, W - 16, H - 60};
    PlotPixels probe = pixelsOf(s, g, plot, layout);
    const double line = probe.extent("0").second;
    double widest = 0;
    const int pCount = std::max(2, static_cast<int>((plot.y1 - plot.y0) / 45));
    const double pStep = tickStep(g.P0, g.P1, pCount);
    for (const double p : roundTicks(g.P0, g.P1, pCount)) {
        widest = std::max(widest, probe.extent(tickText(p, pStep)).first);
    }
    plot.x0 = std::max(24.0, widest + 10);
    plot.y0 = 2 * line + 16;
    const int rows = legendRowCount(probe, entries, plot.x0, W);
    plot.y1 = H - (2 * line + 14 + rows * (line + 4) + 4);
    if (plot.y1 - plot.y0 < 40 || plot.x1 - plot.x0 < 40)
        plot = {W * 0.1, H * 0.1, W * 0.9, H * 0.9};
    PlotPixels px = pixelsOf(s, g, plot, layout);

    clearPage(px, W, H);

    grid(px, g, thin);
    guideLines(px, r, thin);
    curves(px, r, thin);
    furtherCurves(px, further, thin);
    std::vector<Box> markers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CheckedCase& c = cases[i];
        const double x = px.x(std::fabs(c.load.Mu)), y = px.y(c.load.Pu);
        marker(px, x, y, ok[i], thin);
        markers.push_back(
            {x - kMarkerRadius, y - kMarkerRadius, x + kMarkerRadius, y + kMarkerRadius});
    }
    numbers(px, r, cases, ok, markers);

    // Axis titles: the moment's centred under its tick labels, the load's
    // above its own.
    const std::string mTitle = "Mn (kN-m)", pTitle = "Pn (kN)";
    px.text((plot.x0 + plot.x1) / 2 - px.extent(mTitle).first / 2, plot.y1 + line + 6, mTitle,
            kBlack);
    px.text(std::max(2.0, plot.x0 - px.extent(pTitle).first / 2), plot.y0 - line - 4, pTitle,
            kBlack);
    const double titleWidth = px.extent(layout.title).first;
    px.text(std::max(4.0, (W - titleWidth) / 2), 4, layout.title, kBlack);
    legend(px, entries, plot.y1 + 2 * line + 12, W, thin);
    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Solid);
}

void plotAnnotatedDiagram(DrawingSurface& surface, const HasilKurva& r,
                          const std::vector<CheckedCase>& cases, const AnnotatedLayout& layout,
                          const HasilKurva* exact) {
    CurveList further;
    if (exact) further.push_back({CurveBasis::Exact, *exact});
    plotAnnotatedDiagram(surface, r, cases, layout, further);
}

}  // namespace kolom
