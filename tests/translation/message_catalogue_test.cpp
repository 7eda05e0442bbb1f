#include "translation/message_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "translation/translate.h"

namespace kolom {
namespace {

TEST(MessageLanguage, EnglishOnlyWhereTheVariablesNameIt) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        Language expected;
    } cases[] = {
        {{}, Language::Indonesian},
        {{{"LANG", "C"}}, Language::Indonesian},
        {{{"LANG", "C.UTF-8"}}, Language::Indonesian},
        {{{"LANG", "POSIX"}}, Language::Indonesian},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "eng"}}, Language::Indonesian},  // not the language "en"
        {{{"LANG", "id_ID.UTF-8"}}, Language::Indonesian},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Indonesian},
        // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
        {{{"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}}, Language::Indonesian},
        {{{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "en_GB@euro"}, {"LANG", "id_ID"}}, Language::English},
        {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "en_GB"}}, Language::Indonesian},
        // LANGUAGE goes first, also in the C locale, whose machine may have no
        // other locale generated; its first entry with a catalogue decides.
        {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, Language::English},
        {{{"LANGUAGE", "de:en_US:id"}}, Language::English},
        {{{"LANGUAGE", "id:en"}, {"LANG", "en_US"}}, Language::Indonesian},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US"}}, Language::Indonesian},
        {{{"LANGUAGE", ""}, {"LANG", "en_US"}}, Language::English},
    };
    for (const auto& c : cases) {
        const auto get = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it != c.env.end() ? it->second.c_str() : nullptr;
        };
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(languageFrom(get), c.expected) << shown;
    }
}

TEST(MessageCatalogue, RefusesBytesThatAreNoCatalogue) {
    EXPECT_FALSE(MessageCatalogue::fromMo(""));
    EXPECT_FALSE(MessageCatalogue::fromMo("msgid \"x\"\nmsgstr \"y\"\n"));
    // A header that promises a string table beyond the end of the file.
    const std::string truncated("\xde\x12\x04\x95\0\0\0\0\x05\0\0\0\x1c\0\0\0\x44\0\0\0", 20);
    EXPECT_FALSE(MessageCatalogue::fromMo(truncated));
    EXPECT_FALSE(MessageCatalogue::load("/nonexistent/kolom.mo"));
}

std::set<std::string> placeholders(const std::string& text) {
    static const std::regex number("%[1-9]");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// The built English catalogue: every message translated, with the same
// placeholders as its Indonesian source.
TEST(MessageCatalogue, TheBuiltEnglishCatalogueKeepsEveryPlaceholder) {
    const auto file = findCatalogue("kolom", "en");
    ASSERT_TRUE(file);
    const auto catalogue = MessageCatalogue::load(*file);
    ASSERT_TRUE(catalogue);
    ASSERT_FALSE(catalogue->entries().empty());
    for (const auto& [id, str] : catalogue->entries()) {
        EXPECT_FALSE(str.empty()) << id;
        EXPECT_EQ(placeholders(id), placeholders(str)) << id << " -> " << str;
    }
}

TEST(MessageCatalogue, ContextsKeepQtTextsApart) {
    const auto file = findCatalogue("kolom-qt", "id");
    if (!file) GTEST_SKIP() << "built without the window";
    const auto catalogue = MessageCatalogue::load(*file);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->find("Cancel", "QPlatformTheme"), "Batal");
    EXPECT_FALSE(catalogue->find("Cancel"));               // no context, no entry
    EXPECT_FALSE(catalogue->find("Cancel", "QLineEdit"));  // another class's text
}

// tr() reads the language on every message; values go where the
// translation puts its placeholders.
TEST(Translate, FollowsTheEnvironmentAndFillsPlaceholders) {
    const char* const msg = "%1 tidak ada; dimulai dari contoh rancangan bawaan";
    const std::string previous = std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "";
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(tr(msg, {"default.txt"}),
              "default.txt does not exist; starting from the built-in "
              "example design");
    EXPECT_EQ(tr("Pesan tanpa terjemahan %1", {"x"}), "Pesan tanpa terjemahan x");
    setenv("LANGUAGE", "id", 1);
    EXPECT_EQ(tr(msg, {"default.txt"}),
              "default.txt tidak ada; dimulai dari contoh rancangan bawaan");
    EXPECT_EQ(tr("%2 lalu %1 dan %3", {"a", "b"}), "b lalu a dan %3");  // a missing value stays
    setenv("LANGUAGE", previous.c_str(), 1);
}

}  // namespace
}  // namespace kolom
