#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/biaxial_curve.h"
#include "analysis/design_search.h"
#include "analysis/design_sizes.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

// The example's 500 mm square (d1 = 60, fc 30, fy 400, strong axis) with the
// bars the search may choose and no profile, so that the section is alike
// in x and y.
DesignSearchOptions plainSquareOptions() {
    DesignSearchOptions o;
    o.bars = {16, 19, 22, 25};
    o.profiles = {kNoProfile};
    return o;
}

// Every case on every curve of the search, by the run's own biaxial check:
// the largest utilisation, and each curve's largest in perCurve.
double runCheck(const DataKolom& d, const std::vector<BiaxialLoad>& loads,
                const std::vector<CurveBasis>& bases, std::vector<double>* perCurve = nullptr,
                const BasisSettings& settings = {}) {
    std::vector<BiaxialCase> cases;
    for (const BiaxialLoad& l : loads) cases.push_back({"", l.Pu, l.Mux, l.Muy, cases.size() + 1});
    const CurveList curves = computeCurves(d, profileFor(d), bases, settings);
    const BiaxialCasesOnCurves checked =
        checkBiaxialOnCurves(d, profileFor(d), curves, cases, settings);
    for (std::size_t j = 0; perCurve && j < bases.size(); ++j) {
        double w = 0;
        for (std::size_t k = 0; k < checked.size(); ++k)
            w = std::max(w, checked.utilisations(k)[j]);
        perCurve->push_back(w);
    }
    return checked.worst(checked.governing());
}

TEST(BiaxialDesignSearch, ACornerColumnNeedsMoreSteelThanItsLargerMomentAlone) {
    // Pu 1500 kN with 250 kN-m about each axis: the resultant is 250 sqrt 2 =
    // 353.6 kN-m at 45 degrees, and a square is no stronger across its
    // diagonal than along an axis, so the design that carries 250 kN-m about
    // one axis alone cannot carry the pair.
    const DataKolom base = exampleDesign();
    const DesignSearchOptions o = plainSquareOptions();
    const DesignSearchResult uniaxial = searchDesigns(base, {{"K", 1500, 250}}, o);
    ASSERT_FALSE(uniaxial.valid.empty());
    const Candidate& weak = uniaxial.valid.front();

    const DataKolom weakDesign = applyCandidate(base, weak);
    const std::vector<CurveBasis> bases = orderedBases(o.curves);
    EXPECT_GT(runCheck(weakDesign, {{1500, 250, 250}}, bases), 1);

    // Every quadrant of the corner: the square's mirror symmetry gives each
    // the same design and the same utilisation.
    std::optional<Candidate> first;
    for (const auto& [mx, my] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        SCOPED_TRACE(::testing::Message() << mx << " " << my);
        const std::vector<BiaxialLoad> corner = {{1500, mx * 250.0, my * 250.0}};
        const DesignSearchResult r = searchDesigns(base, corner, o);
        ASSERT_FALSE(r.valid.empty());
        const Candidate& best = r.valid.front();
        EXPECT_TRUE(rankedBefore(weak, best));
        EXPECT_GT(best.steelArea(), weak.steelArea());
        EXPECT_LE(best.utilisation, 1);
        // the search's figure is the run's own check on the chosen design
        EXPECT_EQ(best.utilisation, runCheck(applyCandidate(base, best), corner, bases));
        if (!first) {
            first = best;
            continue;
        }
        EXPECT_EQ(best.nbar, first->nbar);
        EXPECT_EQ(best.dbar, first->dbar);
        EXPECT_NEAR(best.utilisation, first->utilisation, 1e-9);
    }
}

// Random loads of many directions around a circle and a square with a
// profile: fewer directions than the run gives their own curves, and more,
// which it reads from its table.
struct BiaxialSet {
    const char* name;
    DataKolom base;
    int cases;
    bool code;  // the design code's curve too (a circle with a spiral)
};

class BiaxialSets : public ::testing::TestWithParam<BiaxialSet> {};

