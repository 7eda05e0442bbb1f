#pragma once
// Strain compatibility of the section at a neutral axis of any direction:
// the compression side of the axis lies towards the unit vector n, the
// concrete reaches 0.003 at the extreme compression fibre (the point of the
// outline farthest along n) and the strain is zero at depth c from it,
// depths measured along n. The 0.85 fc block covers the part of the outline
// within a = Beta1 c of the extreme fibre; bars act at their centres, the
// profile rectangles are integrated over the strain field exactly. In the
// exact section the concrete that bars and profile displace inside the block
// is taken back: the part of each bar's circle (at the bar's centre, where
// the layers of the stored curve take it) and of each rectangle that lies
// within the block.

#include <optional>
#include <vector>

#include "model/section_geometry.h"

namespace kolom {

// The compression direction n = (cos phi, sin phi) of a neutral axis.
struct AxisDirection {
    double nx = 0, ny = 1;
    static AxisDirection at(double phi);
};

// The resultant of the internal forces, compression positive.
struct BiaxialForces {
    double P = 0;    // axial force, N
    double Mux = 0;  // moment about x, positive when it compresses the +y face, N mm
    double Muy = 0;  // moment about y, positive when it compresses the +x face, N mm
};

class BiaxialSection {
public:
    // beta1 is the block depth factor: the standard Beta1(fc) unless given
    // (a design code's own table).
    BiaxialSection(SectionGeometry g, double fc, double fy, double fyp,
                   SectionKind kind = SectionKind::Gross,
                   std::optional<double> beta1 = std::nullopt);

    const SectionGeometry& geometry() const { return g_; }
    double fy() const { return fy_; }
    double beta1() const { return beta1_; }

    // Distance of the extreme compression fibre from the centre along n.
    double extremeFibre(AxisDirection n) const;
    // Depth of the bar farthest from the extreme fibre, along n.
    double deepestBar(AxisDirection n) const;
    // Depth of the section along n: the extreme fibre to the farthest point.
    double sectionDepth(AxisDirection n) const;

    // The forces at neutral-axis depth c (> 0) for compression towards n.
    BiaxialForces forces(AxisDirection n, double c) const;

private:
    SectionGeometry g_;
    double fc_, fy_, fyp_;
    double beta1_;
    double barArea_;    // LuasTul of each bar
    SectionKind kind_;  // Exact: the block displaces the concrete under the steel
};

}  // namespace kolom
