#pragma once
// The column section as plane geometry: x to the right, y upwards, mm, the
// origin at the section centre. The profile always lies with its flanges
// parallel to x, so its strong axis is x. The bars stand where the layer rule
// puts them from the compression face of the design's own bending axis: the
// +y face for bending about the strong axis, the +x face for the weak axis.
// This is the one place bars are placed: the layer tables, the drawing and the
// spacing checks all read it.

#include <vector>

#include "model/data_kolom.h"
#include "model/section_model.h"
#include "model/tabel_profil.h"

namespace kolom {

struct GeometryBar {
    double x = 0, y = 0;  // centre, mm
    double d = 0;         // diameter, mm
    // Depth below the compression face of the design's axis with the layer
    // rule's own bits: h/2 - y (or h/2 - x) can lose the last bit of it.
    double depth = 0;
};

// An axis-parallel rectangle of the profile: a flange or the web.
struct GeometryRect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 < x1, y0 < y1
    double area() const { return (x1 - x0) * (y1 - y0); }
};

struct SectionGeometry {
    Bentuk bentuk = Bentuk::Persegi;  // the outline: square of side h or circle of diameter h
    Sumbu sumbu = Sumbu::Kuat;        // whose compression face the bar depths are taken from
    double h = 0;
    // The layer rule's count of layers, a quotient held as a real number (a
    // square count that is not a multiple of 4 gives 2.5 for 6 bars).
    double layerCount = 0;
    // Centre distance of neighbouring bars along the bar line: the grid pitch
    // of the square, the chord of the circle.
    double pitch = 0;
    // Layer by layer from the compression face; within a layer in the order
    // of increasing coordinate along the face.
    std::vector<GeometryBar> bars;
    // Flange at +y, web, flange at -y; empty without a profile.
    std::vector<GeometryRect> profile;
};

// Bars on the four faces of a square of side h - 2 d1, spaced equally; no profile.
SectionGeometry squareBars(double h, double d1, double nbar, double dbar, Sumbu sumbu);
// Bars on a circle of radius h/2 - d1; an odd count has one bar at the face; no profile.
SectionGeometry circleBars(double h, double d1, double nbar, double dbar, Sumbu sumbu);
// The bars of the design's shape, without the profile.
SectionGeometry barGeometry(const DataKolom& d);
// The bars of a square or circle with the profile's rectangles.
SectionGeometry squareGeometry(const DataKolom& d, const ProfileValues& p);
SectionGeometry circleGeometry(const DataKolom& d, const ProfileValues& p);
// The geometry of the design's shape.
SectionGeometry sectionGeometry(const DataKolom& d, const ProfileValues& p);

// The pitch of the design's bars (SectionGeometry::pitch) without placing them.
double barPitch(const DataKolom& d);

// The bar layers read from the geometry: bars of equal depth form one layer,
// its area the bar count times LuasTul of the diameter. The square's two faces
// parallel to the axis count layerCount bars each, as the layer rule does.
TabelLapisTul layersFromGeometry(const SectionGeometry& g);

// A bar in the frame of its compression face: `along` the face and `across`
// towards it from the centre. The drawings show the section in this frame,
// the compression face up.
struct FacePlace {
    double along = 0, across = 0;
};
FacePlace facePlace(const SectionGeometry& g, const GeometryBar& b);

}  // namespace kolom
