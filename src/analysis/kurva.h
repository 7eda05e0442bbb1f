#pragma once
// The interaction curve of one design: the nominal curve by strain
// compatibility, point by point, and the design curve with the strength
// reduction factors. Hitung returns every analysed point's final section state
// for the report's layer tables.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/design_outline.h"
#include "analysis/section_forces.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/design_rules.h"
#include "model/tabel_profil.h"
#include "translation/refusal.h"

namespace kolom {

// Row of the design curve: phi times the nominal row.
struct BarisTitikKurvaReduksi {
    double phiPn = 0;  // kN
    double phiMn = 0;  // kN-m
    double phi = 0;
};

// What a point of the curve is, in row order: the squash load, 0.8 of it,
// the extra points of the compression zone, the balanced point, those of the
// tension zone, pure bending and full tension.
enum class PointKind { Pn0, PnMax, Tekan, Balans, Tarik, BalokMurni, FullTarik };

// The point's label in the curve tables ("Kondisi Balans", "--", ...).
std::string_view pointLabel(PointKind kind);

// Row of the nominal curve, in kN and kN-m: the unit of every table and
// diagram of the curve. The section's own quantities (AnalysedPoint,
// SectionTotals) stay in N and mm.
struct BarisTitikKurva {
    double Pn = 0;
    double Mn = 0;
    PointKind kind = PointKind::Pn0;
    std::string Keterangan;  // pointLabel(kind)
};

// A point found at a neutral-axis depth, in the order it was computed.
struct AnalysedPoint {
    int number = 0;  // its row in the curve tables
    PointKind kind = PointKind::PnMax;
    double Pn = 0;  // the load it was solved for (balanced: |P(c_b)|), N
    SectionState state;
};

// The section's totals, in N, N mm and mm2.
struct SectionTotals {
    double Ag = 0, As_tot = 0, Aprop = 0;               // mm2
    double rho_tul = 0, rho_profil = 0, rho_total = 0;  // %
    int n_titik = 0;
    double Pn0 = 0, PnMax = 0;  // N
    double Pnb = 0;             // N, the balanced load
    double Mnb = 0;             // N mm
    double Pn_batas = 0;        // N: below it phi moves from phi_kolom to phi_balok
};

// The 1-based row of the balanced point in a curve table of n rows
// (3 + n_tambahan: the squash load, PnMax, the points above it, then it);
// 0 for a table too short to hold one.
constexpr std::size_t balancedRow(std::size_t n) { return n < 5 ? 0 : 3 + (n - 5) / 2; }

class ContinuousCurve;

struct HasilKurva {
    SectionModel model;
    SectionTotals totals;
    std::vector<AnalysedPoint> points;  // computation order: 2, balanced, --, ++, pure bending
    std::vector<BarisTitikKurva> TitikKurva;  // rows 1..n_titik at index 0..
    std::vector<BarisTitikKurvaReduksi> TitikKurvaReduksi;
    std::vector<OutlinePoint> outline;  // designOutline(TitikKurvaReduksi)
    // The design curve between its points (continuous_curve.h), which the
    // checks read and the pictures draw; none for a curve made by hand from
    // its rows, which is read along its outline.
    std::shared_ptr<const ContinuousCurve> continuous;

    // The row of the balanced point (3 + n_tambahan) and of the top cut,
    // Pn,max with the moment at minimum eccentricity (row 2), in both tables
    // at the same index.
    std::size_t balancedIndex() const { return indexOf(PointKind::Balans); }
    std::size_t topIndex() const { return indexOf(PointKind::PnMax); }
    const BarisTitikKurva& balanced() const { return TitikKurva[balancedIndex()]; }
    const BarisTitikKurva& top() const { return TitikKurva[topIndex()]; }

private:
    // Throws std::logic_error for a curve without that point.
    std::size_t indexOf(PointKind kind) const;
};

// A design the computation cannot handle, or a point whose neutral-axis search
// did not converge: the refusal names the field and value, or the point. A
// front end shows translated(refusal()); what() holds the same text for a
// handler that knows only std::exception.
class Refused : public std::runtime_error {
public:
    explicit Refused(Refusal refusal);
    const Refusal& refusal() const { return refusal_; }

private:
    Refusal refusal_;
};

// The refusal of curve point `number` whose neutral-axis search for `load`
// (N) does not converge.
Refusal notConverged(int number, double load);

// The refusal of a design whose values overflow the computation at `where`
// ("Pn titik 3 = inf"), which holds `value`.
Refusal outOfRange(const Message& where, const std::string& value);

// The strength reduction factor of a point of nominal load P: phi_kolom
// above Pn_batas, falling linearly to phi_balok at zero load, phi_balok for
// zero and tension. P and Pn_batas in the same unit.
double reductionFactor(double P, double Pn_batas, double phi_kolom, double phi_balok);

struct DesignBasis;

// The section model of a design on a basis: the basis's section and Beta1.
// Throws Refused for a design that designRefusal or the basis refuses.
SectionModel basisSectionModel(const DataKolom& d, const ProfileValues& p, const DesignBasis& basis,
                               const BasisSettings& s);

// Computes the whole curve on the standard basis. Throws Refused for a design
// that designRefusal refuses and for a point whose search does not converge.
HasilKurva Hitung(const DataKolom& d, const ProfileValues& p);
// The same point rules on another basis's section, block, top cut and
// reduction factor (the exact section: its own Pnb and Pn_batas). Throws
// Refused also for what the basis refuses.
HasilKurva Hitung(const DataKolom& d, const ProfileValues& p, const DesignBasis& basis,
                  const BasisSettings& s = {});

}  // namespace kolom
