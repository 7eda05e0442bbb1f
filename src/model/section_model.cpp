#include "model/section_model.h"

#include <cmath>

#include "model/number_text.h"

namespace kolom {

double LuasTul(double d) { return kPi * ((d / 2) * (d / 2)); }

BarLayers LayerTul_Kol_Persegi(double h, double d1, double nbar, double dbar) {
    BarLayers layers;
    // The two faces parallel to the bending axis hold n_layer bars each, corners
    // included; every inner layer holds one bar on each of the other faces.
    layers.n_layer = nbar / 4 + 1;
    const double s = (h - d1 * 2) / (layers.n_layer - 1);
    for (double i = 1; i <= layers.n_layer; ++i) {
        LapisTul row;
        row.y = d1 + (i - 1) * s;
        row.As =
            (i == 1 || i == layers.n_layer) ? layers.n_layer * LuasTul(dbar) : 2 * LuasTul(dbar);
        layers.rows.push_back(row);
    }
    return layers;
}

BarLayers LayerTul_Kol_Bulat(double h, double d1, double nbar, double dbar) {
    BarLayers layers;
    const double step = 360 / nbar;  // degrees
    double start = step / 2;
    const double r = h * 0.5 - d1;
    const bool odd = std::fmod(roundHalfEven(nbar), 2.0) != 0;
    if (odd) {
        // one bar at the compression face, then pairs
        layers.n_layer = (nbar + 1) / 2;
        start = 0;
    } else {
        layers.n_layer = nbar / 2;  // pairs symmetric about the plane of bending
    }
    for (double i = 1; i <= layers.n_layer; ++i) {
        const double angle = start + (i - 1) * step;  // from the compression face
        LapisTul row;
        row.y = h * 0.5 - std::cos(kPi * angle / 180) * r;
        row.As = (i == 1 && odd) ? LuasTul(dbar) : 2 * LuasTul(dbar);
        layers.rows.push_back(row);
    }
    return layers;
}

BarLayers barLayers(const DataKolom& d) {
    return d.bentuk == Bentuk::Persegi ? LayerTul_Kol_Persegi(d.h, d.d1, d.nbar, d.dbar)
                                       : LayerTul_Kol_Bulat(d.h, d.d1, d.nbar, d.dbar);
}

ProfileStrips konversi_bajaSbKuat(double h, const ProfileValues& p) {
    ProfileStrips strips;
    strips.npias = 20;
    // the profile is centred in the column along the depth
    const double o = (h - p.H) * 0.5;
    strips.Aprop = 0;
    for (int k = 1; k <= strips.npias; ++k) {
        const double i = k;
        LapisProfil row;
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

ProfileStrips konversi_bajaSbLemah(double h, const ProfileValues& p) {
    ProfileStrips strips;
    strips.npias = 25;
    const double o = (h - p.B) * 0.5;
    strips.Aprop = 0;
    for (int k = 1; k <= strips.npias; ++k) {
        const double i = k;
        LapisProfil row;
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

ProfileStrips profileStrips(const DataKolom& d, const ProfileValues& p) {
    return d.sumbu == Sumbu::Kuat ? konversi_bajaSbKuat(d.h, p) : konversi_bajaSbLemah(d.h, p);
}

SectionModel buildSectionModel(const DataKolom& d, const ProfileValues& p) {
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