std::vector<BiaxialLoad> randomLoads(int n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> P(-500, 4000), M(-300, 300);
    std::vector<BiaxialLoad> loads;
    for (int k = 0; k < n; ++k) loads.push_back({P(random), M(random), M(random)});
    return loads;
}

TEST_P(BiaxialSets, TheVerdictIsTheRunsCheckOnTheChosenDesign) {
    const BiaxialSet& set = GetParam();
    DesignSearchOptions o;
    o.bars = {19, 25, 32};
    o.profiles = {kNoProfile, 3};  // none and WH 250
    if (set.code) {
        o.curves.push_back(CurveBasis::Sni2847);
        const bool circle = set.base.bentuk == Bentuk::Lingkaran;
        o.basis.transverse = circle ? Transverse::Spiral : Transverse::Tied;
        o.detailing.transverse = o.basis.transverse;
    }
    const std::vector<BiaxialLoad> loads = randomLoads(set.cases, 7);
    const DesignSearchResult r = searchDesigns(set.base, loads, o);
    ASSERT_FALSE(r.valid.empty());
    const std::vector<CurveBasis> bases = orderedBases(o.curves);
    for (const std::size_t k : {std::size_t{0}, r.valid.size() - 1}) {
        const Candidate& c = r.valid[k];
        std::vector<double> perCurve;
        EXPECT_EQ(c.utilisation,
                  runCheck(applyCandidate(set.base, c), loads, bases, &perCurve, o.basis));
        ASSERT_EQ(c.onCurves.size(), perCurve.size());
        for (std::size_t j = 0; j < perCurve.size(); ++j)
            EXPECT_EQ(c.onCurves[j].utilisation, perCurve[j]);
    }
    // On one thread the same ranking and the same figures.
    DesignSearchOptions one = o;
    one.parallel = false;
    const DesignSearchResult again = searchDesigns(set.base, loads, one);
    ASSERT_EQ(again.valid.size(), r.valid.size());
    EXPECT_EQ(again.failures, r.failures);
    for (std::size_t k = 0; k < r.valid.size(); ++k) {
        EXPECT_EQ(again.valid[k].nbar, r.valid[k].nbar);
        EXPECT_EQ(again.valid[k].dbar, r.valid[k].dbar);
        EXPECT_EQ(again.valid[k].idx_profil, r.valid[k].idx_profil);
        EXPECT_EQ(again.valid[k].utilisation, r.valid[k].utilisation);
        EXPECT_EQ(again.valid[k].governingCase, r.valid[k].governingCase);
    }
    // The candidate with the next smaller bar count of the best's diameter
    // and profile fails the run's check: it is no valid design.
    const Candidate& best = r.valid.front();
    Candidate fewer = best;
    fewer.nbar -= set.base.bentuk == Bentuk::Persegi ? 4 : 1;
    const DataKolom smaller = applyCandidate(set.base, fewer);
    ASSERT_FALSE(detailingFailure(smaller, o.detailing));
    EXPECT_GT(runCheck(smaller, loads, bases, nullptr, o.basis), 1);
}

DataKolom circleWithProfile() {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    d.d1 = 60;
    return d;
}

