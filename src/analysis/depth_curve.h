#pragma once
// The continuous design curve about the design's own axis: its states by
// neutral-axis depth on the section model of the curve's basis (gross or
// exact section, its beta1) and that basis's reduction factor.

#include <memory>
#include <vector>

#include "analysis/continuous_curve.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/section_model.h"

namespace kolom {

struct DesignBasis;

// The curve through the listed depths (mm, of the points from the top cut's
// down to the last above full tension, in any order), the plateau at `top`
// (kN) and full tension's state; Pn_batas (kN) is the curve's own.
std::shared_ptr<const ContinuousCurve> depthCurve(const SectionModel& m, const DataKolom& d,
                                                  const DesignBasis& basis, const BasisSettings& s,
                                                  double Pn_batas, std::vector<double> depths,
                                                  double top, const CurveState& fullTension);

}  // namespace kolom
