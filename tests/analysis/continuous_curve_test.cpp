// The continuous design curve against the independent fibre analysis
// (independent_biaxial.h), which finds the state on a load's ray by its own
// search on the axial load: the utilisation of three-field loads on every
// basis, the corner of phi at Pn_batas that the chords between the listed
// points cut across, the curve the pictures draw, and the edges of the check.

#include "analysis/continuous_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "analysis/independent_biaxial.h"
#include "analysis/random_designs.h"
#include "analysis/utilisation.h"

namespace kolom {
namespace {

using independent::FibreSection;
using independent::Rules;
using testing::describe;
using testing::randomDesign;

constexpr double kCellShare = 1.0 / 50;  // the fibres' concrete cell, as a share of h
constexpr double kPi = 3.141592653589793;

// The direction of the moment about the design's own axis, as the fibres
// take it: +Mux for the strong axis, +Muy for the weak one.
double storedBeta(const DataKolom& d) { return d.sumbu == Sumbu::Kuat ? kPi / 2 : 0; }

double independentUtilisation(const FibreSection& s, Rules rules, double Pu, double Mu) {
    const double beta = storedBeta(s.design());
    return independent::continuousUtilisation(s, rules, Pu, Mu * std::sin(beta),
                                              Mu * std::cos(beta));
}

bool within(double program, double independent, double share) {
    if (std::isinf(independent) || std::isinf(program)) return program == independent;
    return std::fabs(program - independent) <= share * independent;
}

// The standard and the exact curve's reduction factor turns at Pn_batas,
// which is no point of their tables when 0.1 fc Ag lies below the balanced
// load: the chord from the balanced point to pure bending passes outside the
// design curve there. The load at the corner, phi_kolom times the state
// that carries Pn_batas, found by the fibres, uses the curve to 1; on the
// chord it would read as well inside.
TEST(ContinuousCurve, ThePnBatasCornerIsOnTheCurveNotCutByAChord) {
    DataKolom d = exampleDesign();
    d.n_tambahan = 0;
    const ProfileValues p = profileFor(d);
    const FibreSection fibres(d, p, kCellShare * d.h);
    const double beta = storedBeta(d);
    for (const auto& [basis, rules] :
         {std::pair{&kStandardBasis, Rules::Standard}, std::pair{&kExactBasis, Rules::Exact}}) {
        SCOPED_TRACE(static_cast<int>(rules));
        const independent::Solved balanced =
            independent::solveAtBarShare(fibres, rules, beta, 600 / (600 + d.fy));
        ASSERT_TRUE(balanced.ok);
        const double batas = 0.1 * d.fc * d.h * d.h / 1000;  // kN, 0.1 fc Ag
        ASSERT_LT(batas, 0.5 * balanced.f.P / 1000);         // no point of the table
        const independent::Solved corner =
            independent::solveAtLoad(fibres, rules, beta, batas * 1000);
        ASSERT_TRUE(corner.ok);
        const double Pu = d.phi_kolom * corner.f.P / 1000;
        const double Mu = d.phi_kolom * std::hypot(corner.f.Mx, corner.f.My) / 1e6;
        EXPECT_NEAR(independentUtilisation(fibres, rules, Pu, Mu), 1, 1e-6);

        const HasilKurva r = Hitung(d, p, *basis);
        ASSERT_EQ(r.TitikKurva.size(), 5u);
        EXPECT_NEAR(utilisation(r, Pu, Mu), 1, 0.005);
        const auto& design = r.TitikKurvaReduksi;
        const double chord =
            outlineUtilisation(design[1].phiPn, design.back().phiPn, r.outline, Pu, Mu);
        EXPECT_LT(chord, 0.95);  // OK on the chord, by a margin the curve does not have
        // The state the solve finds there is the fibres' corner state: its
        // depth, its load and phi_kolom.
        const ContinuousCurve::OnRay on = r.continuous->onRay(Pu, Mu);
        ASSERT_TRUE(on.state);
        EXPECT_NEAR(on.state->t, corner.c, 0.005 * corner.c);
        EXPECT_NEAR(on.state->state.Pn, batas, 0.005 * batas);
        EXPECT_NEAR(on.state->state.phi, d.phi_kolom, 1e-3);
        // and the drawn curve turns there
        bool vertex = false;
        for (const OutlinePoint& o : drawnOutline(r))
            vertex = vertex || (std::fabs(o.P - d.phi_kolom * batas) < 1e-6 * batas &&
                                std::fabs(o.M - Mu) < 0.005 * Mu);
        EXPECT_TRUE(vertex);
    }
}

// Three-field loads from full tension to beyond the top cut on random
// designs, every basis (a circle with a spiral too), against the fibres'
// continuous curve about the design's own axis.
TEST(ContinuousCurve, EveryThreeFieldUtilisationAgreesWithTheFibres) {
    std::mt19937 rng(20260117);
    std::uniform_real_distribution<double> share(0, 1);
    int compared = 0, beyond = 0;
    double worst = 0;
    for (int k = 0; k < 32; ++k) {
        const DataKolom d = randomDesign(rng, k);
        const ProfileValues p = profileFor(d);
        SCOPED_TRACE(describe(d));
        const FibreSection fibres(d, p, kCellShare * d.h);
        struct Run {
            BasisSettings settings;
            std::vector<CurveBasis> bases;
            std::vector<Rules> rules;
        };
        std::vector<Run> runs = {{{Transverse::Tied},
                                  {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847},
                                  {Rules::Standard, Rules::Exact, Rules::CodeTied}}};
        if (d.bentuk == Bentuk::Lingkaran)
            runs.push_back({{Transverse::Spiral}, {CurveBasis::Sni2847}, {Rules::CodeSpiral}});
        const CurveList standard = computeCurves(d, p, {CurveBasis::Standard});
        const double squash = std::get<HasilKurva>(standard.front().curve).TitikKurva[0].Pn;
        const double moment = 0.85 * d.fc * d.h * d.h * d.h / 8 / 1e6;
        std::vector<LoadCase> cases;
        for (std::size_t i = 0; i < 12; ++i)
            cases.push_back({"", (share(rng) * 0.8 - 0.15) * squash,
                             (0.05 + 0.5 * share(rng)) * moment, i + 1});
        for (const Run& run : runs) {
            const CasesOnCurves checked =
                checkOnCurves(computeCurves(d, p, run.bases, run.settings), cases);
            for (std::size_t i = 0; i < cases.size(); ++i) {
                for (std::size_t b = 0; b < run.rules.size(); ++b) {
                    const double mine =
                        independentUtilisation(fibres, run.rules[b], cases[i].Pu, cases[i].Mu);
                    const double theirs = checked.utilisations(i)[b];
                    ++compared;
                    if (std::isfinite(mine))
                        worst = std::max(worst, std::fabs(theirs - mine) / mine);
                    if (mine > 1) ++beyond;
                    EXPECT_TRUE(within(theirs, mine, 0.003))
                        << "rules " << static_cast<int>(run.rules[b]) << " load " << cases[i].Pu
                        << " " << cases[i].Mu << ": program " << theirs << ", fibres " << mine;
                }
            }
        }
    }
    RecordProperty("worst_relative_difference", std::to_string(worst));
    EXPECT_GT(compared, 32 * 12 * 3);
    EXPECT_GT(beyond, compared / 10);
    EXPECT_LT(beyond, compared * 9 / 10);
}

// The design curve as the pictures draw it, about the design's own axis and
// in a turned direction: every vertex is a state of the curve (the fibres
// find it there, and the program's check reads it as 1), and the middle of
// every chord lies within 0.2 % of the curve, so that a load's side of the
// drawn curve is its verdict.
TEST(ContinuousCurve, TheDrawnCurveRunsOnTheCurveWithin0_2PerCent) {
    std::mt19937 rng(7);
    for (int k = 0; k < 8; ++k) {
        const DataKolom d = randomDesign(rng, k);
        const ProfileValues p = profileFor(d);
        SCOPED_TRACE(describe(d));
        const FibreSection fibres(d, p, kCellShare * d.h);
        for (const auto& [basis, rules] : {std::pair{CurveBasis::Standard, Rules::Standard},
                                           std::pair{CurveBasis::Sni2847, Rules::CodeTied}}) {
            const BiaxialDesign b = prepareBiaxial(d, p, basis);
            const double stored = storedBeta(d);
            for (const double beta : {stored, stored + 0.6}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(rules)) + " at " +
                             std::to_string(beta));
                const RunCurve curve = beta == stored ? b.stored : runCurveInDirection(b, beta);
                const std::vector<OutlinePoint> drawn = designOutlineOf(curve);
                ASSERT_GT(drawn.size(), 8u);
                // the plateau's start and the closing point lie on the load axis
                for (std::size_t i = 1; i + 1 < drawn.size(); ++i) {
                    const OutlinePoint& o = drawn[i];
                    if (o.M == 0) continue;  // full tension, read on the load axis
                    EXPECT_NEAR(utilisation(curve, o.P, o.M), 1, 1e-6) << i;
                    EXPECT_NEAR(independent::continuousUtilisation(
                                    fibres, rules, o.P, o.M * std::sin(beta), o.M * std::cos(beta)),
                                1, 0.003)
                        << i;
                }
                for (std::size_t i = 1; i + 2 < drawn.size(); ++i) {
                    const double P = (drawn[i].P + drawn[i + 1].P) / 2;
                    const double M = (drawn[i].M + drawn[i + 1].M) / 2;
                    EXPECT_NEAR(utilisation(curve, P, M), 1, 0.002) << "chord " << i;
                }
            }
        }
    }
}

