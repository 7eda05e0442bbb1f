#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <sstream>

#include "app/design_cli.h"

// glibc keeps the LOCPATH search list of setlocale for the life of the
// process; the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace kolom {
namespace {

// The window runs under the user's locale (QApplication sets it), where the
// decimal separator may be a comma; the design output and the lists it reads
// must not follow it. The locale is made here with localedef.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("kolom-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const std::string make =
            "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << "localedef failed";
        ::setenv("LOCPATH", dir_.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        ASSERT_EQ(*std::localeconv()->decimal_point, ',');
        std::locale::global(std::locale(""));
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(CommaLocale, ListsAndOutputKeepThePoint) {
    std::string why;
    const auto bars = parseBarList("16.5, 25", why);
    ASSERT_TRUE(bars) << why;
    EXPECT_EQ(*bars, (std::vector<double>{16.5, 25}));
    EXPECT_FALSE(parseBarList("16,5;19", why));

    const std::vector<LoadCase> cases = {{"K2", 1500, 450}};
    DesignSearchOptions o;
    o.bars = {25};
    o.profiles = {kNoProfile};
    o.curves = {CurveBasis::Standard};  // 12 D25 carries K2 on this curve alone
    // 30 mm to a D10 tie leaves d1 = 60 >= 30 + 10 + 25 / 2 for a D25
    o.detailing.selimut = 30;
    const DesignSearchResult r = searchDesigns(exampleDesign(), cases, o);
    std::ostringstream out;
    printDesignSearch(out, r, cases, o, 1);
    EXPECT_NE(out.str().find("12 D25     tanpa profil            5890.5         2.36"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace kolom
