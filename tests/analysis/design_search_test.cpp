#include "analysis/design_search.h"

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "analysis/design_basis.h"
#include "analysis/detailing_rules.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "model/section_model.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

DataKolom squareBase() {
    DataKolom d = exampleDesign();  // 500 mm, d1 = 60, fy 400, fc 30, BJ 37, strong axis
    return d;
}

DataKolom circleBase() {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    d.d1 = 60;
    d.sumbu = Sumbu::Lemah;
    return d;
}

const std::vector<LoadCase> kSquareLoads = {
    {"K1", 3000, 300}, {"K2", 1500, 450}, {"K3", 500, 350}, {"tarik", -800, 60}};
const std::vector<LoadCase> kCircleLoads = {{"G1", 5200, 250}, {"G2", 2500, 520}, {"G3", 0, 330}};

// The detailing rules the search keeps, written out here on their own under
// the default assumptions (cover 40 mm to the tie the bars ask, aggregate 20
// mm, ties), and every case at most 1 against both the standard design curve and the
// exact section's. Only the profile-to-bar gap's geometry is taken from
// detailing_rules.h (its own tests work it out by hand).
bool carriesEverything(const DataKolom& d, const std::vector<LoadCase>& cases) {
    // cover to the tie: 40 + 10 + dbar / 2, a D13 tie round bars above D32; h at least 5 d1
    const double tie = d.dbar > 32 ? 13 : 10;
    if (d.d1 < 40 + tie + d.dbar / 2 || d.h < 5 * d.d1) return false;
    if (d.nbar < 4) return false;  // a tied column
    const double pi = 3.14159265358979;
    double clear = 0;
    double Ag = 0;
    if (d.bentuk == Bentuk::Persegi) {
        if (std::fmod(d.nbar, 4) != 0) return false;
        clear = (d.h - 2 * d.d1) / (d.nbar / 4) - d.dbar;
        Ag = d.h * d.h;
    } else {
        clear = 2 * (d.h / 2 - d.d1) * std::sin(pi / d.nbar) - d.dbar;
        Ag = pi / 4 * d.h * d.h;
    }
    // clear spacing: 1.5 dbar, 40 mm and 4/3 of the 20 mm aggregate
    if (clear < std::max({1.5 * d.dbar, 40.0, 4.0 / 3.0 * 20})) return false;
    const double ratio = d.nbar * pi / 4 * d.dbar * d.dbar / Ag;
    if (ratio < 0.01 - 1e-12 || ratio > 0.08 + 1e-12) return false;
    if (d.idx_profil >= 0) {
        const double H = kTabelProfil[static_cast<std::size_t>(d.idx_profil)].H;
        const double p = d.bentuk == Bentuk::Persegi ? H : H * std::sqrt(2.0);
        // a steel core of at least 1 % of Ag (the bars' 0.4 % is within their 1 %)
        if (profileStrips(d, profileFor(d)).Aprop < 0.01 * Ag) return false;
        if ((d.h - p) / 2 < d.d1 + d.dbar) return false;
        if (profileBarGap(d, profileFor(d)) < std::max(1.5 * d.dbar, 38.0)) return false;
    }
    const HasilKurva r = Hitung(d, profileFor(d));
    const HasilKurva exact = Hitung(d, profileFor(d), kExactBasis);
    return std::all_of(cases.begin(), cases.end(), [&](const LoadCase& c) {
        return utilisation(r, c.Pu, c.Mu) <= 1 && utilisation(exact, c.Pu, c.Mu) <= 1;
    });
}

struct LoadSet {
    const char* name;
    DataKolom base;
    std::vector<LoadCase> cases;
};

void PrintTo(const LoadSet& s, std::ostream* os) { *os << s.name; }

class BothLoadSets : public ::testing::TestWithParam<LoadSet> {};

