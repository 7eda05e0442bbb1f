#pragma once
// The summary of a run's biaxial load cases: each case's loads, the angle of
// its moment, its utilisation on every curve and its verdict, then the
// governing case.

#include <iosfwd>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"

namespace kolom {

// In the style of printCasesOnCurves (design_cli.h): a title naming the
// curves, a row per case (No, Nama, Pu, Mux, Muy, the angle in degrees, one
// utilisation per curve, the verdict), then "Kasus penentu" with the
// governing case's utilisations, or the line that no case was read.
void printBiaxialCasesOnCurves(std::ostream& out, const std::vector<CurveBasis>& bases,
                               const BiaxialCasesOnCurves& checked);

}  // namespace kolom
