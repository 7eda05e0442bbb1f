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

// The 1-based row of the balanced point among the rows, wherever its load
// puts it; 0 when there is none.
std::size_t balancedRow(const std::vector<BarisTitikKurva>& rows);

// A point found at a neutral-axis depth, in the order it was computed.
struct AnalysedPoint {
    int number = 0;  // its row in the curve tables
    PointKind kind = PointKind::PnMax;
    double Pn = 0;  // the load it was solved for (balanced: P(c_b)), N
    SectionState state;
};

// The section's totals, in N, N mm and mm2.
struct SectionTotals {
    double Ag = 0, As_tot = 0, Aprop = 0;               // mm2
    double rho_tul = 0, rho_profil = 0, rho_total = 0;  // %
    int n_titik = 0;
    double Pn0 = 0, PnMax = 0;  // N
    double Pnb = 0;             // N, the balanced load, negative in tension
    double Mnb = 0;             // N mm
    double Pn_batas = 0;        // N: below it phi moves from phi_kolom to phi_balok
                                // (negative with a balanced load in tension)
};

// A row of a curve: what point it is and the load its state carries (N; the
// balanced point's own load, 0 for pure bending).
struct CurvePlace {
    PointKind kind = PointKind::Pn0;
    double load = 0;
};

// The loads that fix the rows of a curve, N.
struct CurveLoads {
    double Pn0 = 0, PnMax = 0;
    double Pnb = 0;     // the balanced state's, negative in tension
    double Pleast = 0;  // the least a state carries (leastLoad)
    double Pfull = 0;   // full tension, the last row
};

// The rows of a curve in decreasing load, with n extra points in each zone.
// The compression zone (neutral axis deeper than the balanced one) holds the
// points dividing PnMax..Pnb into n + 1 equal steps. The tension zone holds
// those dividing Pnb..0 when the balanced load is compression; when it is
// tension the states from the balanced one to full tension are the tension
// zone, its points divide Pnb..Pleast, and pure bending lies among the
// compression zone's points at its place by load.
std::vector<CurvePlace> curvePlaces(const CurveLoads& loads, int n);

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

    // The row of the balanced point (3 + n_tambahan, one more in tension) and of the top cut,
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
// zero and tension. A Pn_batas in tension (a balanced load in tension) leaves
// no load for phi to rise over: phi_kolom down to it, that load included,
// phi_balok below. P and Pn_batas in the same unit.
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
