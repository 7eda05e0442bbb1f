#pragma once
// The section model: the bars grouped into layers parallel to the bending
// axis, and the encased profile cut into thin strips. Depths are measured from
// the compression face.

#include <vector>

#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

inline constexpr double kPi = 3.14159265358979;  // the system's value of pi, everywhere

struct LapisTul {
    double y = 0;   // depth of the layer's bar centres, mm
    double As = 0;  // area of the layer's bars, mm2
};

struct LapisProfil {
    double yp = 0;  // depth of the strip's centre, mm
    double Ap = 0;  // area of the strip, mm2
    double t = 0;   // thickness of the strip along the depth, mm
};

struct TabelLapisTul {
    double n_layer = 0;          // a quotient, held as a real number
    std::vector<LapisTul> rows;  // layers 1..n_layer at index 0..
};

struct TabelLapisProfil {
    int npias = 0;
    double Aprop = 0;  // sum of the strip areas, mm2
    std::vector<LapisProfil> rows;
};

// Area of one bar of diameter d (mm2).
double LuasTul(double d);

// Bars evenly spaced along the four faces of a square of side h - 2 d1.
TabelLapisTul LayerTul_Kol_Persegi(double h, double d1, double nbar, double dbar);
// Bars evenly spaced on a circle of radius h/2 - d1.
TabelLapisTul LayerTul_Kol_Bulat(double h, double d1, double nbar, double dbar);
// The layers for the design's shape.
TabelLapisTul barLayers(const DataKolom& d);

// Strong axis: 5 strips per flange and 10 in the web.
TabelLapisProfil konversi_bajaSbKuat(double h, const ProfileValues& p);
// Weak axis: 10 strips per pair of flange outstands and 5 across the web.
TabelLapisProfil konversi_bajaSbLemah(double h, const ProfileValues& p);
// The strips for the design's axis.
TabelLapisProfil profileStrips(const DataKolom& d, const ProfileValues& p);

// How the concrete block meets the steel. Gross: the block acts on the gross
// section, the steel inside it counted as concrete too. Exact: the square
// block stops at the far face (a <= h), and the part of each bar's circle and
// each strip inside the block carries its stress less 0.85 fc, the concrete it
// displaces.
enum class SectionKind { Gross, Exact };

// The whole section model of a computation: sizes, strengths, bar layers and
// profile strips.
struct SectionModel {
    double h = 0, fc = 0, fy = 0, fyp = 0;
    double dbar = 0;   // bar diameter, mm: the exact section deducts each bar's circle
    double beta1 = 0;  // block depth over c; 0 takes the standard Beta1(fc)
    Bentuk bentuk = Bentuk::Persegi;
    Sumbu sumbu = Sumbu::Kuat;
    TabelLapisTul layers;
    TabelLapisProfil strips;
    SectionKind section = SectionKind::Gross;
};

// The section model of a design: layers, strips and materials.
SectionModel buildSectionModel(const DataKolom& d, const ProfileValues& p);

}  // namespace kolom
