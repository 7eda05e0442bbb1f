// The cross-section drawing: concrete, tie, bars and profile, to scale, in
// millimetres from the section centre with y growing downwards, so the top
// edge is the compression face.

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/drawings.h"
#include "graphics/finite_surface.h"
#include "graphics/report_section.h"
#include "model/section_geometry.h"

namespace kolom {

namespace {

// Bar counts above this draw no bars: the computation takes at most 396, and
// a loop over millions of bars would only paint a solid red ring, slowly.
constexpr double kMaxDrawnBars = 400;

bool barsDrawable(double nbar) { return nbar <= kMaxDrawnBars; }

// One bar: a red disc of the bar's true diameter. The fill stays red.
void gbrTul(DrawingSurface& s, double dbar, double x, double y) {
    s.setPenWidth(1);
    s.setFillColour(kRed);
    s.circle(x, y, dbar / 2, kRed, true);
}

// The bars in the drawing's frame, compression face up: x along the face, y
// (downwards) away from it.
void drawBar(DrawingSurface& s, const SectionGeometry& g, const GeometryBar& b) {
    const FacePlace f = facePlace(g, b);
    gbrTul(s, b.d, f.along, -f.across);
}

void Gambar_Kolom_Persegi(DrawingSurface& s, const DataKolom& d) {
    const double h = d.h;
    s.setPenWidth(2);
    s.rectangle(-h / 2, h / 2, h / 2, -h / 2);
    const double t = (h / 2 - d.d1) + d.dbar / 2;  // the tie touches the bars' outer side
    s.setPenWidth(1);
    s.rectangle(-t, t, t, -t, kBlue);

    // The perimeter of an m x m grid of bar positions: 4 (m - 1) = nbar bars;
    // m = 1 has no bars and no spacing.
    if (!barsDrawable(d.nbar) || d.nbar / 4 + 1 == 1) return;
    const SectionGeometry g = barGeometry(d);
    // Column by column from the left, each from the far face up.
    std::vector<GeometryBar> bars = g.bars;
    std::stable_sort(bars.begin(), bars.end(), [&](const GeometryBar& l, const GeometryBar& r) {
        const FacePlace a = facePlace(g, l), b = facePlace(g, r);
        return a.along != b.along ? a.along < b.along : a.across < b.across;
    });
    for (const GeometryBar& b : bars) drawBar(s, g, b);
}

void Gambar_Kolom_Lingkaran(DrawingSurface& s, const DataKolom& d) {
    const double h = d.h;
    s.setPenWidth(2);
    s.circle(0, 0, h / 2, std::nullopt, true);
    const double t = (h / 2 - d.d1) + d.dbar / 2;
    s.setPenWidth(1);
    s.circle(0, 0, t, kBlue, true);

    if (!barsDrawable(d.nbar)) return;
    // Layer by layer from the compression face, the pair's right bar first.
    const SectionGeometry g = barGeometry(d);
    for (std::size_t i = 0; i < g.bars.size(); ++i) {
        const bool pair = i + 1 < g.bars.size() && g.bars[i + 1].depth == g.bars[i].depth;
        if (pair) {
            drawBar(s, g, g.bars[i + 1]);
            drawBar(s, g, g.bars[i]);
            ++i;
        } else {
            drawBar(s, g, g.bars[i]);
        }
    }
}

// The profile's outline, centred, as twelve segments; never filled.
void Gbr_Profil(DrawingSurface& s, Sumbu sumbu, const ProfileValues& pv) {
    const double H = pv.H, B = pv.B, tw = pv.tw, tf = pv.tf;
    s.setPenWidth(2);
    if (sumbu == Sumbu::Kuat) {  // upright I: flanges horizontal
        s.moveTo(-B / 2, H / 2);
        s.lineTo(B / 2, H / 2);
        s.lineTo(B / 2, H / 2 - tf);
        s.lineTo(tw / 2, H / 2 - tf);
        s.lineTo(tw / 2, -H / 2 + tf);
        s.lineTo(B / 2, -H / 2 + tf);
        s.lineTo(B / 2, -H / 2);
        s.lineTo(-B / 2, -H / 2);
        s.lineTo(-B / 2, -H / 2 + tf);
        s.lineTo(-tw / 2, -H / 2 + tf);
        s.lineTo(-tw / 2, H / 2 - tf);
        s.lineTo(-B / 2, H / 2 - tf);
        s.lineTo(-B / 2, H / 2);
    } else {  // the I a quarter turn round: flanges vertical
        s.moveTo(-H / 2, B / 2);
        s.lineTo(-H / 2 + tf, B / 2);
        s.lineTo(-H / 2 + tf, tw / 2);
        s.lineTo(H / 2 - tf, tw / 2);
        s.lineTo(H / 2 - tf, B / 2);
        s.lineTo(H / 2, B / 2);
        s.lineTo(H / 2, -B / 2);
        s.lineTo(H / 2 - tf, -B / 2);
        s.lineTo(H / 2 - tf, -tw / 2);
        s.lineTo(-H / 2 + tf, -tw / 2);
        s.lineTo(-H / 2 + tf, -B / 2);
        s.lineTo(-H / 2, -B / 2);
        s.lineTo(-H / 2, B / 2);
    }
}

// The concrete and its bars on a 1.08 h square: the section fills it but for
// a 0.04 h margin. Without a positive size there is no scale, the picture
// stays empty and the answer is false.
bool drawColumn(FiniteSurface& s, const DataKolom& d) {
    const bool sized = std::isfinite(d.h) && d.h > 0;
    if (sized) s.setCoordinates(-0.54 * d.h, -0.54 * d.h, 0.54 * d.h, 0.54 * d.h);
    s.clear();
    s.setFillColour(kWhite);
    s.setFillSolid(true);
    if (!sized) return false;
    if (d.bentuk == Bentuk::Persegi) {
        Gambar_Kolom_Persegi(s, d);
    } else {
        Gambar_Kolom_Lingkaran(s, d);
    }
    return true;
}

}  // namespace

void Plot_Penampang(DrawingSurface& surface, const DataKolom& d, const ProfileValues& p) {
    FiniteSurface s(surface);
    if (!drawColumn(s, d)) return;
    Gbr_Profil(s, d.sumbu, p);
}

bool hasProfile(const DataKolom& d, const ProfileValues& p) {
    return d.idx_profil >= 0 && p.H > 0 && p.B > 0 && std::isfinite(p.H) && std::isfinite(p.B);
}

void plotReportSection(DrawingSurface& surface, const DataKolom& d, const ProfileValues& p) {
    FiniteSurface s(surface);
    if (!drawColumn(s, d)) return;
    // No profile, no outline: the outline of zero sizes is a dot at the centre.
    if (hasProfile(d, p)) Gbr_Profil(s, d.sumbu, p);
    s.setFillSolid(false);
    // The compression face: a heavy grey bar just outside the top of the
    // section, as wide as the face (a third of the circle's width).
    const double half = d.h / 2;
    const double face = d.bentuk == Bentuk::Persegi ? half : 0.35 * half;
    s.setFillColour(Colour{150, 150, 150});
    s.setFillSolid(true);
    s.rectangle(-face, -half - 0.035 * d.h, face, -half - 0.012 * d.h, Colour{150, 150, 150});
    s.setFillSolid(false);
    // The bending axis through the centre, past both sides.
    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Dashed);
    s.line(-0.54 * d.h, 0, 0.54 * d.h, 0, Colour{90, 90, 90});
    s.setPenStyle(PenStyle::Solid);
}

}  // namespace kolom