TEST_P(BothLoadSets, BestCarriesEveryCaseAndTheNextSmallerCountDoesNot) {
    const LoadSet& set = GetParam();
    const DesignSearchResult r = searchDesigns(set.base, set.cases, {});
    ASSERT_FALSE(r.valid.empty());
    const Candidate& best = r.valid.front();
    const DataKolom applied = applyCandidate(set.base, best);
    EXPECT_TRUE(carriesEverything(applied, set.cases));
    // the governing case is the largest utilisation on either curve, and at most 1
    const HasilKurva curve = Hitung(applied, profileFor(applied));
    const HasilKurva exact = Hitung(applied, profileFor(applied), kExactBasis);
    double largest = 0;
    std::size_t largestCase = 0;
    CurveBasis largestCurve = CurveBasis::Standard;
    for (std::size_t k = 0; k < set.cases.size(); ++k) {
        const LoadCase& c = set.cases[k];
        for (const auto& [basis, u] :
             {std::pair{CurveBasis::Standard, utilisation(curve, c.Pu, c.Mu)},
              std::pair{CurveBasis::Exact, utilisation(exact, c.Pu, c.Mu)}}) {
            if (u > largest) {
                largest = u;
                largestCase = k;
                largestCurve = basis;
            }
        }
    }
    EXPECT_DOUBLE_EQ(best.utilisation, largest);
    EXPECT_EQ(best.governingCase, largestCase);
    EXPECT_EQ(best.governingCurve, largestCurve);
    EXPECT_LE(best.utilisation, 1);

    DataKolom smaller = applied;
    smaller.nbar -= set.base.bentuk == Bentuk::Persegi ? 4 : 1;
    EXPECT_FALSE(carriesEverything(smaller, set.cases));

    // no candidate with less steel carries everything
    const std::vector<int> profiles = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const int profile : profiles) {
        for (const double dbar : kDefaultBarDiameters) {
            for (const double nbar : candidateBarCounts(set.base, dbar, 4)) {
                Candidate c;
                c.dbar = dbar;
                c.nbar = nbar;
                c.idx_profil = profile;
                DataKolom d = applyCandidate(set.base, c);
                c.As_tot = nbar * 0.25 * 3.14159265358979 * (dbar * dbar);
                c.Aprop = profileStrips(d, profileFor(d)).Aprop;
                if (c.steelArea() < best.steelArea()) {
                    EXPECT_FALSE(carriesEverything(d, set.cases))
                        << nbar << " D" << dbar << " profile " << profile;
                }
            }
        }
    }
    // ranked and all different
    for (std::size_t k = 1; k < r.valid.size(); ++k)
        EXPECT_TRUE(rankedBefore(r.valid[k - 1], r.valid[k]));
    std::size_t failed = 0;
    for (const std::size_t n : r.failures) failed += n;
    EXPECT_EQ(failed + r.valid.size(), r.candidateCount);
    EXPECT_GT(r.failures[static_cast<std::size_t>(CandidateFailure::LoadCase)], 0u);
}

