// Curves whose balanced state carries tension, against the fibre analysis of
// independent_biaxial.h: every point is a state of the section, its load and
// moment the sums of its forces, the rows in decreasing load, and phi as the
// rules give it from the signed balanced load.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "analysis/biaxial_curve.h"
#include "analysis/continuous_curve.h"
#include "analysis/curve_list.h"
#include "analysis/independent_biaxial.h"
#include "analysis/utilisation.h"
#include "model/design_rules.h"

namespace kolom {
namespace {

using independent::FibreSection;
using independent::Rules;

struct Row {
    std::string label;
    double Pn = 0, Mn = 0, phi = 0;  // kN, kN-m
};

std::vector<Row> rowsOf(const RunCurve& c) {
    std::vector<Row> rows;
    if (const auto* r = std::get_if<HasilKurva>(&c.curve)) {
        for (std::size_t k = 0; k < r->TitikKurva.size(); ++k) {
            const BarisTitikKurva& t = r->TitikKurva[k];
            rows.push_back({t.Keterangan, t.Pn, t.Mn, r->TitikKurvaReduksi[k].phi});
        }
    } else {
        for (const BasisPoint& p : std::get<BasisCurve>(c.curve).points)
            rows.push_back({p.label, p.Pn, p.Mn, p.phi});
    }
    return rows;
}

// The moment direction of the design's own axis: compression at +y for the
// strong axis, at +x for the weak one.
double storedDirection(const DataKolom& d) {
    return d.sumbu == Sumbu::Kuat ? std::acos(-1.0) / 2 : 0.0;
}

struct Basis {
    CurveBasis basis;
    Rules rules;
};
const Basis kBases[] = {{CurveBasis::Standard, Rules::Standard},
                        {CurveBasis::Exact, Rules::Exact},
                        {CurveBasis::Sni2847, Rules::CodeTied}};

// Row by row against the fibres' curve of the same rules: the same points in
// the same order, each load and moment within the mesh's accuracy.
void expectSameCurve(const std::vector<Row>& rows,
                     const std::vector<independent::CurvePoint>& fibres) {
    ASSERT_EQ(rows.size(), fibres.size());
    const double scale = rows.front().Pn;  // the squash load
    double moment = 0;
    for (const Row& r : rows) moment = std::max(moment, r.Mn);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1) + " " + rows[k].label);
        EXPECT_NEAR(rows[k].Pn, fibres[k].Pn, 2e-3 * scale);
        EXPECT_NEAR(rows[k].Mn, fibres[k].Mn, 5e-3 * moment);
        EXPECT_NEAR(rows[k].phi, fibres[k].phi, 5e-3);
        if (k > 0) {
            EXPECT_LE(rows[k].Pn, rows[k - 1].Pn) << "rows in decreasing load";
        }
    }
}

// A 300 mm circle, 4 D19 at d1 60, fy 500, fc 20, WH 100 BJ 41 about its
// weak axis: at c_b = 116.5 mm the bars pull 195 kN, the profile 313 kN and
// the block pushes 346 kN, so the balanced state carries -162 kN at 60.4
// kN-m, not +162 kN at 109 kN-m. Pure bending is then compression-controlled.
DataKolom circleInTension() {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 300;
    d.d1 = 60;
    d.nbar = 4;
    d.dbar = 19;
    d.fy = 500;
    d.fc = 20;
    d.phi_kolom = 0.65;
    d.phi_balok = 0.8;
    d.n_tambahan = 3;
    d.Pu = 130;
    d.Mu = 60;
    d.idx_profil = 0;
    d.idx_mutu = 2;
    d.sumbu = Sumbu::Lemah;
    return d;
}

