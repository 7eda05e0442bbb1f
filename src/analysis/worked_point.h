#pragma once
// The points of a design code's curve that the report works out by hand: the
// balanced point with every layer's strain, stress and force, and a load case
// on its ray, where the ray from the origin through the load meets the
// code's design curve itself. Every number the report prints of them comes
// from here.

#include <optional>
#include <vector>

#include "analysis/curve_basis.h"
#include "analysis/design_basis.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// A bar layer or profile strip of a worked state; strains, stresses and
// forces compression positive, as the report tables them.
struct WorkedLayer {
    double y = 0;          // depth below the compression face, mm
    double area = 0;       // mm2
    double strain = 0;     // 0.003 (c - y) / c
    double stress = 0;     // the steel's, MPa
    double displaced = 0;  // MPa: 0.85 fc times the layer's share inside the block
    double force = 0;      // N: (stress - displaced) area
    double arm = 0;        // mm from the centre, h / 2 - y
    double moment = 0;     // N mm about the centre: force times arm
};

// The strain at a depth of the section, compression positive.
struct StrainAt {
    double y = 0, strain = 0;
};

// The section of a code's curve at one neutral-axis depth.
struct WorkedState {
    double c = 0;         // neutral-axis depth, mm
    double beta1 = 0;     // the code's block factor
    double a = 0;         // block depth, mm
    double Cc = 0;        // block force, N (on the gross concrete; the layers give back
                          // what they displace)
    double y0 = 0;        // depth of its centroid, mm
    double CcArm = 0;     // mm from the centre, h / 2 - y0
    double CcMoment = 0;  // N mm about the centre: Cc times its arm
    double Pn = 0;        // N: Cc and the forces of the layers
    double Mn = 0;        // N mm about the centre of the section
    double d_t = 0;       // depth of the deepest bar layer, mm
    double eps_t = 0;     // net tensile strain there, tension positive
    double eps_ty = 0;    // fy / Es
    double phi = 0;       // the code's reduction factor for eps_t
    std::vector<WorkedLayer> bars, strips;
    // The strain at the profile's two faces along the depth, when there is one.
    std::vector<StrainAt> profileFaces;
};

// The state at depth c on the basis's section; throws Refused as the curve does.
WorkedState workedState(const DataKolom& d, const ProfileValues& p, const DesignBasis& basis,
                        const BasisSettings& s, double c);

// The balanced point: the deepest bar layer at its yield strain,
// c = d_t 600 / (600 + fy), as the code's curve places it.
WorkedState workedBalancedPoint(const DataKolom& d, const ProfileValues& p,
                                const DesignBasis& basis, const BasisSettings& s);

// Where the ray from the origin through a load meets the code's design curve.
enum class RayMeets {
    Curve,        // a point of the curve, phi times the section at depth c
    TopCut,       // the cut at phi Pn,max (the state is that of Pn,max)
    FullTension,  // pure tension: every bar and the profile at yield (no state)
};

struct WorkedRay {
    double Pu = 0, Mu = 0;  // the load, kN and kN-m (a negative Mu is checked as |Mu|)
    RayMeets meets = RayMeets::Curve;
    std::optional<WorkedState> state;
    double phi = 0;                 // the reduction factor there
    double phiPn = 0, phiMn = 0;    // the capacity on the ray, kN and kN-m
    double load = 0, capacity = 0;  // their distances from the origin, sqrt(P^2 + M^2)
    double utilisation = 0;         // load / capacity
};

// The load (kN, kN-m) on its ray to `curve`, the code's curve of this design,
// solved as the check solves it (ContinuousCurve::onRay), so that its
// utilisation is the check's to the last digit; nothing for a load at the
// origin (within 1e-9), one that is not finite or beyond any column, or a
// curve without its section (made by hand).
std::optional<WorkedRay> workedRay(const DataKolom& d, const ProfileValues& p,
                                   const DesignBasis& basis, const BasisSettings& s,
                                   const BasisCurve& curve, double Pu, double Mu);

}  // namespace kolom
