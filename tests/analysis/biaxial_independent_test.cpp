// Every biaxial utilisation of the program against a second analysis built
// from the rules alone (independent_biaxial.h): fibres, its own neutral-axis
// search, its own point rules, reduction factors and ray check.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "analysis/independent_biaxial.h"
#include "analysis/random_designs.h"
#include "model/design_rules.h"

namespace kolom {
namespace {

using independent::FibreSection;
using independent::Rules;
using testing::describe;
using testing::randomDesign;

// The concrete cell side of the comparisons, as a share of h.
constexpr double kCellShare = 1.0 / 50;

DataKolom plainDesign(Bentuk shape, double h) {
    DataKolom d = exampleDesign();
    d.bentuk = shape;
    d.h = h;
    d.nbar = 8;
    d.idx_profil = -1;
    return d;
}

// The mesh holds the block's integrals: its area and the distance of its
// centroid from the centre along n, by hand. Square at 45 degrees: the
// corner triangle of height a has the area a^2 and its centroid 2a/3 below
// the corner (h / sqrt 2 from the centre); along an axis a strip a by h; the
// circle's segments of diameter 400 at depths 100 and 300 (area
// (theta - sin theta cos theta) h^2 / 4, cos theta = (h/2 - a) / (h/2)).
TEST(IndependentBiaxial, TheMeshHoldsTheBlockIntegrals) {
    struct Case {
        Bentuk shape;
        double phiDeg, a, area, centroid;
    };
    const double r2 = std::sqrt(2.0);
    const std::vector<Case> cases = {
        {Bentuk::Persegi, 45, 100, 10000, 200 * r2 - 200.0 / 3},
        {Bentuk::Persegi, -135, 150, 22500, 200 * r2 - 100},
        {Bentuk::Persegi, 0, 150, 60000, 125},
        {Bentuk::Persegi, 90, 400, 160000, 0},
        {Bentuk::Lingkaran, 0, 100, 24567.39, 200 - 58.99596},
        {Bentuk::Lingkaran, 37, 100, 24567.39, 200 - 58.99596},
        {Bentuk::Lingkaran, 121, 300, 101096.31, 200 - 165.73463},
        {Bentuk::Lingkaran, -80, 200, 62831.853, 200 - 115.11736},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.phiDeg) + " a " + std::to_string(k.a));
        const DataKolom d = plainDesign(k.shape, 400);
        const FibreSection s(d, profileFor(d), kCellShare * d.h);
        const double phi = k.phiDeg * std::acos(-1.0) / 180;
        const independent::BlockPart part = s.block(phi, k.a);
        const double area = part.area;
        const double centroid = part.x * std::cos(phi) + part.y * std::sin(phi);
        EXPECT_NEAR(area, k.area, 1e-3 * k.area);
        EXPECT_NEAR(centroid, k.centroid, 1e-3 * 200);
    }
    const DataKolom circle = plainDesign(Bentuk::Lingkaran, 400);
    EXPECT_NEAR(FibreSection(circle, profileFor(circle), 4).meshArea(), 125663.706, 10);
}

// A rectangle cut by a line: the fraction ahead of it, by hand. A 2 x 2
// square at 45 degrees reaches sqrt 2 each way; the half-plane 0.5 ahead of
// its centre leaves the corner triangle of legs sqrt 2 - 0.5 times sqrt 2.
TEST(IndependentBiaxial, FractionOfACutRectangle) {
    const double c = std::sqrt(0.5);
    const double leg = (std::sqrt(2.0) - 0.5) * std::sqrt(2.0);
    struct Case {
        double hx, hy, nx, ny, t, fraction;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0.5, 0.25},    // along x: a quarter of the width ahead
        {1, 1, 0, -1, -0.5, 0.75},  // along -y
        {1, 1, c, c, 0, 0.5},       // through the centre
        {1, 1, c, c, 0.5, leg * leg / 2 / 4},
        {1, 1, c, -c, -0.5, 1 - leg * leg / 2 / 4},
        {2, 0.5, 0.6, 0.8, 0, 0.5},  // any rectangle, through its centre
        {2, 0.5, 0.6, 0.8, 1.6, 0},  // beyond its reach (1.2 + 0.4)
        {2, 0.5, 0.6, 0.8, -1.6, 1},
        {2, 0.5, 0.6, 0.8, 0.6, 0.5 - 0.6 / 2.4},  // on its flat part: density 1 / 2.4
        {2, 0.5, 0.6, 0.8, 1.2, 0.5 * (0.4 / 0.6) * (0.4 / 0.8) / 4},  // the corner (2, 0.5)
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(independent::fractionAhead(k.hx, k.hy, k.nx, k.ny, k.t), k.fraction, 1e-12)
            << k.hx << " " << k.hy << " " << k.nx << " " << k.ny << " " << k.t;
    }
}

