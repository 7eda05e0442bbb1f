#pragma once
// The warnings of a run, as the command line prints them and the PDF report
// lists them: the questions the window would ask before computing (profile
// size, cover, column size, bar count), stated with their suggestion, and
// the detailing advice of a design that can be computed. Nothing is changed.

#include <string>
#include <vector>

#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// The profile is the one the record selects.
std::vector<std::string> detailingWarnings(const DataKolom& d);

}  // namespace kolom
