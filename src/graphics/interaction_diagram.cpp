// The interaction diagram: moment (kN-m) across, axial load (kN, compression
// up), the nominal and the design curve, the point numbers, the guide lines
// and the load point.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/utilisation.h"
#include "graphics/drawings.h"
#include "graphics/finite_surface.h"

namespace kolom {

namespace {

struct Range {
    double Pmax = 0, Pmin = 0, Mmax = 0;  // the moment axis always starts at 0
    double dP = 0, dM = 0;
};

// Only the nominal curve sets the range; the load point may fall outside.
Range rangeOf(const std::vector<BarisTitikKurva>& rows) {
    Range g;
    for (const BarisTitikKurva& row : rows) {
        if (std::isfinite(row.Pn) && g.Pmax < row.Pn) g.Pmax = row.Pn;
        if (std::isfinite(row.Pn) && g.Pmin > row.Pn) g.Pmin = row.Pn;
        if (std::isfinite(row.Mn) && g.Mmax < row.Mn) g.Mmax = row.Mn;
    }
    g.dP = g.Pmax - g.Pmin;
    g.dM = g.Mmax;
    // A zero range has no scale: it borrows the other one, so the curve lies
    // on its axis in a picture of sensible proportions; both zero take 1.
    if (!(g.dM > 0)) g.dM = g.dP > 0 ? g.dP : 1;
    if (!(g.dP > 0)) g.dP = g.dM;
    return g;
}

void guideLines(DrawingSurface& s, const std::vector<BarisTitikKurva>& k) {
    if (k.size() < 2) return;
    const double Pn0 = k[0].Pn;
    const double PnMax = k[1].Pn, M2 = k[1].Mn;
    s.setPenStyle(PenStyle::Dotted);
    s.line(0, Pn0, M2, PnMax);        // the part of the curve cut off by PnMax
    s.line(0, 0, M2, PnMax, kGreen);  // minimum eccentricity
    if (const std::size_t b = balancedRow(k)) {
        s.line(0, 0, k[b - 1].Mn, k[b - 1].Pn, kGreen);  // balanced eccentricity
    }
    s.setPenStyle(PenStyle::Solid);
}

// From the load axis at PnMax along the plateau to point 2, then point by
// point; point 1 joins only through its guide line.
void nominalCurve(DrawingSurface& s, const std::vector<BarisTitikKurva>& k) {
    if (k.size() < 2) return;
    s.moveTo(0, k[1].Pn);
    for (std::size_t i = 1; i < k.size(); ++i) s.lineTo(k[i].Mn, k[i].Pn);
}

void pointNumbers(DrawingSurface& s, const std::vector<BarisTitikKurva>& k) {
    for (std::size_t i = 0; i < k.size(); ++i) {
        s.moveTo(k[i].Mn, k[i].Pn);
        const Colour fore = s.foreColour();
        s.setForeColour(kBlue);
        s.text(" " + std::to_string(i + 1) + " ");  // the point number between single blanks
        s.setForeColour(fore);
    }
}

// The design curve as drawnOutline gives it but its closing edge, which the
// load axis already draws.
void designCurve(DrawingSurface& s, const std::vector<OutlinePoint>& outline) {
    if (outline.size() < 3) return;
    s.setPenWidth(2);
    s.moveTo(outline[0].M, outline[0].P);
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) s.lineTo(outline[i].M, outline[i].P);
}

void marker(DrawingSurface& s, double Pu, double Mu, const Range& g) {
    s.circle(Mu, Pu, 0.018 * g.dM, kRed, false);
    s.setPenStyle(PenStyle::Solid);
    s.line(Mu - 0.04 * g.dM, Pu, Mu + 0.04 * g.dM, Pu);
    s.line(Mu, Pu + 0.04 * g.dP, Mu, Pu - 0.04 * g.dP);
}

// A red circle with a cross; a load with neither value above 0 is no load.
void loadPoint(DrawingSurface& s, double Pu, double Mu, const Range& g) {
    if (!(Pu > 0 || Mu > 0)) return;
    marker(s, Pu, Mu, g);
}

}  // namespace

void Plot_KurvaINT(DrawingSurface& surface, const DataKolom& d, const HasilKurva& r) {
    FiniteSurface s(surface);
    const std::vector<BarisTitikKurva>& k = r.TitikKurva;
    const Range g = rangeOf(k);
    // A 5 % margin on every side; the two axes have their own scales.
    const double left = -0.05 * g.dM, right = g.Mmax + 0.05 * g.dM;
    const double top = g.Pmax + 0.05 * g.dP, bottom = g.Pmin - 0.05 * g.dP;
    s.setCoordinates(left, top, right, bottom);
    s.clear();

    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Solid);
    s.line(left, 0, right, 0);
    s.line(0, top, 0, bottom);
    guideLines(s, k);
    nominalCurve(s, k);
    pointNumbers(s, k);
    designCurve(s, drawnOutline(r));
    s.setPenWidth(1);
    loadPoint(s, d.Pu, d.Mu, g);
}

