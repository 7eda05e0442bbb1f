#pragma once
// The curves a run checks its loads against, each on its own design basis:
// the system's curve first, then every basis the run asks for. The checks of
// a run, its exit status, its pictures and the design search all read one
// such list, so a verdict never depends on which of them gave it.

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/curve_basis.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "model/basis_settings.h"
#include "model/load_cases.h"

namespace kolom {

enum class CurveBasis {
    System,   // the gross-section model of Kolom.out
    Exact,    // bars and strips inside the block less the concrete they displace
    Sni2847,  // SNI 2847:2019: the exact section, its beta1, top cut and phi (basis_sni2847.h)
};

// What a basis is called where a run names it: the column suffix of the
// load-check CSV ("utilisation exact"; empty for the system's curve), and for
// a design code the name --code and kolom.toml give it (empty for the others).
struct CurveBasisInfo {
    CurveBasis basis;
    std::string_view csvKey;
    std::string_view codeName;
};

// Every basis, in the order a run lists its curves; a new basis is one more
// row here and its producer in computeCurve.
inline constexpr std::array<CurveBasisInfo, 3> kCurveBases = {{
    {CurveBasis::System, "", ""},
    {CurveBasis::Exact, "exact", ""},
    {CurveBasis::Sni2847, "sni2847-2019", "sni2847-2019"},
}};

const CurveBasisInfo& basisInfo(CurveBasis b);

// The design code of that name (as --code gives it), or nothing.
std::optional<CurveBasis> codeBasis(std::string_view name);

// The bases asked, in the order of kCurveBases, the system's always first and
// none twice.
std::vector<CurveBasis> orderedBases(std::vector<CurveBasis> asked);

// The curve of a basis: the system's and the exact section's as the report's
// tables hold them, a code's as its points with their states and the outline
// cut at phi Pn,max.
using BasisCurveVariant = std::variant<HasilKurva, BasisCurve>;

// A curve of the run carrying its basis.
struct RunCurve {
    CurveBasis basis = CurveBasis::System;
    BasisCurveVariant curve;
};
using CurveList = std::vector<RunCurve>;

// The curve of one basis; throws Refused as Hitung does. The settings are the
// code bases' (tied or spiral).
RunCurve computeCurve(const DataKolom& d, const ProfileValues& p, CurveBasis b,
                      const BasisSettings& s = {});

// The curves of the bases in their order; throws Refused for the first that
// cannot be computed.
CurveList computeCurves(const DataKolom& d, const ProfileValues& p,
                        const std::vector<CurveBasis>& bases, const BasisSettings& s = {});

// The curve of a basis in the list, or nothing when the run does not have it
// (or has it in the other form).
const HasilKurva* findCurve(const CurveList& curves, CurveBasis b);
const BasisCurve* findBasisCurve(const CurveList& curves, CurveBasis b);

// A load point's utilisation on one curve.
double utilisation(const RunCurve& c, double Pu, double Mu);

// The closed outline of a curve's design values that the checks use.
const std::vector<OutlinePoint>& designOutlineOf(const RunCurve& c);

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