INSTANTIATE_TEST_SUITE_P(DesignSearch, BothLoadSets,
                         ::testing::Values(LoadSet{"square", squareBase(), kSquareLoads},
                                           LoadSet{"circle", circleBase(), kCircleLoads}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DesignSearch, RankingDoesNotDependOnThreads) {
    for (const LoadSet& set : {LoadSet{"square", squareBase(), kSquareLoads},
                               LoadSet{"circle", circleBase(), kCircleLoads}}) {
        DesignSearchOptions one;
        one.parallel = false;
        DesignSearchOptions many;
        many.parallel = true;
        const DesignSearchResult a = searchDesigns(set.base, set.cases, one);
        for (const std::size_t threads : {1, 2, 3, 16}) {
            SCOPED_TRACE(threads);
            const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
            const DesignSearchResult b = searchDesigns(set.base, set.cases, many);
            ASSERT_EQ(a.valid.size(), b.valid.size());
            EXPECT_EQ(a.failures, b.failures);
            for (std::size_t k = 0; k < a.valid.size(); ++k) {
                EXPECT_EQ(a.valid[k].dbar, b.valid[k].dbar);
                EXPECT_EQ(a.valid[k].nbar, b.valid[k].nbar);
                EXPECT_EQ(a.valid[k].idx_profil, b.valid[k].idx_profil);
                EXPECT_EQ(a.valid[k].utilisation, b.valid[k].utilisation);
                EXPECT_EQ(a.valid[k].governingCase, b.valid[k].governingCase);
            }
        }
    }
}

TEST(DesignSearch, NothingCarriesTheLoadsGivesTheClosestAndTheReasons) {
    const std::vector<LoadCase> huge = {{"besar", 20000, 2000}, {"kecil", 100, 10}};
    const DesignSearchResult r = searchDesigns(squareBase(), huge, {});
    EXPECT_TRUE(r.valid.empty());
    ASSERT_TRUE(r.closest);
    EXPECT_EQ(r.closest->failure, CandidateFailure::LoadCase);
    EXPECT_EQ(r.closest->governingCase, 0u);
    EXPECT_GT(r.closest->utilisation, 1);
    // nothing that met the rules came closer
    DesignSearchOptions o;
    o.parallel = false;
    const DesignSearchResult again = searchDesigns(squareBase(), huge, o);
    EXPECT_EQ(again.closest->utilisation, r.closest->utilisation);
    std::size_t failed = 0;
    for (const std::size_t n : r.failures) failed += n;
    EXPECT_EQ(failed, r.candidateCount);
    EXPECT_GT(r.failures[static_cast<std::size_t>(CandidateFailure::Spacing)], 0u);

    // A column too small for any bar: every candidate breaks a rule, and the
    // closest is still the one of lowest utilisation.
    DataKolom tiny = squareBase();
    tiny.h = 150;
    tiny.d1 = 40;
    DesignSearchOptions noProfile;
    noProfile.profiles = {kNoProfile};
    const DesignSearchResult none = searchDesigns(tiny, {{"K", 100, 5}}, noProfile);
    EXPECT_TRUE(none.valid.empty());
    ASSERT_TRUE(none.closest);
    EXPECT_TRUE(none.closest->computed);
    EXPECT_NE(none.closest->failure, CandidateFailure::LoadCase);
}

TEST(DesignSearch, DetailingRules) {
    struct Case {
        const char* what;
        Bentuk bentuk;
        double h, d1, nbar, dbar;
        int profile;
        std::optional<CandidateFailure> expected;
    };
    const Case cases[] = {
        {"valid square", Bentuk::Persegi, 500, 60, 12, 19, -1, std::nullopt},
        // 60 < 45 / 2 + 20 = 42.5 is false; 40 < 42.5 is true
        {"cover", Bentuk::Persegi, 500, 40, 12, 45, -1, CandidateFailure::Cover},
        {"cover exactly", Bentuk::Persegi, 500, 42.5, 8, 45, -1, std::nullopt},
        {"size", Bentuk::Persegi, 290, 60, 8, 19, -1, CandidateFailure::ColumnSize},
        {"count", Bentuk::Persegi, 500, 60, 10, 19, -1, CandidateFailure::BarCount},
        // (500 - 120) / 7 - 19 = 35.3 < 40
        {"spacing square", Bentuk::Persegi, 500, 60, 28, 19, -1, CandidateFailure::Spacing},
        // (500 - 120) / 6 - 19 = 44.3
        {"spacing square ok", Bentuk::Persegi, 500, 60, 24, 19, -1, std::nullopt},
        // 36 x 1.5 = 54 > 40: (500 - 120) / 5 - 36 = 40 < 54
        {"spacing 1.5 dbar", Bentuk::Persegi, 500, 60, 20, 36, -1, CandidateFailure::Spacing},
        // 2 x 240 sin(pi / 24) - 19 = 43.65; with 26 bars 38.9
        {"spacing circle ok", Bentuk::Lingkaran, 600, 60, 24, 19, -1, std::nullopt},
        {"spacing circle", Bentuk::Lingkaran, 600, 60, 26, 19, -1, CandidateFailure::Spacing},
        {"circle needs no multiple of 4", Bentuk::Lingkaran, 600, 60, 13, 19, -1, std::nullopt},
        // 4 D13 = 530.9 mm2 = 0.21 % of 250000
        {"ratio low", Bentuk::Persegi, 500, 60, 4, 13, -1, CandidateFailure::RatioTooLow},
        // 8 D36 = 8143 mm2 = 9.05 % of 90000; clear (300 - 120) / 2 - 36 = 54, just enough
        {"ratio high", Bentuk::Persegi, 300, 60, 8, 36, -1, CandidateFailure::RatioTooHigh},
        // (500 - 400) / 2 = 50 < 60 + 19
        {"profile", Bentuk::Persegi, 500, 60, 12, 19, 8, CandidateFailure::ProfileSize},
        {"profile fits", Bentuk::Persegi, 500, 60, 12, 19, 6, std::nullopt},
        // (600 - 300 sqrt 2) / 2 = 87.9 >= 79 but WH 350 gives 52.5
        {"profile circle", Bentuk::Lingkaran, 600, 60, 12, 19, 7, CandidateFailure::ProfileSize},
    };
    for (const Case& c : cases) {
        DataKolom d = squareBase();
        d.bentuk = c.bentuk;
        d.h = c.h;
        d.d1 = c.d1;
        d.nbar = c.nbar;
        d.dbar = c.dbar;
        d.idx_profil = c.profile;
        EXPECT_EQ(detailingFailure(d), c.expected) << c.what;
    }
}

TEST(DesignSearch, CandidateBarCounts) {
    // square 500: 8 % of 250000 mm2 = 20000 mm2; a D36 has 1017.9 mm2, so 19 bars
    const std::vector<double> square = candidateBarCounts(squareBase(), 36);
    EXPECT_EQ(square, (std::vector<double>{4, 8, 12, 16}));
    const std::vector<double> circle = candidateBarCounts(circleBase(), 36);
    ASSERT_FALSE(circle.empty());
    EXPECT_EQ(circle.front(), 6);
    // 8 % of 282743 mm2 = 22619 mm2: 22 bars of D36
    EXPECT_EQ(circle.back(), 22);
    EXPECT_EQ(circle.size(), 17u);
    // a column too small for the ratio still tries the smallest count
    DataKolom tiny = squareBase();
    tiny.h = 100;
    EXPECT_EQ(candidateBarCounts(tiny, 36), (std::vector<double>{4}));
}

TEST(DesignSearch, OptionsNarrowTheSearch) {
    DesignSearchOptions o;
    o.bars = {19, 16, 19};  // duplicates are tried once
    o.profiles = {kNoProfile, 6};
    o.curves = {CurveBasis::Standard};
    const DesignSearchResult r = searchDesigns(squareBase(), kSquareLoads, o);
    EXPECT_EQ(r.candidateCount, 2 * (candidateBarCounts(squareBase(), 16).size() +
                                     candidateBarCounts(squareBase(), 19).size()));
    for (const Candidate& c : r.valid) {
        EXPECT_TRUE(c.dbar == 16 || c.dbar == 19);
        EXPECT_TRUE(c.idx_profil == kNoProfile || c.idx_profil == 6);
    }
    // a further curve only adds a condition, so it never finds a lighter design
    o.curves = {CurveBasis::Standard, CurveBasis::Exact};
    const DesignSearchResult exact = searchDesigns(squareBase(), kSquareLoads, o);
    ASSERT_FALSE(exact.valid.empty());
    EXPECT_GE(exact.valid.front().steelArea(), r.valid.front().steelArea());
    EXPECT_LE(exact.valid.size(), r.valid.size());
}

// With the code's curve in the list every valid candidate carries every case
// on each of the three curves, each curve's governing case is its own
// largest utilisation, and the candidate's is the largest of the three; a
// further curve only adds a condition, so the best design is never lighter.
TEST(DesignSearch, TheCodesCurveIsSearchedLikeEveryOther) {
    DesignSearchOptions o;
    o.profiles = {kNoProfile, 4};
    const DesignSearchResult two = searchDesigns(squareBase(), kSquareLoads, o);
    o.curves = {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847};
    const DesignSearchResult three = searchDesigns(squareBase(), kSquareLoads, o);
    ASSERT_FALSE(two.valid.empty());
    ASSERT_FALSE(three.valid.empty());
    EXPECT_GE(three.valid.front().steelArea(), two.valid.front().steelArea());
    for (const Candidate& c : three.valid) {
        const DataKolom d = applyCandidate(squareBase(), c);
        const CurveList curves = computeCurves(d, profileFor(d), o.curves);
        ASSERT_EQ(c.onCurves.size(), 3u);
        double worst = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_EQ(c.onCurves[j].basis, o.curves[j]);
            double largest = 0;
            std::size_t at = 0;
            for (std::size_t k = 0; k < kSquareLoads.size(); ++k) {
                const double u = utilisation(curves[j], kSquareLoads[k].Pu, kSquareLoads[k].Mu);
                if (u > largest) {
                    largest = u;
                    at = k;
                }
            }
            EXPECT_LE(largest, 1);
            EXPECT_EQ(c.onCurves[j].utilisation, largest);
            EXPECT_EQ(c.onCurves[j].governingCase, at);
            worst = std::max(worst, largest);
        }
        EXPECT_EQ(c.utilisation, worst);
    }
    // a candidate valid on two curves and not on the code's fails under the loads
    for (const Candidate& c : two.valid) {
        const bool stillValid =
            std::any_of(three.valid.begin(), three.valid.end(), [&](const Candidate& t) {
                return t.nbar == c.nbar && t.dbar == c.dbar && t.idx_profil == c.idx_profil;
            });
        if (stillValid) continue;
        const DataKolom d = applyCandidate(squareBase(), c);
        const CurveList code = computeCurves(d, profileFor(d), {CurveBasis::Sni2847});
        EXPECT_TRUE(std::any_of(
            kSquareLoads.begin(), kSquareLoads.end(),
            [&](const LoadCase& k) { return !(utilisation(code[0], k.Pu, k.Mu) <= 1); }))
            << c.nbar << " D" << c.dbar;
    }
}