struct Load {
    double Pu, Mux, Muy;
};

// Loads from full tension to above the top cut, in every direction, the
// principal ones among them.
std::vector<Load> randomLoads(std::mt19937& rng, const DataKolom& d, const ProfileValues& p,
                              int count) {
    auto uniform = [&rng](double a, double b) {
        return a + (b - a) * static_cast<double>(rng()) / 4294967296.0;
    };
    const double Ag = d.bentuk == Bentuk::Persegi ? d.h * d.h : d.h * d.h * 0.785398;
    const double squash =
        (0.85 * d.fc * Ag + d.nbar * 0.785398 * d.dbar * d.dbar * d.fy + 2 * p.B * p.tf * p.fyp) /
        1000;
    const double moment = 0.85 * d.fc * d.h * d.h * d.h / 8 / 1e6;
    const double pi = std::acos(-1.0);
    std::vector<Load> loads;
    for (int i = 0; i < count; ++i) {
        const double Pu = uniform(-0.15, 0.6) * squash;
        const double M = uniform(0.05, 1.0) * moment;
        // the first four along +Muy, +Mux, -Muy, -Mux exactly
        const std::array<Load, 4> axes{Load{Pu, 0, M}, Load{Pu, M, 0}, Load{Pu, 0, -M},
                                       Load{Pu, -M, 0}};
        const double beta = uniform(-pi, pi);
        loads.push_back(i < 4 ? axes.at(static_cast<std::size_t>(i))
                              : Load{Pu, M * std::sin(beta), M * std::cos(beta)});
    }
    return loads;
}

bool agree(double program, double independent) {
    if (std::isinf(independent) || std::isinf(program)) return program == independent;
    return std::fabs(program - independent) <= 0.003 * independent;
}

