#pragma once
// Biaxial load cases on every curve of a run: each case's utilisation on the
// curve of its moment's direction, one per curve of the list in its order
// (the standard section, the exact one, the design code's), and the verdict.

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/biaxial_curve.h"
#include "analysis/curve_list.h"
#include "analysis/utilisation.h"
#include "model/basis_settings.h"
#include "model/load_case.h"

namespace kolom {

// The angle of a case's moment in degrees: 0 along +Muy (compression at +x),
// 90 along +Mux (compression at +y), in (-180, 180]; 0 without a moment.
double momentAngleDegrees(double Mux, double Muy);

// A biaxial case on every curve of a run.
using BiaxialCaseOnCurves = OnEveryCurve<BiaxialCase>;

// Every biaxial case of a run on every curve, in the cases' order.
using BiaxialCasesOnCurves = CasesOnEveryCurve<BiaxialCase>;

// The design prepared for biaxial checks on every curve of the list, each
// reusing its stored curve; throws Refused as the bases do.
std::vector<BiaxialDesign> prepareBiaxialCurves(const DataKolom& d, const ProfileValues& p,
                                                const CurveList& curves,
                                                const BasisSettings& s = {});

// Every case on every prepared curve, in the cases' order; the cases move
// into the result. Directions are shared and tabled as biaxialUtilisations
// does. Throws std::length_error for more curves than there are bases and
// Refused when a curve of a direction cannot be found.
BiaxialCasesOnCurves checkBiaxialOnCurves(std::span<const BiaxialDesign> designs,
                                          std::vector<BiaxialCase> cases);

// The largest design moment of an outline at the load Pu (kN): where the
// line P = Pu crosses it farthest from the load axis; NaN when Pu lies above
// or below the outline.
double designMomentAt(const std::vector<OutlinePoint>& outline, double Pu);
// The same on a curve's design curve itself (ContinuousCurve::momentAt), or
// on its outline for a curve made by hand.
double designMomentAt(const RunCurve& c, double Pu);

// The same from the run's list of curves.
BiaxialCasesOnCurves checkBiaxialOnCurves(const DataKolom& d, const ProfileValues& p,
                                          const CurveList& curves, std::vector<BiaxialCase> cases,
                                          const BasisSettings& s = {});

}  // namespace kolom
