#include "run/detailing_warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kolom {
namespace {

// Compares whole strings and ignores the other entries, so a design may break further rules
// without failing a row.
bool has(const std::vector<std::string>& warnings, const std::string& text) {
    return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
}

// The example's face bars sit 100 - 60 - 9.5 = 30.5 mm from the WH 300 flange.
TEST(DetailingWarnings, EveryBrokenRuleWithItsClauseAndLimit) {
    struct Case {
        const char* what;
        double d1, nbar;
        DetailingSettings settings;
        std::string expected;
    };
    DetailingSettings thickTie;
    thickTie.sengkang = 13;  // 40 + 13 + 9.5 = 62.5 > 60
    DetailingSettings frame;
    frame.srpmk = true;
    const Case cases[] = {
        {"example",
         60,
         12,
         {},
         "jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak bersih = "
         "30,5 mm, syarat >= 38,0 mm"},
        {"tie", 60, 12, thickTie,
         "selimut beton sampai sengkang tidak memenuhi SNI 2847:2019 20.6.1.3.1: d1 = 60,0 mm, "
         "syarat >= 62,5 mm"},
        // 28 D19 = 7939.7 mm2 = 3.18 %: within 6 %, but (380 / 7) - 19 = 35.3 mm
        {"spacing", 60, 28, frame,
         "jarak bersih antar tulangan tidak memenuhi SNI 2847:2019 25.2.3: jarak bersih = 35,3 "
         "mm, syarat >= 40,0 mm"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DataKolom d = exampleDesign();
        d.d1 = k.d1;
        d.nbar = k.nbar;
        const std::vector<std::string> w = detailingWarnings(d, profileFor(d), k.settings);
        EXPECT_TRUE(has(w, k.expected)) << (w.empty() ? "" : w.back());
    }
    // a square of 60 D19 in a special moment frame: 6.80 % breaks 18.7.4.1
    DataKolom heavy = exampleDesign();
    heavy.nbar = 60;
    heavy.idx_profil = -1;
    const std::vector<std::string> w = detailingWarnings(heavy, profileFor(heavy), frame);
    EXPECT_TRUE(has(w,
                    "rasio tulangan kolom tidak memenuhi SNI 2847:2019 18.7.4.1: rho_tul = 6,80 %, "
                    "syarat <= 6,00 %"));
    // within 8 %, so the general ratio warning stays silent
    EXPECT_EQ(
        std::count_if(w.begin(), w.end(),
                      [](const std::string& s) { return s.find("rasio") != std::string::npos; }),
        1);
}

// The code limits speak as the other rules do; a profile without a grade is
// said in its own words, in every run.
TEST(DetailingWarnings, CodeLimitsWithTheirClauses) {
    struct Case {
        const char* what;
        void (*edit)(DataKolom&, DetailingSettings&);
        std::string expected;
    };
    const Case cases[] = {
        {"no grade", [](DataKolom& d, DetailingSettings&) { d.idx_mutu = -1; },
         "profil tanpa mutu baja: fy profil = 0 MPa (SNI 1729:2020 I1.3)"},
        {"fc 15",
         [](DataKolom& d, DetailingSettings&) {
             d.fc = 15;
             d.idx_profil = -1;
         },
         "kuat tekan beton tidak memenuhi SNI 2847:2019 19.2.1.1: fc = 15,0 MPa, syarat >= 17,0 "
         "MPa"},
        {"composite fc 20", [](DataKolom& d, DetailingSettings&) { d.fc = 20; },
         "kuat tekan beton kolom komposit tidak memenuhi SNI 1729:2020 I1.3: fc = 20,0 MPa, syarat "
         ">= 21,0 MPa"},
        {"frame fy 550",
         [](DataKolom& d, DetailingSettings& s) {
             d.fy = 550;
             s.srpmk = true;
         },
         "tegangan leleh tulangan kolom SRPMK tidak memenuhi SNI 2847:2019 20.2.2.5: fy = 550,0 "
         "MPa, syarat <= 420,0 MPa"},
        {"frame h 280",
         [](DataKolom& d, DetailingSettings& s) {
             d.h = 280;
             d.idx_profil = -1;
             s.srpmk = true;
         },
         "dimensi penampang terkecil kolom SRPMK tidak memenuhi SNI 2847:2019 18.7.2.1: h = 280,0 "
         "mm, syarat >= 300,0 mm"},
        {"D36 in a D10 tie",
         [](DataKolom& d, DetailingSettings& s) {
             d.dbar = 36;
             s.sengkang = 10;
         },
         "diameter sengkang tidak memenuhi SNI 2847:2019 25.7.2.2: sengkang = 10,0 mm, syarat >= "
         "13,0 mm"},
        // 40 + 13 + 18 = 71 against d1 60: the D13 the bars ask, not the D10 default
        {"D36 cover", [](DataKolom& d, DetailingSettings&) { d.dbar = 36; },
         "selimut beton sampai sengkang tidak memenuhi SNI 2847:2019 20.6.1.3.1: d1 = 60,0 mm, "
         "syarat >= 71,0 mm"},
        // Ø500 at cover 40: 1.341 % asked, 314.16 / (420 x 60) = 1.247 % given
        {"spiral",
         [](DataKolom& d, DetailingSettings& s) {
             d.bentuk = Bentuk::Lingkaran;
             d.idx_profil = -1;
             s.transverse = Transverse::Spiral;
             s.jarak_spiral = 60;
         },
         "rasio volumetrik spiral tidak memenuhi SNI 2847:2019 25.7.3.3: rho_s = 1,247 %, syarat "
         ">= 1,341 %"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DataKolom d = exampleDesign();
        DetailingSettings s;
        k.edit(d, s);
        const std::vector<std::string> w = detailingWarnings(d, profileFor(d), s);
        EXPECT_TRUE(has(w, k.expected)) << (w.empty() ? "" : w.back());
    }
    // The report's table gives the grade's row its strict bound.
    DataKolom gradeless = exampleDesign();
    gradeless.idx_mutu = -1;
    const std::vector<DetailingCheck> rows = detailingChecks(gradeless, profileFor(gradeless), {});
    const auto grade = std::find_if(rows.begin(), rows.end(), [](const DetailingCheck& c) {
        return c.rule == DetailingRule::ProfileGrade;
    });
    ASSERT_NE(grade, rows.end());
    const DetailingCheckText t = detailingCheckText(*grade);
    EXPECT_EQ(t.rule, "mutu baja profil (fy profil)");
    EXPECT_EQ(t.value, "0,0 MPa");
    EXPECT_EQ(t.limit, "> 0,0 MPa");
}

// Under a code every broken row of the table is a failed check and leaves
// the warnings, the 1 % to 8 % ratio message of 10.6.1.1 among them; the
// window's questions stay warnings. Without a code it is the warnings as above.
TEST(DesignChecks, UnderACodeABrokenRuleFailsInsteadOfWarning) {
    // 4 D13 in the example's 500 mm square with its WH 300: 530.9 / 250000 =
    // 0.21 % of bars, short of 1 % (10.6.1.1) and of 0.4 % beside a profile
    // (I2.1a(3)); the corner bars alone stand (40, 40) mm off the profile's
    // corner, 56.6 - 6.5 = 50.1 mm clear of it (I2.1e kept)
    DataKolom d = exampleDesign();
    d.nbar = 4;
    d.dbar = 13;
    const DesignChecks coded = designChecks(d, profileFor(d), {}, true);
    std::vector<std::string_view> clauses;
    for (const DetailingCheck& c : coded.broken) clauses.push_back(c.clause);
    EXPECT_EQ(clauses,
              (std::vector<std::string_view>{"SNI 2847:2019 10.6.1.1", "SNI 1729:2020 I2.1a(3)"}));
    for (const std::string& w : coded.warnings) {
        EXPECT_EQ(w.find("rasio"), std::string::npos) << w;
        EXPECT_EQ(w.find("tidak memenuhi"), std::string::npos) << w;
    }
    EXPECT_EQ(brokenRuleNames(coded.broken),
              "rasio tulangan kolom (SNI 2847:2019 10.6.1.1), rasio tulangan kolom komposit (SNI "
              "1729:2020 I2.1a(3))");

    const DesignChecks plain = designChecks(d, profileFor(d), {}, false);
    EXPECT_TRUE(plain.broken.empty());
    EXPECT_EQ(plain.warnings, detailingWarnings(d, profileFor(d), {}));
    EXPECT_TRUE(has(plain.warnings,
                    "rasio tulangan rho_tul = 0,21 % di luar batas 1 % sampai 8 % "
                    "yang disyaratkan untuk kolom"));
    // a window's question is a warning either way: d1 = 15 < 13 / 2 + 20
    d.d1 = 15;
    const DesignChecks question = designChecks(d, profileFor(d), {}, true);
    EXPECT_TRUE(std::any_of(question.warnings.begin(), question.warnings.end(),
                            [](const std::string& w) { return w.find("(usulan: d1") != w.npos; }));
}

}  // namespace
}  // namespace kolom