INSTANTIATE_TEST_SUITE_P(BiaxialDesignSearch, BiaxialSets,
                         ::testing::Values(BiaxialSet{"square20", exampleDesign(), 20, false},
                                           BiaxialSet{"circle20", circleWithProfile(), 20, false},
                                           BiaxialSet{"square40", exampleDesign(), 40, false},
                                           BiaxialSet{"circle20code", circleWithProfile(), 20,
                                                      true},
                                           BiaxialSet{"square40code", exampleDesign(), 40, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BiaxialDesignSearch, NothingCarriesTheCasesGivesTheClosestCheckedInFull) {
    // 9000 kN with 900 kN-m about each axis is beyond every candidate of a
    // 500 mm column; each candidate is given up at the heavy case, and the
    // closest is then checked on every case and curve.
    const std::vector<BiaxialLoad> loads = {{100, 10, 0}, {9000, 900, 900}, {2000, -50, 400}};
    DesignSearchOptions o = plainSquareOptions();
    const DesignSearchResult r = searchDesigns(exampleDesign(), loads, o);
    EXPECT_TRUE(r.valid.empty());
    ASSERT_TRUE(r.closest);
    EXPECT_EQ(r.closest->failure, CandidateFailure::LoadCase);
    EXPECT_TRUE(r.closest->checkedInFull);
    EXPECT_EQ(r.closest->governingCase, 1u);
    EXPECT_EQ(r.closest->utilisation,
              runCheck(applyCandidate(exampleDesign(), *r.closest), loads, orderedBases(o.curves)));
    EXPECT_EQ(r.closest->onCurves.size(), 2u);
    // the closest is the strongest: the most steel within the bar ratio
    o.parallel = false;
    const DesignSearchResult again = searchDesigns(exampleDesign(), loads, o);
    ASSERT_TRUE(again.closest);
    EXPECT_EQ(again.closest->nbar, r.closest->nbar);
    EXPECT_EQ(again.closest->dbar, r.closest->dbar);
    EXPECT_EQ(again.closest->utilisation, r.closest->utilisation);
    EXPECT_EQ(again.failures, r.failures);
}

TEST(BiaxialDesignSearch, AlongTheStoredAxisItIsTheUniaxialSearch) {
    // A four-field case with its moment about the stored axis is the
    // three-field case: the same ranking and the same utilisations.
    DataKolom base = exampleDesign();
    DesignSearchOptions o;
    o.bars = {19, 25};
    for (const Sumbu axis : {Sumbu::Kuat, Sumbu::Lemah}) {
        base.sumbu = axis;
        const bool strong = axis == Sumbu::Kuat;
        const std::vector<LoadCase> uniaxial = {{"A", 3000, 300}, {"B", 800, 350}};
        std::vector<BiaxialLoad> biaxial;
        for (const LoadCase& c : uniaxial)
            biaxial.push_back({c.Pu, strong ? c.Mu : 0, strong ? 0 : c.Mu});
        const DesignSearchResult a = searchDesigns(base, uniaxial, o);
        const DesignSearchResult b = searchDesigns(base, biaxial, o);
        ASSERT_EQ(a.valid.size(), b.valid.size());
        ASSERT_FALSE(a.valid.empty());
        EXPECT_EQ(a.failures, b.failures);
        for (std::size_t k = 0; k < a.valid.size(); ++k) {
            EXPECT_EQ(a.valid[k].nbar, b.valid[k].nbar);
            EXPECT_EQ(a.valid[k].dbar, b.valid[k].dbar);
            EXPECT_EQ(a.valid[k].idx_profil, b.valid[k].idx_profil);
            EXPECT_EQ(a.valid[k].utilisation, b.valid[k].utilisation);
            EXPECT_EQ(a.valid[k].governingCase, b.valid[k].governingCase);
        }
    }
}

TEST(BiaxialDesignSearch, TheSmallestSizeThatCarriesTheCorner) {
    // A size that carries the pair is found, and the size below it has no
    // design that does.
    const std::vector<BiaxialLoad> corner = {{2500, 300, 300}};
    const DesignSearchOptions o = plainSquareOptions();
    const SizeSearchResult r = searchSizes(exampleDesign(), corner, o, columnSizes(400, 800, 50));
    ASSERT_TRUE(r.found);
    ASSERT_GT(r.h, 400);
    DataKolom below = exampleDesign();
    below.h = r.h - 50;
    EXPECT_TRUE(searchDesigns(below, corner, o).valid.empty());
    DataKolom chosen = exampleDesign();
    chosen.h = r.h;
    EXPECT_EQ(searchDesigns(chosen, corner, o).valid.size(), r.result.valid.size());
}

}  // namespace
}  // namespace kolom
