#include "translation/refusal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <variant>

#include "input/data_file.h"
#include "model/design_rules.h"
#include "model/tabel_profil.h"
#include "translation/translate.h"

namespace kolom {
namespace {

// Runs the body with LANGUAGE set, then puts the old value back.
void inLanguage(const char* language, const std::function<void()>& body) {
    const char* old = std::getenv("LANGUAGE");
    const std::string previous = old ? old : "";
    setenv("LANGUAGE", language, 1);
    body();
    if (old) {
        setenv("LANGUAGE", previous.c_str(), 1);
    } else {
        unsetenv("LANGUAGE");
    }
}

// A message is translated when it is shown, part by part: a message argument
// in the user's language, a verbatim argument as it stands even where the
// catalogue knows its text.
TEST(Message, EachPartIsShownInItsOwnKind) {
    const Message nested =
        msg("%1 tidak ada; dimulai dari contoh rancangan bawaan", {msg("indeks profil")});
    const Message verbatim =
        msg("%1 tidak ada; dimulai dari contoh rancangan bawaan", {"indeks profil"});
    const Message parts = joined({"(", msg("indeks profil"), ": ", "indeks profil", ")"});
    inLanguage("en", [&] {
        EXPECT_EQ(translated(nested),
                  "profile index does not exist; starting from the built-in example design");
        EXPECT_EQ(translated(verbatim),
                  "indeks profil does not exist; starting from the built-in example design");
        EXPECT_EQ(translated(parts), "(profile index: indeks profil)");
    });
    inLanguage("id", [&] {
        EXPECT_EQ(translated(nested),
                  "indeks profil tidak ada; dimulai dari contoh rancangan bawaan");
        EXPECT_EQ(translated(parts), "(indeks profil: indeks profil)");
    });
}

// A data file refusal carries the item and what it holds beside its reason,
// and the reason is one sentence only once the front end asks for it.
TEST(Refusal, DataFileItemCarriesItsNameValueAndReason) {
    const DataFileResult r = bacaData("500,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,abc,1,1");
    const auto* refusal = std::get_if<Refusal>(&r);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->item, "item 13");
    EXPECT_EQ(refusal->value, "\"abc\"");
    inLanguage("en", [&] {
        EXPECT_EQ(translated(*refusal),
                  "line 1, item 13 (profile index): holds \"abc\", not a number; this item is "
                  "written as a whole number from -1 to 10 (-1: nothing chosen)");
    });
    inLanguage("id", [&] {
        EXPECT_EQ(translated(*refusal),
                  "baris 1, butir 13 (indeks profil): berisi \"abc\", bukan bilangan; butir ini "
                  "ditulis sebagai bilangan bulat dari -1 sampai 10 (-1: tidak ada pilihan)");
    });
}

TEST(Refusal, DesignRulesNameTheFieldAndItsBoxValue) {
    struct Case {
        const char* what;
        std::function<void(DataKolom&)> change;
        const char* item;
        const char* value;
    };
    const Case cases[] = {
        {"no size", [](DataKolom& d) { d.h = 0; }, "h", "0"},
        {"square count", [](DataKolom& d) { d.nbar = 6; }, "nbar", "6"},
        {"beam factor", [](DataKolom& d) { d.phi_balok = -0.5; }, "phi_balok", "-0.5"},
        {"extra points", [](DataKolom& d) { d.n_tambahan = 2.5; }, "n_tambahan", "2.5"},
        // 64 D100 take 502655 mm2 of 250000: the section as a whole is refused
        {"no concrete", [](DataKolom& d) { d.nbar = 64, d.dbar = 100; }, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataKolom d = exampleDesign();
        c.change(d);
        const auto refusal = designRefusal(d, profileFor(d));
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->item, c.item);
        EXPECT_EQ(refusal->value, c.value);
    }
}

}  // namespace
}  // namespace kolom