TEST(BalancedInTension, EveryPointIsAStateOfTheSectionOnEveryBasis) {
    const DataKolom d = circleInTension();
    const ProfileValues p = profileFor(d);
    const FibreSection fibres(d, p, d.h / 100);
    const double beta = storedDirection(d);
    for (const Basis& b : kBases) {
        SCOPED_TRACE("basis " + std::to_string(static_cast<int>(b.basis)));
        const RunCurve curve = computeCurve(d, p, b.basis);
        const std::vector<Row> rows = rowsOf(curve);
        // the balanced state by the fibres: the sums of its forces
        const independent::Solved balanced =
            independent::solveAtBarShare(fibres, b.rules, beta, 600 / (600 + d.fy));
        ASSERT_TRUE(balanced.ok);
        const double Pb = balanced.f.P / 1000, Mb = std::hypot(balanced.f.Mx, balanced.f.My) / 1e6;
        ASSERT_LT(Pb, -150);
        std::size_t at = 0;
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (rows[k].label == "Kondisi Balans") at = k;
        ASSERT_GT(at, 0u);
        EXPECT_NEAR(rows[at].Pn, Pb, 1.0);
        EXPECT_NEAR(rows[at].Mn, Mb, 0.3);
        EXPECT_NEAR(balancedLoad(curve), Pb, 1.0);
        // pure bending lies above it, among the compression zone's points
        EXPECT_EQ(rows[at - 1].label, "Balok Murni");
        expectSameCurve(rows, independent::curveInDirection(fibres, b.rules, beta));

        // (130, 60) is beyond the section at any phi: Mn at 130 kN is about 61 kN-m
        const double u = utilisation(curve, d.Pu, d.Mu);
        EXPECT_GT(u, 1.3);
        EXPECT_NEAR(u, independent::continuousUtilisation(fibres, b.rules, d.Pu, 0, d.Mu),
                    3e-3 * u);
    }
}

// On the standard and the exact curve phi steps from phi_kolom to phi_balok
// below the balanced state, so the design curve runs out along that state's
// ray from 0.65 to 0.80 of it. Two loads of the same size, just either side
// of that ray, read the two branches as the fibres' continuous curve does:
// above it 0.72 / 0.65 of the state (TIDAK OK), below it 0.72 / 0.80 (OK).
// A ray through the state itself reads the nearer point, phi_kolom's; the
// drawn curve shows the step. The code's curve takes phi from the strain and
// has no step: its loads there agree with the fibres too.
TEST(BalancedInTension, BothSidesOfThePhiStepAgainstTheFibres) {
    const DataKolom d = circleInTension();
    const ProfileValues p = profileFor(d);
    const FibreSection fibres(d, p, d.h / 100);
    const double beta = storedDirection(d);
    for (const Basis& b : kBases) {
        SCOPED_TRACE("basis " + std::to_string(static_cast<int>(b.basis)));
        const RunCurve curve = computeCurve(d, p, b.basis);
        const independent::Solved balanced =
            independent::solveAtBarShare(fibres, b.rules, beta, 600 / (600 + d.fy));
        ASSERT_TRUE(balanced.ok);
        const double Pb = balanced.f.P / 1000, Mb = std::hypot(balanced.f.Mx, balanced.f.My) / 1e6;
        const double angle = std::atan2(Pb, Mb), size = 0.72 * std::hypot(Pb, Mb);
        const bool step = b.basis != CurveBasis::Sni2847;
        for (const double turn : {0.002, -0.002}) {
            const double Pu = size * std::sin(angle + turn), Mu = size * std::cos(angle + turn);
            const double mine = independent::continuousUtilisation(fibres, b.rules, Pu, 0, Mu);
            const double u = utilisation(curve, Pu, Mu);
            EXPECT_NEAR(u, mine, 3e-3 * mine) << Pu << " " << Mu;
            if (step) {
                // the branch of the side: its phi, its state all but the balanced one
                const double phi = turn > 0 ? d.phi_kolom : d.phi_balok;
                EXPECT_NEAR(u, 0.72 / phi, 0.01) << Pu << " " << Mu;
                EXPECT_EQ(u > 1, turn > 0);
            }
        }
        if (!step) continue;
        const ContinuousCurve& continuous = *std::get<HasilKurva>(curve.curve).continuous;
        const std::vector<CurveNode>& nodes = continuous.nodes();
        std::size_t at = 0;
        for (std::size_t k = 0; k + 1 < nodes.size(); ++k)
            if (nodes[k].t == nodes[k + 1].t) at = k;
        ASSERT_GT(at, 0u);
        const CurveState& upper = nodes[at].state;
        const CurveState& lower = nodes[at + 1].state;
        EXPECT_NEAR(upper.Pn, Pb, 1.0);
        EXPECT_EQ(upper.phi, d.phi_kolom);
        EXPECT_EQ(lower.phi, d.phi_balok);
        EXPECT_EQ(lower.Pn, upper.Pn);
        // half the state, exactly on its ray: phi_kolom's point is the capacity
        EXPECT_NEAR(utilisation(curve, upper.Pn / 2, upper.Mn / 2), 0.5 / d.phi_kolom, 1e-12);
        const std::vector<OutlinePoint> drawn = designOutlineOf(curve);
        bool shown = false;
        for (std::size_t k = 0; k + 1 < drawn.size(); ++k) {
            shown = shown || (drawn[k].M == upper.phiMn() && drawn[k].P == upper.phiPn() &&
                              drawn[k + 1].M == lower.phiMn() && drawn[k + 1].P == lower.phiPn());
        }
        EXPECT_TRUE(shown) << "the drawn curve steps out along the balanced ray";
    }
}

