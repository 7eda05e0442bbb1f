#pragma once
// Everything the window knows about the design and its results, in one plain
// object: the handlers change it and call the core with it.

#include <optional>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"
#include "run/project_settings.h"

namespace kolom {

struct WindowState {
    DataKolom d;                      // the record, its selections as the controls show them
    std::optional<HasilKurva> hasil;  // the last computation, shown in the grid and diagram
    DataKolom hasilDesign;            // the record that `hasil` was computed for
    std::vector<LoadCase> loadCases;  // read from a CSV file through the diagram's menu
    // loadCases on the curves shown (curvesShown: `hasil`, then `hasilExact`
    // when it is on), each with one utilisation per curve: as the last run
    // checked them, or checkCases on those curves for cases loaded since.
    std::vector<CaseOnCurves> checkedCases;
    // A four-field file's cases instead (loadCases then empty), and each on
    // the curve of its moment's direction of every curve shown.
    std::vector<BiaxialCase> biaxialCases;
    BiaxialCasesOnCurves checkedBiaxial;
    // The bases of the curves checkedCases or checkedBiaxial are on, in
    // the order of their utilisations.
    std::vector<CurveBasis> checkedBases;
    // The exact-section curve, computed with every computation while asked for.
    bool exactCurve = false;
    std::optional<HasilKurva> hasilExact;  // of hasilDesign, when asked for and computable
    // default.txt was not used at start-up: copy it before first replacing it.
    bool keepDataFile = false;
    // The settings of kolom.toml beside the design, and whether they changed
    // since the file was read or written: then the next computation writes
    // it with default.txt and Kolom.out.
    ProjectSettings project;
    bool projectChanged = false;
    // The codes' curves of hasilDesign that the settings ask for and that
    // could be computed, as the run listed them.
    CurveList hasilCodes;

    // The profile and grade come from the record's two list indexes and are
    // never kept beside it, so what is computed, drawn and saved always agree.
    ProfileValues profile() const { return profileFor(d); }
    ProfileValues hasilProfile() const { return profileFor(hasilDesign); }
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