// A load is read the same, bit for bit, alone or among many (the design
// search checks one case at a time, the run all of them at once), and
// between the listed points it lies on the curve, not on a chord.
TEST(ContinuousCurve, ALoadReadsTheSameAloneOrAmongMany) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const CurveList curves =
        computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847});
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> P(-3000, 8000), M(-700, 700);
    std::vector<LoadCase> cases;
    for (std::size_t i = 0; i < 3000; ++i) cases.push_back({"", P(rng), M(rng), i + 1});
    const CasesOnCurves checked = checkOnCurves(curves, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (std::size_t c = 0; c < curves.size(); ++c)
            ASSERT_EQ(checked.utilisations(i)[c], utilisation(curves[c], cases[i].Pu, cases[i].Mu))
                << i << " on " << c;
    }
}

// The edges: the origin and a load within 1e-9 of it use nothing, a load
// that is not a number or beyond any column never passes, a load on the
// load axis is read against the top cut or full tension, and a biaxial load
// that is not a number is NaN.
TEST(ContinuousCurve, TheEdgesOfTheCheck) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const CurveList curves = computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Sni2847});
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const RunCurve& c : curves) {
        const ContinuousCurve& curve = std::visit(
            [](const auto& k) -> const ContinuousCurve& { return *k.continuous; }, c.curve);
        struct Case {
            double Pu, Mu, expected;
        };
        for (const Case& k :
             {Case{0, 0, 0}, Case{1e-10, -1e-10, 0}, Case{-5e-324, 0, 0}, Case{nan, 10, inf},
              Case{10, nan, inf}, Case{2e9, 1, inf}, Case{curve.top() / 2, 0, 0.5},
              Case{curve.bottom() / 4, 0, 0.25}, Case{curve.top() / 2, 1e-10, 0.5}}) {
            EXPECT_EQ(utilisation(c, k.Pu, k.Mu), k.expected) << k.Pu << " " << k.Mu;
        }
        // on the plateau and beyond the squash load
        EXPECT_NEAR(utilisation(c, curve.top(), curve.nodes().front().state.phiMn() / 3), 1, 1e-12);
        EXPECT_GT(utilisation(c, 2 * curve.top(), 1), 1);
        // every ray off the load axis meets the curve: no infinity there
        for (const double angle : {-1.5707, -1.2, -0.3, 0.0, 0.4, 1.2, 1.5707}) {
            const double u = utilisation(c, 100 * std::sin(angle), 100 * std::cos(angle));
            EXPECT_TRUE(std::isfinite(u) && u > 0) << angle;
        }
        // the same through the check of many
        std::vector<double> u(3);
        const std::vector<RayLoad> loads = {{nan, 1}, {0, 0}, {1e-10, 1e-10}};
        utilisations(c, loads, u);
        EXPECT_EQ(u, (std::vector<double>{inf, 0, 0}));
    }
    const BiaxialCasesOnCurves biaxial =
        checkBiaxialOnCurves(d, p, curves, {{"", nan, 10, 10, 1}, {"", 0, 0, 0, 2}});
    EXPECT_TRUE(std::isnan(biaxial.utilisations(0)[0]));
    EXPECT_FALSE(biaxial.ok(0));
    EXPECT_EQ(biaxial.utilisations(1)[0], 0);
}

}  // namespace
}  // namespace kolom