TEST(DesignSearch, ProfileNames) {
    EXPECT_EQ(profileIndexByName("WH 200"), 4);
    EXPECT_EQ(profileIndexByName(" wh428 "), 10);
    EXPECT_EQ(profileIndexByName("none"), kNoProfile);
    EXPECT_EQ(profileIndexByName("NONE"), kNoProfile);
    EXPECT_EQ(profileIndexByName("WH 201"), std::nullopt);
    EXPECT_EQ(profileIndexByName(""), std::nullopt);
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// Under the detailing rules of SNI 2847:2019 and SNI 1729:2020 (cover 40 mm
// to a D10 tie, aggregate 20 mm, ties, unless a case says otherwise).
TEST(DesignSearch, DetailingRulesOfTheCodes) {
    DetailingSettings ties;
    DetailingSettings spiral;
    spiral.transverse = Transverse::Spiral;
    DetailingSettings frame;
    frame.srpmk = true;
    DetailingSettings coarse;
    coarse.agregat = 36;
    struct Case {
        const char* what;
        Bentuk bentuk;
        double h, d1, nbar, dbar;
        int profile;
        DetailingSettings settings;
        std::optional<CandidateFailure> expected;
    };
    const Case cases[] = {
        {"valid square", Bentuk::Persegi, 500, 60, 12, 19, -1, ties, std::nullopt},
        // 40 + 13 + 45 / 2 = 75.5: bars above D32 ask a D13 tie (25.7.2.2)
        {"tie", Bentuk::Persegi, 500, 75.4, 8, 45, -1, ties, CandidateFailure::CoverToTie},
        {"tie exactly", Bentuk::Persegi, 500, 75.5, 8, 45, -1, ties, std::nullopt},
        // the standard basis's 25 / 2 + 20 = 32.5 leaves no room for the tie: 62.5 needed
        {"no room for the tie", Bentuk::Persegi, 500, 60, 12, 25, -1, ties,
         CandidateFailure::CoverToTie},
        // 4 D36 on Ø600: 1.44 %, chord 2 x 229 sin 45° - 36 = 288; a D13 tie: 40 + 13 + 18 = 71
        {"tied circle of 4", Bentuk::Lingkaran, 600, 71, 4, 36, -1, ties, std::nullopt},
        {"spiral circle of 4", Bentuk::Lingkaran, 600, 70, 4, 36, -1, spiral,
         CandidateFailure::BarCountMin},
        {"spiral circle of 6", Bentuk::Lingkaran, 600, 70, 6, 36, -1, spiral, std::nullopt},
        // (320.7 - 120) / 3 - 19 = 47.9 < 4/3 x 36 = 48
        {"coarse aggregate", Bentuk::Persegi, 320.7, 60, 12, 19, -1, coarse,
         CandidateFailure::Spacing},
        {"fine aggregate", Bentuk::Persegi, 320.7, 60, 12, 19, -1, ties, std::nullopt},
        // 8 D36 on Ø400 = 8143 / 125664 = 6.48 %: within 8 %, above a frame's 6 %
        {"ordinary frame", Bentuk::Lingkaran, 400, 71, 8, 36, -1, ties, std::nullopt},
        {"special frame", Bentuk::Lingkaran, 400, 71, 8, 36, -1, frame,
         CandidateFailure::RatioTooHigh},
        // WH 100 = 2104 mm2 = 0.99 % of 460^2
        {"steel core", Bentuk::Persegi, 460, 60, 12, 19, 0, ties, CandidateFailure::SteelCore},
        // (500 - 400) / 2 = 50 < 60 + 19: the standard basis's own profile check
        {"profile size", Bentuk::Persegi, 500, 60, 12, 19, 8, ties, CandidateFailure::ProfileSize},
        // WH 300 in 500: 100 - 60 - 9.5 = 30.5 < 38; in 520: 40.5
        {"profile gap", Bentuk::Persegi, 500, 60, 12, 19, 6, ties, CandidateFailure::ProfileGap},
        {"profile fits", Bentuk::Persegi, 520, 60, 12, 19, 6, ties, std::nullopt},
    };
    for (const Case& c : cases) {
        DataKolom d = squareBase();
        d.bentuk = c.bentuk;
        d.h = c.h;
        d.d1 = c.d1;
        d.nbar = c.nbar;
        d.dbar = c.dbar;
        d.idx_profil = c.profile;
        EXPECT_EQ(detailingFailure(d, c.settings), c.expected) << c.what;
    }
    // the standard basis's rules accept the two designs the codes turn down
    DataKolom d = squareBase();
    d.dbar = 25;
    EXPECT_EQ(detailingFailure(d), std::nullopt);
    EXPECT_EQ(detailingFailure(squareBase()), std::nullopt);  // WH 300, gap 30.5
}

// A profile without a grade would count as steel of no strength: the search
// then tries bare columns only and says so; with a grade it tries profiles.
TEST(DesignSearch, AProfileIsNeverProposedWithoutAGrade) {
    DataKolom gradeless = squareBase();  // WH 300 as stored, grade "nothing chosen"
    gradeless.idx_mutu = -1;
    DesignSearchOptions o;
    o.bars = {19, 22};
    std::size_t bare = 0;
    for (const double dbar : o.bars) bare += candidateBarCounts(gradeless, dbar, 4).size();
    const DesignSearchResult none = searchDesigns(gradeless, kSquareLoads, o);
    EXPECT_TRUE(none.profilesWithoutGrade);
    EXPECT_EQ(none.candidateCount, bare);
    ASSERT_FALSE(none.valid.empty());
    for (const Candidate& c : none.valid) EXPECT_EQ(c.idx_profil, kNoProfile);
    // the rule table says why such a candidate could not stand, code or none
    EXPECT_EQ(detailingFailure(gradeless, DetailingSettings{}), CandidateFailure::ProfileGrade);
    EXPECT_EQ(detailingFailure(gradeless, DetailingSettings{}, true),
              CandidateFailure::ProfileGrade);

    // --grade "BJ 37" gives the base its grade: every profile is tried
    DataKolom graded = gradeless;
    graded.idx_mutu = *gradeIndexByName("BJ 37");
    const DesignSearchResult all = searchDesigns(graded, kSquareLoads, o);
    EXPECT_FALSE(all.profilesWithoutGrade);
    EXPECT_EQ(all.candidateCount, bare * 12);
    EXPECT_TRUE(std::any_of(all.valid.begin(), all.valid.end(),
                            [](const Candidate& c) { return c.idx_profil != kNoProfile; }));
    // bare columns alone ask for no grade
    o.profiles = {kNoProfile};
    EXPECT_FALSE(searchDesigns(gradeless, kSquareLoads, o).profilesWithoutGrade);

    const struct {
        const char* name;
        std::optional<int> index;
    } names[] = {{"BJ 34", 0},       {" bj37 ", 1},
                 {"BJ\t41", 2},      {"BJ 50", std::nullopt},
                 {"", std::nullopt}, {"WH 300", std::nullopt}};
    for (const auto& n : names) EXPECT_EQ(gradeIndexByName(n.name), n.index) << n.name;
}

// The code limits are kept when the search has a code's curve, and only then;
// the rules of the detailing table are kept always.
TEST(DesignSearch, CodeLimitsWithACodeCurve) {
    using Edit = void (*)(DataKolom&, DetailingSettings&);
    struct Case {
        const char* what;
        Edit edit;
        std::optional<CandidateFailure> withCode, withoutCode;
    };
    // a bare square 500 of 12 D19 unless the case says otherwise
    const Case cases[] = {
        {"fc 16.9", [](DataKolom& d, DetailingSettings&) { d.fc = 16.9; },
         CandidateFailure::ConcreteStrength, std::nullopt},
        {"fc 20.9 round a profile",
         [](DataKolom& d, DetailingSettings&) {
             d.fc = 20.9;
             d.h = 520;  // WH 300 with room for the bars
             d.idx_profil = 6;
         },
         CandidateFailure::CompositeConcrete, std::nullopt},
        {"frame fy 420.1",
         [](DataKolom& d, DetailingSettings& s) {
             d.fy = 420.1;
             s.srpmk = true;
         },
         CandidateFailure::FrameBarYield, std::nullopt},
        {"frame fc 20.9",
         [](DataKolom& d, DetailingSettings& s) {
             d.fc = 20.9;
             s.srpmk = true;
         },
         CandidateFailure::FrameConcrete, std::nullopt},
        // h 299.9 is also below 5 d1 = 300, which the size check counts without a code
        {"frame h 299.9",
         [](DataKolom& d, DetailingSettings& s) {
             d.h = 299.9;
             s.srpmk = true;
         },
         CandidateFailure::FrameLeastDimension, CandidateFailure::ColumnSize},
        // D36 at d1 75: a D10 tie of kolom.toml is too thin; left unset it is a D13
        {"D36 in a D10 tie",
         [](DataKolom& d, DetailingSettings& s) {
             d.dbar = 36;
             d.d1 = 75;
             d.nbar = 8;
             s.sengkang = 10;
         },
         CandidateFailure::TieDiameter, std::nullopt},
        {"D36, tie unset",
         [](DataKolom& d, DetailingSettings&) {
             d.dbar = 36;
             d.d1 = 75;
             d.nbar = 8;
         },
         std::nullopt, std::nullopt},
        {"spiral pitch 92",
         [](DataKolom& d, DetailingSettings& s) {
             d.bentuk = Bentuk::Lingkaran;
             d.h = 600;  // 12 D19: 1.20 %
             s.transverse = Transverse::Spiral;
             d.d1 = 70;  // 40 + 16 + 9.5 = 65.5
             s.spiral = 16;
             // 76 mm clear, above 75; rho_s = 804.25 / (520 x 92) = 1.681 % >= 1.065 %
             s.jarak_spiral = 92;
         },
         CandidateFailure::SpiralPitch, std::nullopt},
        {"spiral ratio",
         [](DataKolom& d, DetailingSettings& s) {
             d.bentuk = Bentuk::Lingkaran;
             d.h = 600;  // 12 D19: 1.20 %
             s.transverse = Transverse::Spiral;
             s.jarak_spiral = 80;  // 314.16 / (520 x 80) = 0.755 % < 1.065 %
         },
         CandidateFailure::SpiralRatio, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataKolom d = squareBase();
        d.idx_profil = kNoProfile;
        DetailingSettings s;
        c.edit(d, s);
        EXPECT_EQ(detailingFailure(d, s, true), c.withCode);
        EXPECT_EQ(detailingFailure(d, s, false), c.withoutCode);
    }

    // The search keeps them when a code's curve is among its curves.
    DataKolom weak = squareBase();
    weak.fc = 15;
    DesignSearchOptions o;
    o.bars = {19};
    o.profiles = {kNoProfile};
    const DesignSearchResult plain = searchDesigns(weak, kSquareLoads, o);
    EXPECT_EQ(plain.failures[static_cast<std::size_t>(CandidateFailure::ConcreteStrength)], 0u);
    o.curves = {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847};
    const DesignSearchResult coded = searchDesigns(weak, kSquareLoads, o);
    EXPECT_TRUE(coded.valid.empty());
    EXPECT_EQ(coded.failures[static_cast<std::size_t>(CandidateFailure::ConcreteStrength)],
              coded.candidateCount);
    ASSERT_TRUE(coded.closest);
    EXPECT_EQ(coded.closest->failure, CandidateFailure::ConcreteStrength);
}

TEST(DesignSearch, UnderTheCodesEveryRecommendedDesignIsDetailable) {
    DesignSearchOptions o;
    o.detailing = DetailingSettings{};
    for (const LoadSet& set : {LoadSet{"square", squareBase(), kSquareLoads},
                               LoadSet{"circle", circleBase(), kCircleLoads}}) {
        SCOPED_TRACE(set.name);
        const DesignSearchResult r = searchDesigns(set.base, set.cases, o);
        ASSERT_FALSE(r.valid.empty());
        for (const Candidate& c : r.valid) {
            const DataKolom d = applyCandidate(set.base, c);
            EXPECT_GE(d.d1, 40 + 10 + d.dbar / 2) << c.nbar << " D" << c.dbar;
            for (const DetailingCheck& k : detailingChecks(d, profileFor(d), {}))
                EXPECT_TRUE(k.ok) << c.nbar << " D" << c.dbar << " " << k.clause;
            EXPECT_LE(c.utilisation, 1);
        }
        // a tied circle is tried from 4 bars on
        std::size_t expected = 0;
        for (const double dbar : kDefaultBarDiameters)
            expected += candidateBarCounts(set.base, dbar, 4).size();
        EXPECT_EQ(r.candidateCount, expected * 12);  // no profile and the 11 of the table
        // the codes never recommend less steel than the standard basis's rules
        const DesignSearchResult standard = searchDesigns(set.base, set.cases, {});
        EXPECT_GE(r.valid.front().steelArea(), standard.valid.front().steelArea());
    }
    EXPECT_EQ(candidateBarCounts(circleBase(), 36, 4).front(), 4);
}

}  // namespace
}  // namespace kolom
