#pragma once
// The curves a run checks its loads against, each on its own design basis:
// the system's curve first, then every basis the run asks for. The checks of
// a run, its exit status, its pictures and the design search all read one
// such list, so a verdict never depends on which of them gave it.

#include <array>
#include <string_view>
#include <vector>

#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "model/load_cases.h"

namespace kolom {

enum class CurveBasis {
    System,  // the gross-section model of Kolom.out
    Exact,   // bars and strips inside the block less the concrete they displace
};

// What a basis is called where a run names it: the column suffix of the
// load-check CSV ("utilisation exact"; empty for the system's curve).
struct CurveBasisInfo {
    CurveBasis basis;
    std::string_view csvKey;
};

// Every basis, in the order a run lists its curves; a new basis is one more
// row here (and its curve in computeCurve).
inline constexpr std::array<CurveBasisInfo, 2> kCurveBases = {{
    {CurveBasis::System, ""},
    {CurveBasis::Exact, "exact"},
}};

const CurveBasisInfo& basisInfo(CurveBasis b);

// The bases asked, in the order of kCurveBases, the system's always first and
// none twice.
std::vector<CurveBasis> orderedBases(std::vector<CurveBasis> asked);

// The curve of one basis; throws Refused as Hitung does.
HasilKurva computeCurve(const DataKolom& d, const ProfileValues& p, CurveBasis b);

struct RunCurve {
    CurveBasis basis = CurveBasis::System;
    HasilKurva curve;
};
using CurveList = std::vector<RunCurve>;

// The curves of the bases in their order; throws Refused for the first that
// cannot be computed.
CurveList computeCurves(const DataKolom& d, const ProfileValues& p,
                        const std::vector<CurveBasis>& bases);

// The curve of a basis in the list, or nothing when the run does not have it.
const HasilKurva* findCurve(const CurveList& curves, CurveBasis b);

// A load point's utilisation on every curve of the list, in the list's order.
std::vector<double> utilisations(const CurveList& curves, double Pu, double Mu);

// The largest of the utilisations; NaN when any is NaN (a NaN never passes).
double worstUtilisation(const std::vector<double>& u);

// True only when every utilisation is at most 1 (an empty list passes nothing).
bool withinEveryCurve(const std::vector<double>& u);

// A load case on every curve of a run.
struct CaseOnCurves {
    LoadCase load;
    std::vector<double> utilisation;  // one per curve, in the list's order
    double worst() const { return worstUtilisation(utilisation); }
    bool ok() const { return withinEveryCurve(utilisation); }
};

// Every case on every curve, in the cases' order; the cases move into the
// result, so a million of them are held once.
std::vector<CaseOnCurves> checkOnCurves(const CurveList& curves, std::vector<LoadCase> cases);

// The cases with their worst utilisation, for choosing the cases a picture
// marks (so the governing case of every curve is among them).
std::vector<CheckedCase> worstOfCurves(const std::vector<CaseOnCurves>& checked);

}  // namespace kolom
