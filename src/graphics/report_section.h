#pragma once
// The section as the calculation report shows it: the window's drawing of
// concrete, tie, bars and profile (in the same 1.08 h square, compression
// face on top), without the profile's outline when there is no profile, with
// the bending axis through the centre and the compression face marked. The
// report adds the scale and the dimensions beside it.

#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// Whether the design has a profile to draw and dimension.
bool hasProfile(const DataKolom& d, const ProfileValues& p);

void plotReportSection(DrawingSurface& surface, const DataKolom& d, const ProfileValues& p);

}  // namespace kolom