// 40 designs x 20 loads on every curve of a run: the standard curve's, the exact
// section's, the code's with ties and, for circles, with a spiral. Every
// fifth design has more load directions than get a curve of their own, so
// its utilisations come from the program's table of directions.
TEST(IndependentBiaxial, EveryUtilisationAgreesWithTheFibreAnalysis) {
    std::mt19937 rng(20261225);
    int compared = 0, beyond = 0;
    double worst = 0;
    for (int k = 0; k < 40; ++k) {
        const DataKolom d = randomDesign(rng, k);
        const ProfileValues p = profileFor(d);
        SCOPED_TRACE(describe(d));
        const FibreSection fibres(d, p, kCellShare * d.h);
        const std::vector<Load> loads = randomLoads(rng, d, p, k % 5 == 0 ? 40 : 20);
        std::vector<BiaxialCase> cases;
        for (std::size_t i = 0; i < loads.size(); ++i)
            cases.push_back({"", loads[i].Pu, loads[i].Mux, loads[i].Muy, i + 1});

        struct Run {
            BasisSettings settings;
            std::vector<CurveBasis> bases;
            std::vector<Rules> rules;
        };
        std::vector<Run> runs = {{{Transverse::Tied},
                                  {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847},
                                  {Rules::Standard, Rules::Exact, Rules::CodeTied}}};
        if (d.bentuk == Bentuk::Lingkaran) {
            runs.push_back({{Transverse::Spiral},
                            {CurveBasis::Standard, CurveBasis::Sni2847},
                            {Rules::Standard, Rules::CodeSpiral}});
        }
        for (const Run& run : runs) {
            const BiaxialCasesOnCurves checked = checkBiaxialOnCurves(
                d, p, computeCurves(d, p, run.bases, run.settings), cases, run.settings);
            ASSERT_EQ(checked.size(), loads.size());
            for (std::size_t i = 0; i < loads.size(); ++i) {
                const Load& l = loads[i];
                for (std::size_t b = 0; b < run.rules.size(); ++b) {
                    const double mine = independent::continuousUtilisation(fibres, run.rules[b],
                                                                           l.Pu, l.Mux, l.Muy);
                    const double theirs = checked.utilisations(i)[b];
                    ++compared;
                    if (std::isfinite(mine))
                        worst = std::max(worst, std::fabs(theirs - mine) / mine);
                    if (std::isfinite(mine) && mine > 1) ++beyond;
                    EXPECT_TRUE(agree(theirs, mine))
                        << "basis " << static_cast<int>(run.rules[b]) << " load " << l.Pu << " "
                        << l.Mux << " " << l.Muy << ": program " << theirs << ", fibres " << mine;
                }
            }
        }
    }
    RecordProperty("worst_relative_difference", std::to_string(worst));
    // The loads reach beyond the surface as well as inside it.
    EXPECT_GT(compared, 40 * 20 * 3);
    EXPECT_GT(beyond, compared / 10);
    EXPECT_LT(beyond, compared * 9 / 10);
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// The outline through a curve's listed points.
const std::vector<OutlinePoint>& listedOutline(const RunCurve& c) {
    return std::visit(
        [](const auto& curve) -> const std::vector<OutlinePoint>& { return curve.outline; },
        c.curve);
}

// A square whose bars are alike about x and y carries one curve about both
// axes: the curve across the stored axis, built in the plane, is the stored
// curve on every basis. The bars of the first layer stand 32.5..57.5 deep and
// the block edge at pure bending about 49 mm, so the concrete each of them
// displaces must act where the stored curve puts it, at the bar.
TEST(IndependentBiaxial, ASquareAlikeBothWaysHasOneCurveAboutBothAxes) {
    DataKolom d = exampleDesign();
    d.h = 400;
    d.d1 = 45;
    d.nbar = 16;
    d.dbar = 25;
    d.fy = 240;
    d.fc = 51;
    d.sumbu = Sumbu::Lemah;
    d.idx_profil = -1;
    const ProfileValues p = profileFor(d);
    const double pi = std::acos(-1.0);
    const FibreSection fibres(d, p, kCellShare * d.h);
    for (const auto& [basis, rules] : {std::pair{CurveBasis::Exact, Rules::Exact},
                                       std::pair{CurveBasis::Sni2847, Rules::CodeTied}}) {
        const BiaxialDesign b = prepareBiaxial(d, p, basis);
        const std::vector<OutlinePoint>& stored = listedOutline(b.stored);
        for (const double beta : {pi / 2, -pi / 2}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(basis)) + " " + std::to_string(beta));
            const RunCurve across = runCurveInDirection(b, beta);
            const std::vector<OutlinePoint>& turned = listedOutline(across);
            ASSERT_EQ(turned.size(), stored.size());
            for (std::size_t k = 0; k < stored.size(); ++k) {
                EXPECT_NEAR(turned[k].M, stored[k].M, 1e-7 * stored[1].P) << k;
                EXPECT_NEAR(turned[k].P, stored[k].P, 1e-7 * stored[1].P) << k;
            }
            // and the fibres find the same: a load on the stored outline's
            // pure-bending corner is used to 1 in both directions
            const OutlinePoint& pure = stored[stored.size() - 3];
            ASSERT_EQ(pure.P, 0);
            EXPECT_NEAR(independent::utilisation(fibres, rules, 0, pure.M * std::sin(beta),
                                                 pure.M * std::cos(beta)),
                        1, 2e-4);
        }
    }
}

}  // namespace
}  // namespace kolom
