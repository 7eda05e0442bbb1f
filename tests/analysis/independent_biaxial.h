#pragma once
// A second, independent biaxial analysis of a composite column, for tests:
// the section as fibres (the concrete outline cut into small cells, the bars
// as points of their area, the profile's flanges and web as cells), strain
// compatibility with eps_cu 0.003 and elastic-perfectly plastic steel
// (Es 200000), the 0.85 fc block over a = beta1 c measured perpendicular to
// the neutral axis from the extreme compression fibre. For a load's moment
// direction the neutral axis is turned and moved by its own search until the
// resultant moment lies along the load's, and the curve, its reduction
// factors, its top cut and the ray check follow the point rules of each
// basis. It shares nothing with the program's analysis but the placed bars
// and profile rectangles of the design.

#include <vector>

#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom::independent {

enum class Rules {
    Standard,    // gross block, the steel inside it not deducted
    Exact,       // 0.85 fc of the steel inside the block deducted
    CodeTied,    // SNI 2847:2019 with ties: its beta1, Po net, 0.80 Po, phi from eps_t
    CodeSpiral,  // the same with a spiral: 0.85 Po, phi from 0.75
};

// A cell of concrete or profile steel: its centre on the grid, its half
// sides (the block's edge cuts it by the exact fraction of a full
// rectangle), and its area and centroid within the outline.
struct Cell {
    double cx = 0, cy = 0;  // grid centre, mm
    double hx = 0, hy = 0;  // half sides, mm
    double area = 0;        // area inside the outline, mm2
    double x = 0, y = 0;    // centroid of that area, mm
};

struct PointBar {
    double x = 0, y = 0, d = 0, area = 0;
};

// Internal forces, compression positive: P in N, the moments in N mm as the
// vector sum of force times position (Mx the sum of F y, compressing +y).
struct Forces {
    double P = 0, Mx = 0, My = 0;
};

// The concrete within a block: its area (mm2) and centroid (mm).
struct BlockPart {
    double area = 0, x = 0, y = 0;
};

class FibreSection {
public:
    // cell: the concrete cell side in mm; profile cells are a quarter of the
    // thinner plate or less.
    FibreSection(const DataKolom& d, const ProfileValues& p, double cell);

    // The forces for compression towards (cos phi, sin phi) at neutral-axis
    // depth c (mm) from the extreme fibre.
    Forces at(double phi, double c, Rules rules) const;
    // The concrete outline's part within a (mm) of the extreme fibre along phi.
    BlockPart block(double phi, double a) const;
    // The depth of the farthest bar from the extreme fibre along phi.
    double deepestBar(double phi) const;
    // Distance of the extreme compression fibre from the centre along phi.
    double extreme(double phi) const;

    const DataKolom& design() const { return d_; }
    double grossArea() const { return Ag_; }
    double barArea() const { return As_; }
    double profileArea() const { return Ap_; }
    double profileYield() const { return fyp_; }
    // The concrete cells' total area (the outline's area to the mesh's accuracy).
    double meshArea() const;

private:
    DataKolom d_;
    double fyp_ = 0;
    double Ag_ = 0, As_ = 0, Ap_ = 0;
    // The concrete on an m x m grid of side cell_, cell (i, j) at i m + j
    // (i along x), and the running sums of area and first moments along each
    // column and row: entry k of a line holds its first k cells.
    std::vector<Cell> concrete_;
    int m_ = 0;
    double cell_ = 0;
    std::vector<BlockPart> byColumn_, byRow_;
    std::size_t index(int i, int j) const { return static_cast<std::size_t>(i * m_ + j); }
    std::size_t sumIndex(int line, int k) const {
        return static_cast<std::size_t>(line * (m_ + 1) + k);
    }
    std::vector<Cell> steel_;
    std::vector<PointBar> bars_;
};

// The fraction of a rectangle of half sides (hx, hy) whose points lie at
// least t ahead of its centre along the unit vector (nx, ny).
double fractionAhead(double hx, double hy, double nx, double ny, double t);

// A solved neutral axis for a load in a moment direction.
struct Solved {
    bool ok = false;
    double phi = 0, c = 0;
    Forces f;
};

// The neutral axis carrying P (N) with its moment along beta (the moment
// direction: 0 along +Muy, pi/2 along +Mux).
Solved solveAtLoad(const FibreSection& s, Rules rules, double beta, double P);
// The neutral axis at depth share times the deepest bar's depth, its moment
// along beta.
Solved solveAtBarShare(const FibreSection& s, Rules rules, double beta, double share);

struct CurvePoint {
    double Pn = 0, Mn = 0, phi = 0;  // kN, kN-m
};

// The curve of direction beta by the point and reduction-factor rules of
// the basis, points in their order (Pn0 first, full tension last).
std::vector<CurvePoint> curveInDirection(const FibreSection& s, Rules rules, double beta);

// The utilisation of (Pu, Mux, Muy) (kN, kN-m): the ray from the origin
// through (|Mu|, Pu) to the closed design outline of the curve of the
// load's moment direction; infinite when it misses.
double utilisation(const FibreSection& s, Rules rules, double Pu, double Mux, double Muy);

// The same on the continuous design curve of that direction: the load over
// phi times the nominal capacity where the ray meets the nominal curve (each
// state's reduction factor moves it along its own ray, so the design curve
// meets the ray at that same state), found by regula falsi on the load
// between the curve's points, the top cut's plateau above point 2; infinite
// when the ray misses, NaN when a state is not found.
double continuousUtilisation(const FibreSection& s, Rules rules, double Pu, double Mux, double Muy);

}  // namespace kolom::independent
