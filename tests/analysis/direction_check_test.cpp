// Three-field cases on the section as it stands: a circle without a profile
// in its weakest direction, a section with a profile about its own axis with
// each sign of Mu on its own side. Against the fibre analysis of
// independent_biaxial.h turned over the directions, and against every
// direction of the program's own curves for the search itself.

#include "analysis/direction_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/independent_biaxial.h"
#include "model/design_rules.h"

namespace kolom {
namespace {

using independent::FibreSection;
using independent::Rules;

const double kPi = std::acos(-1.0);

struct Basis {
    CurveBasis basis;
    Rules rules;
};
const std::vector<Basis> kBases = {{CurveBasis::Standard, Rules::Standard},
                                   {CurveBasis::Exact, Rules::Exact},
                                   {CurveBasis::Sni2847, Rules::CodeTied}};

double storedDirection(const DataKolom& d) { return d.sumbu == Sumbu::Kuat ? kPi / 2 : 0.0; }

DataKolom bareCircle(double h, double nbar, double dbar, Sumbu axis) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = h;
    d.d1 = 50;
    d.nbar = nbar;
    d.dbar = dbar;
    d.fy = 400;
    d.fc = 20;
    d.n_tambahan = 2;
    d.idx_profil = -1;
    d.sumbu = axis;
    return d;
}

// The fibres' utilisation of (Pu, M) on their continuous design curve with
// the moment turned `turn` from the design's own direction.
double fibresTurned(const FibreSection& s, Rules rules, double Pu, double M, double turn) {
    const double beta = storedDirection(s.design()) + turn;
    return independent::continuousUtilisation(s, rules, Pu, M * std::sin(beta), M * std::cos(beta));
}

// The largest of the fibres' utilisations over the directions from 0 to
// `sector`: every degree, then a golden-section search around the largest.
struct Worst {
    double utilisation = 0, turn = 0;
};
Worst fibresWorst(const FibreSection& s, Rules rules, double Pu, double M, double sector) {
    const int steps = static_cast<int>(std::ceil(sector / (kPi / 180)));
    const double h = sector / steps;
    Worst w{-1, 0};
    for (int k = 0; k <= steps; ++k) {
        const double u = fibresTurned(s, rules, Pu, M, k * h);
        if (u > w.utilisation) w = {u, k * h};
    }
    double lo = std::max(0.0, w.turn - h), hi = std::min(sector, w.turn + h);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 25; ++k) {
        const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
        if (fibresTurned(s, rules, Pu, M, a) > fibresTurned(s, rules, Pu, M, b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    const double u = fibresTurned(s, rules, Pu, M, (lo + hi) / 2);
    if (u > w.utilisation) w = {u, (lo + hi) / 2};
    return w;
}

// Five D25 on a 600 mm circle in pure bending: about a bar (the stored
// direction, its single bar at the compression face) the section carries
// 7 to 9 % more than about the gap 36 degrees on, where two bars share the
// compression side and one stands alone in tension.
TEST(WeakestDirection, AFiveBarCircleInPureBendingAgainstTheFibresTurnedOverAngles) {
    const DataKolom d = bareCircle(600, 5, 25, Sumbu::Kuat);
    const ProfileValues p = profileFor(d);
    ASSERT_EQ(caseDirection(d, p), CaseDirection::Weakest);
    const FibreSection fibres(d, p, d.h / 50);
    const double M = 150;
    for (const Basis& b : kBases) {
        SCOPED_TRACE("basis " + std::to_string(static_cast<int>(b.basis)));
        const RunCurve curve = computeCurve(d, p, b.basis);
        SectionCurveCheck check(d, p, curve);
        const DirectedUtilisation found = check.at(0, M);
        ASSERT_TRUE(found.turn);
        const Worst mine = fibresWorst(fibres, b.rules, 0, M, kPi / 5);
        EXPECT_NEAR(found.utilisation, mine.utilisation, 3e-3 * mine.utilisation);
        EXPECT_NEAR(*found.turn, mine.turn, kPi / 180);
        EXPECT_NEAR(*found.turn, kPi / 5, 1e-9);  // the gap
        // well above the stored direction's, as the fibres find too
        const double stored = utilisation(curve, 0, M);
        EXPECT_GT(found.utilisation, 1.06 * stored);
        EXPECT_NEAR(stored, fibresTurned(fibres, b.rules, 0, M, 0), 3e-3 * stored);
        // the other way round alike, and the run's check gives the same
        EXPECT_EQ(check.at(0, -M).utilisation, found.utilisation);
        const CasesOnCurves run = checkOnSection(d, p, {curve}, {{"A", 0, M}, {"B", 0, -M}});
        EXPECT_EQ(run.utilisations(0)[0], found.utilisation);
        EXPECT_EQ(run.utilisations(1)[0], found.utilisation);
    }
}

// Loads off pure bending, in compression and in tension (where the worst of
// four bars lies between a bar and a gap), against the worst of the fibres'
// continuous curves turned over the sector.
TEST(WeakestDirection, LoadsInCompressionAndTensionAgainstTheFibresTurnedOverAngles) {
    struct Case {
        DataKolom d;
        double Pu, Mu;
    };
    const Case cases[] = {{bareCircle(786, 4, 29, Sumbu::Lemah), 1008, 326},
                          {bareCircle(786, 4, 29, Sumbu::Lemah), -600, 100},
                          {bareCircle(600, 5, 25, Sumbu::Kuat), 1500, 400}};
    for (const Case& c : cases) {
        const ProfileValues p = profileFor(c.d);
        const FibreSection fibres(c.d, p, c.d.h / 50);
        for (const Basis& b : kBases) {
            SCOPED_TRACE("nbar " + std::to_string(c.d.nbar) + " load " + std::to_string(c.Pu) +
                         " basis " + std::to_string(static_cast<int>(b.basis)));
            const RunCurve curve = computeCurve(c.d, p, b.basis);
            SectionCurveCheck check(c.d, p, curve);
            const DirectedUtilisation found = check.at(c.Pu, c.Mu);
            ASSERT_TRUE(found.turn);
            const Worst mine = fibresWorst(fibres, b.rules, c.Pu, c.Mu, kPi / c.d.nbar);
            EXPECT_NEAR(found.utilisation, mine.utilisation, 3e-3 * mine.utilisation);
            // read on the curve of the direction found, as the fibres read it there
            EXPECT_NEAR(found.utilisation, fibresTurned(fibres, b.rules, c.Pu, c.Mu, *found.turn),
                        3e-3 * found.utilisation);
        }
    }
}

// The search against every direction of the program's own curves, 1/720 of
// the sector apart: it finds the worst to well within 0.01 %, also where the
// worst lies between a bar and a gap (as it does in tension on four bars).
TEST(WeakestDirection, TheSearchFindsTheWorstOfEveryDirection) {
    struct Case {
        DataKolom d;
        std::vector<std::pair<double, double>> loads;  // Pu, Mu
    };
    const std::vector<Case> cases = {
        {bareCircle(600, 5, 25, Sumbu::Kuat),
         {{300, 50}, {800, 200}, {1500, 400}, {2500, 400}, {4200, 400}, {-500, 200}}},
        {bareCircle(786, 4, 29, Sumbu::Lemah),
         {{218, 84},
          {483, 283},
          {775, 319},
          {1008, 326},
          {3000, 150},
          {-600, 100},
          {-400, 100},
          {-200, 50}}},
        {bareCircle(450, 8, 19, Sumbu::Kuat), {{0, 120}, {900, 90}, {2000, 40}, {-300, 60}}},
    };
    int interior = 0;
    for (const Case& c : cases) {
        const ProfileValues p = profileFor(c.d);
        const double sector = kPi / c.d.nbar;
        for (const Basis& b : kBases) {
            SCOPED_TRACE("nbar " + std::to_string(c.d.nbar) + " basis " +
                         std::to_string(static_cast<int>(b.basis)));
            const RunCurve curve = computeCurve(c.d, p, b.basis);
            const BiaxialDesign design = prepareBiaxial(c.d, p, curve);
            std::vector<RunCurve> every;
            for (int k = 0; k <= 720; ++k)
                every.push_back(
                    runCurveInDirection(design, storedDirection(c.d) + k * (sector / 720)));
            SectionCurveCheck check(c.d, p, curve);
            for (const auto& [Pu, Mu] : c.loads) {
                double worst = 0;
                int at = 0;
                for (int k = 0; k <= 720; ++k) {
                    const double u = utilisation(every[static_cast<std::size_t>(k)], Pu, Mu);
                    if (u > worst) {
                        worst = u;
                        at = k;
                    }
                }
                if (at != 0 && at != 720) ++interior;
                const DirectedUtilisation found = check.at(Pu, Mu);
                EXPECT_GE(found.utilisation, worst * (1 - 1e-4)) << Pu << " " << Mu;
                EXPECT_LE(found.utilisation, worst * (1 + 1e-4)) << Pu << " " << Mu;
            }
        }
    }
    EXPECT_GT(interior, 5);  // worst directions between a bar and a gap are among them
}

// Many cases are checked in pieces over the cores, each piece with its own
// curves of directions: every case reads as it does alone, bit for bit.
TEST(WeakestDirection, ManyCasesReadAsEachDoesAlone) {
    const DataKolom d = bareCircle(600, 5, 25, Sumbu::Kuat);
    const ProfileValues p = profileFor(d);
    const CurveList curves = computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Sni2847});
    std::vector<LoadCase> cases;
    for (std::size_t k = 0; k < 4500; ++k) {
        const double a = 0.37 * static_cast<double>(k);
        cases.push_back({"", 2500 * std::sin(a) + 1000, 300 * std::cos(1.7 * a), k + 1});
    }
    const CasesOnCurves run = checkOnSection(d, p, curves, cases);
    ASSERT_EQ(run.size(), cases.size());
    for (std::size_t j = 0; j < curves.size(); ++j) {
        SectionCurveCheck alone(d, p, curves[j]);
        for (std::size_t k = 0; k < cases.size(); k += 97)
            EXPECT_EQ(run.utilisations(k)[j], alone.at(cases[k].Pu, cases[k].Mu).utilisation)
                << k << " on " << j;
    }
}

// With a profile the moment stays about the design's own axis. Five bars on
// a circle stand one at the compression face and a pair at the far one:
// bent the other way the pair is in compression and the single bar in
// tension, and the fibres find that side's capacity, not the mirrored one.
TEST(CaseDirections, AnOddCountWithAProfileBendsEachWayOnItsOwnSide) {
    DataKolom d = bareCircle(500, 5, 25, Sumbu::Kuat);
    d.idx_profil = 2;
    d.idx_mutu = 1;
    const ProfileValues p = profileFor(d);
    ASSERT_EQ(caseDirection(d, p), CaseDirection::BothSides);
    const FibreSection fibres(d, p, d.h / 50);
    const double Pu = 200, M = 120;
    for (const Basis& b : kBases) {
        SCOPED_TRACE("basis " + std::to_string(static_cast<int>(b.basis)));
        const RunCurve curve = computeCurve(d, p, b.basis);
        SectionCurveCheck check(d, p, curve);
        const DirectedUtilisation plus = check.at(Pu, M), minus = check.at(Pu, -M);
        EXPECT_FALSE(plus.turn || minus.turn);
        EXPECT_EQ(plus.utilisation, utilisation(curve, Pu, M));
        EXPECT_NEAR(plus.utilisation, fibresTurned(fibres, b.rules, Pu, M, 0),
                    3e-3 * plus.utilisation);
        EXPECT_NEAR(minus.utilisation, fibresTurned(fibres, b.rules, Pu, M, kPi),
                    3e-3 * minus.utilisation);
        EXPECT_GT(std::fabs(minus.utilisation / plus.utilisation - 1), 0.02);
    }
}

// A square's grid and an even count on a circle with a profile are mirrored
// across the axis: their cases stay on the stored curve, either sign alike,
// exactly as the plain check gives them.
TEST(CaseDirections, MirroredSectionsKeepTheStoredCurve) {
    DataKolom square = exampleDesign();
    DataKolom bareSquare = square;
    bareSquare.idx_profil = -1;
    DataKolom evenCircle = bareCircle(500, 8, 22, Sumbu::Lemah);
    evenCircle.idx_profil = 3;
    const std::vector<LoadCase> cases = {
        {"A", 1500, 150}, {"B", 1500, -150}, {"C", -200, 80}, {"D", 0, -300}, {"E", 4000, 0}};
    for (const DataKolom& d : {square, bareSquare, evenCircle}) {
        const ProfileValues p = profileFor(d);
        EXPECT_EQ(caseDirection(d, p), CaseDirection::Stored);
        const CurveList curves =
            computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847});
        const CasesOnCurves plain = checkOnCurves(curves, cases);
        const CasesOnCurves onSection = checkOnSection(d, p, curves, cases);
        ASSERT_EQ(onSection.size(), plain.size());
        for (std::size_t k = 0; k < plain.size(); ++k) {
            for (std::size_t j = 0; j < curves.size(); ++j)
                EXPECT_EQ(onSection.utilisations(k)[j], plain.utilisations(k)[j]) << k << " " << j;
        }
        for (const DirectedUtilisation& u : loadOnSection(d, p, curves, 1500, -150))
            EXPECT_FALSE(u.turn);
    }
}

}  // namespace
}  // namespace kolom
