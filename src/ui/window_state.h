#pragma once
// Everything the window knows about the design and its results, in one plain
// object: the handlers change it and call the core with it.

#include <optional>
#include <variant>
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
    // loadCases on the curves shown (curvesShown: `hasil`, then
    // `furtherCurves`), each with one utilisation per curve: as the last run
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
    // default.txt was not used at start-up: copy it before first replacing it.
    bool keepDataFile = false;
    // The settings of kolom.toml beside the design, and whether they changed
    // since the file was read or written: then the next computation writes
    // it with default.txt and Kolom.out.
    ProjectSettings project;
    bool projectChanged = false;
    // The run's curves of hasilDesign after the standard one (`hasil`), in the
    // run's order: the exact section's while asked for, and the curve of each
    // code the settings ask for that could be computed.
    CurveList furtherCurves;

    // The exact section's curve among them, or null.
    const HasilKurva* hasilExact() const { return findCurve(furtherCurves, CurveBasis::Exact); }
    // The codes' curves among them (a code's curve holds its points' states).
    CurveList codeCurves() const {
        CurveList codes;
        for (const RunCurve& c : furtherCurves)
            if (std::holds_alternative<BasisCurve>(c.curve)) codes.push_back(c);
        return codes;
    }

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
