#pragma once
// The standard curve's balanced point as the report works it out by hand:
// every layer's strain, force, arm and moment and their sums, taken from the
// state the curve stored at that point, so that the report's table adds up
// to the row of Kolom.out. Also the values the report's formulae quote
// (beta1, the yield strains, the deepest layer, the balanced depth).

#include <optional>

#include "analysis/kurva.h"
#include "analysis/worked_point.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// The concrete's crushing strain at the extreme compression fibre
// (SNI 2847:2019 22.2.2.1), as every curve of the run takes it.
inline constexpr double kCrushingStrain = 0.003;

struct StandardWorkedPoint {
    double beta1 = 0;   // of the block, for the design's fc
    double ecu = 0;     // the concrete's crushing strain
    double eps_ty = 0;  // fy / Es
    double eps_yp = 0;  // fyp / Es
    double d_t = 0;     // depth of the deepest bar layer, mm
    double cb = 0;      // the balanced depth: the stored state's, else d_t 600 / (600 + fy)
    // The stored balanced state worked out, when the curve has one: strains
    // compression positive, forces compression positive (a layer's force is
    // the stored tension-positive force turned), arms and moments about the
    // centre; Pn and Mn are the sums, the block first, then the bars, then
    // the strips that carry steel. phi is not set.
    std::optional<WorkedState> balanced;
};

// `withProfile`: the section has a profile, whose faces' strains are given.
StandardWorkedPoint standardWorkedPoint(const DataKolom& d, const ProfileValues& p,
                                        const HasilKurva& r, bool withProfile);

}  // namespace kolom
