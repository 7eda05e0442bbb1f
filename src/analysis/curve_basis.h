#pragma once
// The curve of a design code's basis: points with their state, reduction
// factors and the outline the checks use. A code basis is one file with its
// producer and its DesignBasis (design_basis.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/design_outline.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// A point of a basis curve, in kN and kN-m.
struct BasisPoint {
    std::string label;  // as the curve tables label their points
    double Pn = 0, Mn = 0;
    std::optional<double> eps_t;  // net tensile strain of the deepest bar layer, tension positive
    double phi = 0;
    double phiPn = 0, phiMn = 0;
    double c = 0;  // neutral-axis depth, mm; 0 for the squash load and full tension
};

class ContinuousCurve;

struct BasisCurve {
    std::string id;                     // the name on the command line and in file names
    std::vector<BasisPoint> points;     // in decreasing Pn
    std::vector<OutlinePoint> outline;  // closed, cut at phi Pn,max
    // The design curve between its points (continuous_curve.h), which the
    // checks read and the pictures draw; none for a curve made by hand.
    std::shared_ptr<const ContinuousCurve> continuous;
    double beta1 = 0;
    double Po = 0, PnMax = 0, Pnb = 0;  // kN
};

// The closed outline of a basis curve: from the load axis at the phiPn of its
// second point (the top cut) along the points to the last and back up the axis.
std::vector<OutlinePoint> basisOutline(const std::vector<BasisPoint>& points);

}  // namespace kolom
