#pragma once
// Random designs for the comparisons with the independent analysis: both
// shapes, both axes, with and without a profile, several bar counts and
// strengths, each one the program computes.

#include <random>
#include <string>

#include "model/data_kolom.h"

namespace kolom::testing {

// Design k of a sequence: k % 2 picks the shape, (k / 2) % 2 the axis and
// (k / 4) % 2 whether it has a profile; the rest is drawn from rng.
DataKolom randomDesign(std::mt19937& rng, int k);

// The design in a line, for a failure's trace.
std::string describe(const DataKolom& d);

}  // namespace kolom::testing
