#pragma once
// Everything the window knows about the design and its results, in one plain
// object: the handlers change it and call the core with it.

#include <optional>

#include "analysis/kurva.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

struct WindowState {
    DataKolom d;                      // the record, its selections as the controls show them
    ProfileValues profile;            // the profile and grade applied last
    std::optional<HasilKurva> hasil;  // the last computation, shown in the grid and diagram
    // default.txt was not used at start-up: copy it before first replacing it.
    bool keepDataFile = false;
};

// Whether a new value typed into a field's box marks the results stale: five
// fields always do; d1, dbar, fy, fc, Pu and Mu only for a value above 0.
inline bool editMarksStale(Field f, double value) {
    switch (f) {
        case Field::h:
        case Field::nbar:
        case Field::n_tambahan:
        case Field::phi_kolom:
        case Field::phi_balok:
            return true;
        default:
            return value > 0;
    }
}

}  // namespace kolom
