// The cross-section drawing: concrete, tie, bars and profile, to scale, in
// millimetres from the section centre with y growing downwards, so the top
// edge is the compression face.

#include <cmath>

#include "graphics/drawings.h"
#include "graphics/finite_surface.h"
#include "graphics/report_section.h"
#include "model/number_text.h"
#include "model/section_model.h"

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

void Gambar_Kolom_Persegi(DrawingSurface& s, const DataKolom& d) {
    const double h = d.h;
    s.setPenWidth(2);
    s.rectangle(-h / 2, h / 2, h / 2, -h / 2);
    const double t = (h / 2 - d.d1) + d.dbar / 2;  // the tie touches the bars' outer side
    s.setPenWidth(1);
    s.rectangle(-t, t, t, -t, kBlue);

    // The perimeter of an m x m grid of bar positions: 4 (m - 1) = nbar bars.
    const double a = 0.5 * h - d.d1;
    const double m = d.nbar / 4 + 1;
    if (!barsDrawable(d.nbar) || m == 1) return;  // m = 1: no bars and no spacing
    const double p = 2 * a / (m - 1);
    for (double i = 1; i <= m; ++i) {
        const double x = -a + (i - 1) * p;  // left to right
        for (double j = 1; j <= m; ++j) {
            const double y = a - (j - 1) * p;  // bottom to top
            if (i == 1 || i == m || j == 1 || j == m) gbrTul(s, d.dbar, x, y);
        }
    }
}

void Gambar_Kolom_Lingkaran(DrawingSurface& s, const DataKolom& d) {
    const double h = d.h;
    s.setPenWidth(2);
    s.circle(0, 0, h / 2, std::nullopt, true);
    const double t = (h / 2 - d.d1) + d.dbar / 2;
    s.setPenWidth(1);
    s.circle(0, 0, t, kBlue, true);

    // Angles from the top of the circle: pairs mirrored about the vertical
    // axis; an odd count puts its first bar alone at the top.
    const double R = 0.5 * h - d.d1;
    if (!barsDrawable(d.nbar)) return;
    const double step = 360 / d.nbar;  // degrees; a count of 0 gives no pairs below
    const bool odd = std::fmod(roundHalfEven(d.nbar), 2.0) != 0;
    const double k = odd ? (d.nbar + 1) / 2 : d.nbar / 2;
    const double first = odd ? 0 : step / 2;
    for (double i = 1; i <= k; ++i) {
        const double angle = (first + (i - 1) * step) * kPi / 180;
        const double yb = -R * std::cos(angle);
        const double xb = R * std::sin(angle);
        if (i == 1 && odd) {
            gbrTul(s, d.dbar, 0, yb);
        } else {
            gbrTul(s, d.dbar, xb, yb);
            gbrTul(s, d.dbar, -xb, yb);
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
