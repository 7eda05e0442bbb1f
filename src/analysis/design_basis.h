#pragma once
// A design basis: the rules one curve is computed by. Each basis is one file
// that defines its DesignBasis (basis_standard.cpp, basis_exact.cpp,
// basis_sni2847.cpp, basis_aci318m19.cpp); its registration is its CurveBasis value and its place
// in kDesignBases below, the order a run lists its curves in.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/continuous_curve.h"
#include "analysis/curve_basis.h"
#include "analysis/kurva.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/section_model.h"
#include "model/tabel_profil.h"
#include "translation/refusal.h"

namespace kolom {

enum class CurveBasis {
    Standard,   // the gross-section model of Kolom.out
    Exact,      // bars and strips inside the block less the concrete they displace
    Sni2847,    // SNI 2847:2019: the exact section, its beta1, top cut and phi (basis_sni2847.h)
    Aci318m19,  // ACI 318M-19: as SNI 2847:2019 but tension-controlled from eps_ty + 0.003
};

// The curve of a basis: the standard and the exact section's as the report's
// tables hold them, a code's as its points with their states and the outline
// cut at phi Pn,max.
using BasisCurveVariant = std::variant<HasilKurva, BasisCurve>;

// What a basis is called, in the user's language: the curve of design values
// ("kurva rencana ..."), the curve in a sentence, the utilisation column of
// the case tables and the short name of the PDF's tables. The report adds its
// title, a few words for the verdict's one-line basis, its section model, its
// reduction-factor rule, the titles of its load-table columns, and the line
// naming its governing case (%1 number, %2 name, %3 utilisation, %4 verdict).
// The pictures' legends name its nominal and design curves and its Mx-My
// contour; the window's case table titles its utilisation column. A code's
// curve has a paragraph of its own in the PDF (%1 beta1, %2 Pn,max in kN;
// empty for the standard and exact curves, which the report describes itself).
struct BasisTexts {
    std::string name, inSentence, column, shortName;
    std::string reportName, brief, model, phi;
    std::string utilisationTitle, verdictTitle, governingLine;
    std::string nominalLegend, designLegend, contourLegend, windowColumn;
    std::string curveParagraph;
};

// The colour the pictures draw a basis's curves in (red, green, blue).
struct BasisColour {
    unsigned char r = 0, g = 0, b = 0;
};

// The state of a curve point that its reduction factor reads.
struct PointState {
    double Pn = 0;        // nominal axial load, kN
    double Pn_batas = 0;  // kN: the standard curve's limit below which phi moves to phi_balok
    std::optional<double> eps_t;  // net tensile strain of the deepest bar layer, tension
                                  // positive; none for the squash load and full tension
};

// One basis. Every member is set: a basis without a refusal of its own gives
// noRefusal.
struct DesignBasis {
    CurveBasis basis;
    // The column suffix of the load-check CSV ("utilisation exact"; empty for
    // the standard curve) and, for a design code, the name --code and
    // kolom.toml give it (empty for the others).
    std::string_view csvKey;
    std::string_view codeName;
    BasisTexts (*texts)();
    BasisColour colour;
    SectionKind section;                       // the gross block or the exact section
    double (*beta1)(double fc);                // block depth over neutral-axis depth
    double (*topCut)(const BasisSettings& s);  // Pn,max over the squash load
    // The strength reduction factor of a point from its state.
    double (*phi)(const DataKolom& d, const BasisSettings& s, const PointState& point);
    // Where that factor has a corner or a step along a curve whose Pn_batas
    // is given (kN).
    PhiCorners (*phiCorners)(const DataKolom& d, const BasisSettings& s, double Pn_batas);
    // Why the basis cannot compute this design with these settings, or nothing.
    std::optional<Refusal> (*refusal)(const DataKolom& d, const BasisSettings& s);
    // The points of its curve; throws Refused as Hitung does.
    BasisCurveVariant (*curve)(const DataKolom& d, const ProfileValues& p, const BasisSettings& s);
    // A code's net tensile strain at its tension-controlled limit from the
    // bars' yield strain fy / Es, where its curve puts the tension-controlled
    // point in every direction; none for the standard and exact curves.
    double (*tensionStrain)(double eps_ty) = nullptr;
};

// For a basis that refuses nothing beyond the design's own refusal.
std::optional<Refusal> noRefusal(const DataKolom& d, const BasisSettings& s);

// The standard top cut (0.8) and reduction factor (phi_kolom above Pn_batas,
// falling to phi_balok at zero load; with a balanced load in tension phi_kolom
// down to it, that state included, and phi_balok below), for the bases that
// share them.
double standardTopCut(const BasisSettings& s);
double standardPhi(const DataKolom& d, const BasisSettings& s, const PointState& point);
PhiCorners standardPhiCorners(const DataKolom& d, const BasisSettings& s, double Pn_batas);

// The registered bases, each defined in its own file.
extern const DesignBasis kStandardBasis;
extern const DesignBasis kExactBasis;
extern const DesignBasis kSni2847Basis;
extern const DesignBasis kAci318m19Basis;

// Every basis, in the order a run lists its curves.
inline constexpr std::array<const DesignBasis*, 4> kDesignBases = {
    &kStandardBasis,
    &kExactBasis,
    &kSni2847Basis,
    &kAci318m19Basis,
};

// The --code names of the registered design codes, in the list's order.
std::vector<std::string_view> codeNames();

// The codes a design is checked against when nothing names them: the first
// registered design code.
std::vector<CurveBasis> defaultCodes();

// Why the settings do not fit the shape (a spiral around a square), or
// nothing: the same for every design of that shape and every code, so a
// design search asks it once.
std::optional<Refusal> transverseRefusal(const DataKolom& d, const BasisSettings& s);

// The basis of a CurveBasis value.
const DesignBasis& basisInfo(CurveBasis b);

}  // namespace kolom