void plotLoadCases(DrawingSurface& surface, const HasilKurva& r,
                   const std::vector<LoadCase>& cases) {
    DataKolom noLoadPoint;  // Pu = Mu = 0 draws no load point
    Plot_KurvaINT(surface, noLoadPoint, r);
    markLoadCases(surface, r, cases);
}

void verdictMarker(DrawingSurface& s, double x, double y, double halfX, double halfY, bool ok) {
    s.setPenStyle(PenStyle::Solid);
    if (ok) {
        s.setPenWidth(1);
        s.setFillColour(kCaseOkColour);
        s.setFillSolid(true);
        s.circle(x, y, halfX, kCaseOkColour, true);
        s.setFillSolid(false);
        return;
    }
    s.setPenWidth(2);  // a cross of thin lines would vanish among the curves
    s.line(x - halfX, y - halfY, x + halfX, y + halfY, kCaseNotOkColour);
    s.line(x - halfX, y + halfY, x + halfX, y - halfY, kCaseNotOkColour);
    s.setPenWidth(1);
}

namespace {

// Each case's marker and number over the diagram of `r`, in the colour of its
// verdict as `ok` gives it from (Pu, |Mu|).
template <typename Verdict>
void markCases(DrawingSurface& surface, const HasilKurva& r, const std::vector<LoadCase>& cases,
               Verdict ok) {
    FiniteSurface s(surface);
    const Range g = rangeOf(r.TitikKurva);
    s.setPenWidth(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double Pu = cases[i].Pu, Mu = std::fabs(cases[i].Mu);  // the section is symmetric
        const bool within = ok(i, cases[i].Pu, Mu);
        verdictMarker(s, Mu, Pu, 0.018 * g.dM, 0.018 * g.dP, within);
        s.moveTo(Mu + 0.018 * g.dM, Pu);
        const Colour fore = s.foreColour();
        s.setForeColour(within ? kCaseOkColour : kCaseNotOkColour);
        // a case keeps its number in the file when only some are marked
        const std::size_t number = cases[i].number > 0 ? cases[i].number : i + 1;
        s.text(" " + std::to_string(number) + " ");  // coloured as its verdict, not blue
        s.setForeColour(fore);
    }
}

// The run's verdict of a case on every curve it was checked on.
bool runVerdict(const CheckedCase& c) {
    return c.ok() &&
           std::all_of(c.further.begin(), c.further.end(), [](double u) { return u <= 1; });
}

}  // namespace

void markLoadCases(DrawingSurface& surface, const HasilKurva& r, const std::vector<LoadCase>& cases,
                   const HasilKurva* exact, const std::vector<CheckedCase>* checked) {
    if (checked && checked->size() != cases.size())
        throw std::invalid_argument("the run's check needs every marked case");
    markCases(surface, r, cases, [&](std::size_t k, double Pu, double Mu) {
        if (checked) return runVerdict((*checked)[k]);
        return utilisation(r, Pu, Mu) <= 1 &&
               (exact == nullptr || utilisation(*exact, Pu, Mu) <= 1);
    });
}

void plotLoadCases(DrawingSurface& surface, const CurveList& curves,
                   const std::vector<LoadCase>& cases, const std::vector<CheckedCase>* checked) {
    if (checked && checked->size() != cases.size())
        throw std::invalid_argument("the run's check needs every marked case");
    if (curves.empty()) return;
    const auto& first = std::get<HasilKurva>(curves.front().curve);  // the standard curve
    DataKolom noLoadPoint;  // Pu = Mu = 0 draws no load point
    Plot_KurvaINT(surface, noLoadPoint, first);
    for (std::size_t k = 1; k < curves.size(); ++k)
        dashedOutline(surface, designOutlineOf(curves[k]));
    markCases(surface, first, cases, [&](std::size_t k, double Pu, double Mu) {
        if (checked) return runVerdict((*checked)[k]);
        return withinEveryCurve(utilisations(curves, Pu, Mu));
    });
}

// The exact section's design curve, dashed so that it reads as a second
// curve and not as a guide line; its coordinates are those of the diagram
// below, so it lies where the two curves differ (mostly near PnMax).
void markExactCurve(DrawingSurface& surface, const HasilKurva& exact) {
    dashedOutline(surface, drawnOutline(exact));
}

void dashedOutline(DrawingSurface& surface, const std::vector<OutlinePoint>& outline) {
    FiniteSurface s(surface);
    s.setPenStyle(PenStyle::Dashed);
    designCurve(s, outline);
    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Solid);
}

}  // namespace kolom