// The report's balanced block adds up: the load it prints is the block force
// less the forces of bars and strips.
TEST(BalancedInTension, TheBalancedBlockSumsToItsLoad) {
    const DataKolom d = circleInTension();
    const HasilKurva r = Hitung(d, profileFor(d));
    for (const AnalysedPoint& point : r.points) {
        double steel = 0;
        for (const LayerState& l : point.state.bars) steel += l.gaya;
        for (const LayerState& l : point.state.strips) steel += l.gaya;
        EXPECT_NEAR(point.Pn, point.state.Cc - steel, 1e-3) << point.number;
    }
    EXPECT_LT(r.totals.Pnb, 0);
    // the reduction factor from the signed load: phi_kolom down to the
    // balanced point, phi_balok below it
    EXPECT_EQ(r.totals.Pn_batas, r.totals.Pnb);
    const std::size_t b = r.balancedIndex();
    for (std::size_t k = 0; k < r.TitikKurvaReduksi.size(); ++k)
        EXPECT_EQ(r.TitikKurvaReduksi[k].phi, k <= b ? d.phi_kolom : d.phi_balok) << k;
}

// Designs whose balanced state carries compression keep their rows: the
// balanced point at 3 + n, the tension zone's points between it and pure
// bending, each row as the fibres find it.
TEST(BalancedInTension, ABalancedPointInCompressionKeepsItsRows) {
    struct Case {
        Bentuk shape;
        double h, d1, nbar, dbar, fy, fc;
        int n, profile;
        Sumbu axis;
    };
    const Case cases[] = {
        {Bentuk::Persegi, 500, 60, 12, 19, 400, 30, 3, 6, Sumbu::Kuat},
        {Bentuk::Persegi, 400, 50, 8, 22, 420, 35, 0, -1, Sumbu::Lemah},
        {Bentuk::Lingkaran, 450, 55, 8, 19, 400, 25, 2, -1, Sumbu::Kuat},
        {Bentuk::Lingkaran, 600, 65, 12, 25, 420, 40, 5, 4, Sumbu::Lemah},
        {Bentuk::Lingkaran, 300, 60, 5, 19, 500, 20, 1, -1, Sumbu::Kuat},
    };
    for (const Case& c : cases) {
        DataKolom d = exampleDesign();
        d.bentuk = c.shape;
        d.h = c.h;
        d.d1 = c.d1;
        d.nbar = c.nbar;
        d.dbar = c.dbar;
        d.fy = c.fy;
        d.fc = c.fc;
        d.n_tambahan = c.n;
        d.idx_profil = c.profile;
        d.idx_mutu = 1;
        d.sumbu = c.axis;
        const ProfileValues p = profileFor(d);
        SCOPED_TRACE("h " + std::to_string(c.h) + " nbar " + std::to_string(c.nbar));
        const FibreSection fibres(d, p, d.h / 50);
        for (const Basis& b : kBases) {
            const RunCurve curve = computeCurve(d, p, b.basis);
            ASSERT_GT(balancedLoad(curve), 0);
            const std::vector<Row> rows = rowsOf(curve);
            if (b.basis != CurveBasis::Sni2847) {
                ASSERT_EQ(rows.size(), static_cast<std::size_t>(5 + 2 * c.n));
                EXPECT_EQ(rows[static_cast<std::size_t>(2 + c.n)].label, "Kondisi Balans");
                EXPECT_EQ(rows[rows.size() - 2].label, "Balok Murni");
                EXPECT_EQ(rows[rows.size() - 2].Pn, 0);
            }
            expectSameCurve(rows,
                            independent::curveInDirection(fibres, b.rules, storedDirection(d)));
        }
    }
}

}  // namespace
}  // namespace kolom
