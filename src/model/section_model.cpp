/*
 * Turns a column design into two tables of depth and area measured from the compression face, one
 * for the bars and one for the steel profile. The bars are first placed as plane geometry and then
 * grouped by equal depth, while the profile is sliced straight from its dimensions. The design's
 * bending axis picks the slicing, and the finished model carries both tables with the sizes and
 * strengths.
 */
#include "model/section_model.h"

#include "model/section_geometry.h"

namespace kolom {

double LuasTul(double d) { return kPi * ((d / 2) * (d / 2)); }

// The axis passed on is arbitrary: it only swaps each bar's x and y, and the layers use depth and
// count alone.
TabelLapisTul LayerTul_Kol_Persegi(double h, double d1, double nbar, double dbar) {
    return layersFromGeometry(squareBars(h, d1, nbar, dbar, Sumbu::Kuat));
}

TabelLapisTul LayerTul_Kol_Bulat(double h, double d1, double nbar, double dbar) {
    return layersFromGeometry(circleBars(h, d1, nbar, dbar, Sumbu::Kuat));
}

TabelLapisTul barLayers(const DataKolom& d) { return layersFromGeometry(barGeometry(d)); }

TabelLapisProfil konversi_bajaSbKuat(double h, const ProfileValues& p) {
    TabelLapisProfil strips;
    // Without a profile all sizes are 0, yet 20 rows still come out, each at h/2 with zero area.
    strips.npias = 20;
    // the profile is centred in the column along the depth
    const double o = (h - p.H) * 0.5;
    strips.Aprop = 0;
    for (int k = 1; k <= strips.npias; ++k) {
        const double i = k;
        LapisProfil row;
        // For h = 500 and WH 300, o = 100 and t = 3, so the first strip lies at 101.5 with area
        // 900.
        if (k <= 5) {  // flange nearer the compression face
            const double t = p.tf / 5;
            row.yp = o + (i - 0.5) * t;
            row.Ap = t * p.B;
            row.t = t;
        } else if (k <= 15) {  // web
            const double t = (p.H - p.tf * 2) / 10;
            row.yp = (o + p.tf) + ((i - 5) - 0.5) * t;
            row.Ap = t * p.tw;
            row.t = t;
        } else {  // far flange
            const double t = p.tf / 5;
            row.yp = ((o + p.H) - p.tf) + (((i - 5) - 10) - 0.5) * t;
            row.Ap = t * p.B;
            row.t = t;
        }
        strips.Aprop = strips.Aprop + row.Ap;
        strips.rows.push_back(row);
    }
    return strips;
}

TabelLapisProfil konversi_bajaSbLemah(double h, const ProfileValues& p) {
    TabelLapisProfil strips;
    strips.npias = 25;
    const double o = (h - p.B) * 0.5;
    strips.Aprop = 0;
    for (int k = 1; k <= strips.npias; ++k) {
        const double i = k;
        LapisProfil row;
        // Each of these strips cuts both flanges, hence 2 tf. WH 300 gives 20 x 435 + 5 x 600 =
        // 11700 mm2, the same total as about the strong axis.
        if (k <= 10) {  // both flanges' outstands nearer the compression face
            const double t = (p.B - p.tw) / 20;
            row.yp = o + (i - 0.5) * t;
            row.Ap = t * (2 * p.tf);
            row.t = t;
        } else if (k <= 15) {  // across the web: web plus both flange thicknesses
            const double t = p.tw / 5;
            row.yp = (o + (p.B - p.tw) / 2) + ((i - 0.5) - 10) * t;
            row.Ap = t * p.H;
            row.t = t;
        } else {  // far outstands
            const double t = ((p.B - p.tw) / 2) / 10;
            row.yp = ((o + (p.B - p.tw) / 2) + p.tw) + ((((i - 10) - 5) - 0.5) * t);
            row.Ap = t * (2 * p.tf);
            row.t = t;
        }
        strips.Aprop = strips.Aprop + row.Ap;
        strips.rows.push_back(row);
    }
    return strips;
}

TabelLapisProfil profileStrips(const DataKolom& d, const ProfileValues& p) {
    return d.sumbu == Sumbu::Kuat ? konversi_bajaSbKuat(d.h, p) : konversi_bajaSbLemah(d.h, p);
}

SectionModel buildSectionModel(const DataKolom& d, const ProfileValues& p) {
    // beta1 and section keep their defaults, the standard block factor and the gross section; a
    // caller wanting others sets them afterwards.
    SectionModel m;
    m.h = d.h;
    m.fc = d.fc;
    m.fy = d.fy;
    m.fyp = p.fyp;
    m.dbar = d.dbar;
    m.bentuk = d.bentuk;
    m.sumbu = d.sumbu;
    m.layers = barLayers(d);
    m.strips = profileStrips(d, p);
    return m;
}

}  // namespace kolom
