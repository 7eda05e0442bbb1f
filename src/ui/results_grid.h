#pragma once
// The results grid: the nominal curve of the last computation, one row per
// point with its number, Pn (kN) and Mn (kN-m).

#include <QString>
#include <vector>

#include "analysis/kurva.h"
#include "ui/flex_grid.h"

namespace kolom {

// The "#.0" pattern: one decimal, halves away from zero on the value's
// 15-digit decimal form, no digit before the separator below 1 (.5, .0, -.5),
// no grouping, the given decimal separator (the user's locale).
QString gridNumber(double v, const QString& decimalSeparator);

// Tabulasi: rebuilds the whole grid from the nominal curve and sizes it, so
// that up to six points show whole and more scroll under six rows.
void Tabulasi(FlexGrid& grid, const std::vector<BarisTitikKurva>& TitikKurva,
              const QString& decimalSeparator);

}  // namespace kolom
