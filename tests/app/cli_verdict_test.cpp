#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::KolomFolder;
using testing::readBytes;
using testing::writeBytes;
namespace fs = std::filesystem;

using testing::kExampleFile;  // square 500, 12 D19 at 60, WH 300 of BJ 37
const std::string kLoads = "name,Pu,Mu\nK1,3000,300\nK2,1500,450\nK3,500,350\n";

// The names in the folder, the test's own capture files left out.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(".kolom-test-", 0) != 0) names.insert(name);
    }
    return names;
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t k = 0; k < times; ++k) out += piece;
    return out;
}

class Verdict : public KolomFolder {
protected:
    void SetUp() override {
        writeBytes(dir_ / "default.txt", kExampleFile);
        writeBytes(dir_ / "loads.csv", kLoads);
    }
    testing::KolomRun runArgs(const std::vector<std::string>& args) const {
        return testing::runKolom(args, dir_, {dir_, {}});
    }
};

// Each command is refused with its status and a message that says why, and
// nothing in the folder changes.
TEST_F(Verdict, RefusedCommandsWriteNothing) {
    struct Attack {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const std::vector<std::string> design = {"--design", "--loads", "loads.csv"};
    auto withDesign = [&](std::vector<std::string> more) {
        more.insert(more.begin(), design.begin(), design.end());
        return more;
    };
    const std::string longName = repeated("a", 300);  // above NAME_MAX (255)
    const Attack attacks[] = {
        {"a bar beyond any rolled", withDesign({"--bars", "1e9"}), 2,
         "--bars: diameter tulangan 1e9 mm di luar rentang 6 sampai 57 mm"},
        {"a bar below D6", withDesign({"--bars", "16,5.5"}), 2, "5.5 mm di luar rentang"},
        {"an empty bar list", withDesign({"--bars", ""}), 2, "--bars: daftar diameter kosong"},
        {"an empty profile list", withDesign({"--profiles", ""}), 2,
         "--profiles: daftar profil kosong"},
        {"a blank profile list", withDesign({"--profiles", " "}), 2,
         "--profiles: daftar profil kosong"},
        {"an option as a number",
         {"--design", "--loads", "loads.csv", "--top", "--apply"},
         2,
         "--top tidak menerima nilai \"--apply\""},
        {"a bad list without --design's files read",
         {"--design", "--bars", "x"},
         2,
         "\"x\" bukan diameter"},
        {"an option as the title",
         {"--pdf", "--title", "--svg"},
         2,
         "--title: nilainya tidak diberikan (\"--svg\" adalah opsi)"},
        {"an option as the load file",
         {"--loads", "--csv"},
         2,
         "--loads: nilainya tidak diberikan (\"--csv\" adalah opsi)"},
        {"a short option as the folder", {"-C", "-q"}, 2, "(\"-q\" adalah opsi)"},
        {"an option with its value as the date",
         {"--pdf", "--date", "--title=x"},
         2,
         "(\"--title\" adalah opsi)"},
        {"a scale too small to read",
         {"--svg", "--scale", "0.09"},
         2,
         "--scale: 0.09 bukan faktor dari 0.1 sampai 10"},
        {"a scale of zero", {"--svg", "--scale", "0"}, 2, "bukan faktor dari 0.1 sampai 10"},
        // 201 characters of two bytes each: counted as characters, not bytes
        {"a title too long",
         {"--pdf", "--title", repeated("\xc3\xa9", 201)},
         2,
         "--title: judul 201 karakter; paling panjang 200 karakter"},
        {"a folder name too long", {"-C", longName}, 1, "path terlalu panjang untuk sistem"},
        {"a load file name too long",
         {"--loads", longName},
         1,
         "path terlalu panjang untuk sistem; tidak ada yang dihitung atau ditulis"},
        {"a folder whose name moves the cursor",
         {"-C", "missing\x1b[2J"},
         1,
         "tidak dapat bekerja di missing\\x1b[2J: direktori tidak ada"},
        {"a refused data file in a folder whose name moves the cursor",
         {"-C", "odd\x1b[2J"},
         2,
         "odd\\x1b[2J/default.txt tidak dapat dibaca"},
        {"a missing load file whose name moves the cursor",
         {"--loads", "gone\x1b[2J.csv"},
         1,
         "--loads: ./gone\\x1b[2J.csv: berkas tidak ada"},
        {"a load file whose name moves the cursor, with a bad row",
         {"--loads", "bad\x1b[2J.csv"},
         2,
         "--loads: ./bad\\x1b[2J.csv, baris 2"},
        {"a load file that is a folder whose name moves the cursor",
         {"--loads", "odd\x1b[2J"},
         1,
         "odd\\x1b[2J"},
    };
    writeBytes(dir_ / "bad\x1b[2J.csv", "name,Pu,Mu\nK1,12x,3\n");
    fs::create_directory(dir_ / "odd\x1b[2J");
    writeBytes(dir_ / "odd\x1b[2J" / "default.txt", "500,60\r\n");  // ends before its items
    const std::set<std::string> before = namesIn(dir_);
    for (const Attack& a : attacks) {
        SCOPED_TRACE(a.what);
        const auto r = runArgs(a.args);
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.status, a.status) << r.err;
        EXPECT_NE(r.err.find(a.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(namesIn(dir_), before);
        EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    }
}

// The limits themselves are accepted: 200 characters of title, a scale of 0.1.
TEST_F(Verdict, TheLimitsThemselvesAreAccepted) {
    const auto title = runArgs({"--csv", "-q", "--title", repeated("\xc3\xa9", 200)});
    EXPECT_EQ(title.status, testing::kExampleStatus) << title.err;
    const auto scale = runArgs({"--svg", "-q", "--scale", "0.1"});
    EXPECT_EQ(scale.status, testing::kExampleStatus) << scale.err;
    EXPECT_TRUE(fs::exists(dir_ / "Kolom-diagram.svg"));
    const auto bars = runArgs({"--design", "--loads", "loads.csv", "-q", "--bars", "6,57"});
    EXPECT_NE(bars.status, 2) << bars.err;
}

// The design a search recommends is the one the run it applies calls OK, on
// the same curves (the code's among them by default, its rules kept): --apply
// exits 0 and a plain --exact run of the written design agrees; a design the
// standard curve alone would pass but the exact section's does not is never
// recommended.
TEST_F(Verdict, SearchAndCheckAgree) {
    const auto applied = run("--design --loads loads.csv --apply --csv");
    ASSERT_EQ(applied.status, 0) << applied.err;
    EXPECT_NE(applied.out.find(
                  "kurva rencana, kurva rencana penampang eksak, kurva rencana SNI 2847:2019"),
              std::string::npos);
    // the applied run checks the exact and the code's curve as the search did
    const std::string beban = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(beban.substr(0, beban.find("\r\n")),
              "no,name,Pu (kN),Mu (kN-m),utilisation,utilisation exact,utilisation "
              "sni2847-2019,verdict");
    EXPECT_EQ(std::count(beban.begin(), beban.end(), '\n'), 4);
    EXPECT_EQ(beban.find("TIDAK OK"), std::string::npos) << beban;
    const auto again = run("--loads loads.csv --exact -q");
    EXPECT_EQ(again.status, 0) << again.err;

    // 12 D25 without profile (5890.5 mm2, less steel than the recommended
    // design) carries K2 on the standard curve but not on the exact one
    writeBytes(
        dir_ / "default.txt",
        "500,60,12,25\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n-1\r\n1\r\n#TRUE#\r\n");
    EXPECT_EQ(run("--loads loads.csv -q --code sistem").status, 0);
    const auto exact = run("--loads loads.csv --exact --csv -q --code sistem");
    EXPECT_EQ(exact.status, 3);
    const std::string both = readBytes(dir_ / "Kolom-beban.csv");
    const std::size_t k2 = both.find("\r\n2,K2,1500,450,");
    ASSERT_NE(k2, std::string::npos) << both;
    EXPECT_EQ(both.substr(both.find("\r\n", k2 + 2) - 9, 9), ",TIDAK OK");
}

// Nothing found: exit 3, nothing written even with --apply, and the closest
// candidate that breaks a detailing rule is never called OK.
TEST_F(Verdict, ClosestCandidateThatBreaksARuleIsNotOk) {
    // h = 300 < 5 d1 = 350: every candidate breaks the column-size rule, the
    // first it meets (d1 = 70 >= 40 + 10 + 36 / 2 keeps the cover to the tie)
    const std::string tiny =
        "300,70,4,13\r\n400,30\r\n.65,.8\r\n3\r\n100,5\r\n#TRUE#\r\n-1\r\n1\r\n#TRUE#\r\n";
    writeBytes(dir_ / "default.txt", tiny);
    writeBytes(dir_ / "small.csv", "name,Pu,Mu\nK,100,5\n");
    const auto r = run("--design --loads small.csv --profiles none --apply");
    EXPECT_EQ(r.status, 3) << r.err;
    const std::size_t closest = r.out.find("Kandidat terdekat");
    ASSERT_NE(closest, std::string::npos) << r.out;
    const std::size_t row = r.out.find("\n   1  ", closest);
    ASSERT_NE(row, std::string::npos) << r.out;
    const std::string line = r.out.substr(row + 1, r.out.find('\n', row + 1) - row - 1);
    EXPECT_NE(line.find("TIDAK OK (ukuran kolom h < 5 d1)"), std::string::npos) << line;
    EXPECT_EQ(line.find(" OK\n"), std::string::npos);
    EXPECT_EQ(readBytes(dir_ / "default.txt"), tiny);
    EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
}

// The verdict column of Kolom-beban.csv is in the user's language, as the
// summary is; the numbers and the header are not.
TEST_F(Verdict, TheVerdictColumnSpeaksTheUsersLanguage) {
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nsmall,0,0\nbig,9000,300\n");
    const char* before = std::getenv("LANGUAGE");
    const std::string saved = before ? before : "";
    ::setenv("LANGUAGE", "en", 1);
    const auto r = run("--loads loads.csv --csv -q");
    if (before) {
        ::setenv("LANGUAGE", saved.c_str(), 1);
    } else {
        ::unsetenv("LANGUAGE");
    }
    EXPECT_EQ(r.status, 3) << r.err;
    const std::string csv = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "no,name,Pu (kN),Mu (kN-m),utilisation,utilisation sni2847-2019,verdict");
    EXPECT_NE(csv.find("\r\n1,small,0,0,0,0,OK\r\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.substr(csv.rfind(',') + 1), "NOT OK\r\n");
}

}  // namespace
}  // namespace kolom
