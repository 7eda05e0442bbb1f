#include "model/design_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "translation/translate.h"

namespace kolom {
namespace {

struct RuleCase {
    const char* what;
    std::function<void(DataKolom&)> change;
    std::vector<std::string> mentions;  // empty: accepted
};

TEST(DesignRefusal, FactorsAndAreasThatLeaveNoDesign) {
    const RuleCase cases[] = {
        {"example", [](DataKolom&) {}, {}},
        {"zero column factor",
         [](DataKolom& d) { d.phi_kolom = 0; },
         {"Faktor Reduksi (kolom) = 0: ", "faktor reduksi harus lebih besar dari 0"}},
        {"negative beam factor",
         [](DataKolom& d) { d.phi_balok = -0.1; },
         {"Faktor Reduksi (balok) = -0,1: "}},
        {"tiny factors still give a curve",
         [](DataKolom& d) { d.phi_kolom = d.phi_balok = 1e-9; },
         {}},
        {"factor above one is only a warning", [](DataKolom& d) { d.phi_kolom = 1.5; }, {}},
        // 396 D19 = 112,277 mm2 in a 100 mm square of 10,000 mm2
        {"bars fill the square",
         [](DataKolom& d) { d.h = 100, d.d1 = 20, d.nbar = 396, d.idx_profil = -1; },
         {"As_tot = 112.277 mm2", "Aprop = 0 mm2", "Ag = 10.000 mm2", "tidak ada beton tersisa"}},
        // the WH 300 profile (about 11,700 mm2) alone in a 100 mm square
        {"a profile larger than the column",
         [](DataKolom& d) { d.h = 100, d.d1 = 20, d.nbar = 4, d.dbar = 6; },
         {"As_tot = 113 mm2", "Ag = 10.000 mm2"}},
        {"square bar count names its suggestion",
         [](DataKolom& d) { d.nbar = 6; },
         {"Jumlah Tul. = 6", "; usulan: Jumlah Tul. = 8)"}},
        {"no suggestion beyond the table", [](DataKolom& d) { d.nbar = 398; }, {"396 tulangan)"}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        DataKolom d = exampleDesign();
        c.change(d);
        const auto refusal = designRefusal(d, profileFor(d));
        if (c.mentions.empty()) {
            EXPECT_FALSE(refusal) << translated(*refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string why = translated(*refusal);
        for (const std::string& m : c.mentions) EXPECT_NE(why.find(m), std::string::npos) << why;
    }
}

TEST(DesignWarnings, FactorAboveOneAndBarRatioOutsideTheColumnRules) {
    const RuleCase cases[] = {
        {"example: 1.36 %", [](DataKolom&) {}, {}},
        {"column factor above one",
         [](DataKolom& d) { d.phi_kolom = 1.2; },
         {"Faktor Reduksi (kolom) = 1,2 lebih besar dari 1"}},
        {"both factors of exactly one", [](DataKolom& d) { d.phi_kolom = d.phi_balok = 1; }, {}},
        {"4 D10 in 500 mm: 0.13 %",
         [](DataKolom& d) { d.nbar = 4, d.dbar = 10; },
         {"rho_tul = 0,13 % di luar batas 1 % sampai 8 %"}},
        {"60 D25 in 500 mm: 11.78 %",
         [](DataKolom& d) { d.nbar = 60, d.dbar = 25; },
         {"rho_tul = 11,78 %"}},
        // a circle of 500 mm: 19.6e4 mm2, 12 D19 = 1.73 %; 8 D10 = 0.32 %
        {"circle below one",
         [](DataKolom& d) { d.bentuk = Bentuk::Lingkaran, d.nbar = 8, d.dbar = 10; },
         {"rho_tul = 0,32 %"}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        DataKolom d = exampleDesign();
        c.change(d);
        const auto warnings = designWarnings(d, profileFor(d));
        ASSERT_EQ(warnings.size(), c.mentions.size());
        for (std::size_t k = 0; k < warnings.size(); ++k)
            EXPECT_NE(warnings[k].find(c.mentions[k]), std::string::npos) << warnings[k];
    }
}

}  // namespace
}  // namespace kolom
