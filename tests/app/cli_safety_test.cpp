// The attacks of real use through the real kolom: comma-decimal locales, load
// files as spreadsheets save them, factors and areas that leave no design,
// symbolic links and standard output that cannot be written. Each checks the
// exit status, the message, and that a refused run changed nothing.

#include <gtest/gtest.h>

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
using testing::kExampleStatus;

// The example with items 1..11 replaced where given (1-based), in the
// one-line form the reader also takes.
std::string designWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> items = {"500", "60",   "12",  "19",     "400", "30", ".65",   ".8",
                                      "3",   "1500", "150", "#TRUE#", "6",   "1",  "#TRUE#"};
    for (const auto& [k, v] : changes) items[static_cast<std::size_t>(k - 1)] = v;
    std::string out;
    for (std::size_t k = 0; k < items.size(); ++k) out += (k ? "," : "") + items[k];
    return out;
}

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

struct Attack {
    const char* name;
    std::string design;  // default.txt before the run
    std::string loads;   // loads.csv, when not empty
    std::vector<std::string> args;
    int status;
    std::vector<std::string> inErr, inOut;
};

void PrintTo(const Attack& a, std::ostream* os) { *os << a.name; }

class Attacks : public KolomFolder, public ::testing::WithParamInterface<Attack> {};

TEST_P(Attacks, ExitStatusMessageAndFiles) {
    const Attack& a = GetParam();
    writeBytes(dir_ / "default.txt", a.design);
    if (!a.loads.empty()) writeBytes(dir_ / "loads.csv", a.loads);
    const auto before = namesIn(dir_);

    const auto r = testing::runKolom(a.args, dir_, {dir_, {}});

    EXPECT_EQ(r.status, a.status) << r.err;
    for (const std::string& part : a.inErr)
        EXPECT_NE(r.err.find(part), std::string::npos) << "no \"" << part << "\" in: " << r.err;
    for (const std::string& part : a.inOut)
        EXPECT_NE(r.out.find(part), std::string::npos) << "no \"" << part << "\" in: " << r.out;
    if (a.status == 2) {
        // refused: the design as it was, nothing else written, nothing on stdout
        EXPECT_EQ(readBytes(dir_ / "default.txt"), a.design);
        EXPECT_EQ(namesIn(dir_), before);
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_TRUE(fs::exists(dir_ / "Kolom.out"));
    }
}

std::vector<Attack> attacks() {
    const std::string ex = kExampleFile;
    return {
        {"ZeroFactorsAreRefusedNotOk",
         designWith({{7, "0"}, {8, "0"}}),
         "",
         {},
         2,
         {"Faktor Reduksi (kolom) = 0: ", "faktor reduksi"},
         {}},
        {"ClearedBeamFactorIsRefused",
         designWith({{8, ""}}),
         "",
         {},
         2,
         {"Faktor Reduksi (balok) = 0: "},
         {}},
        // The example's broken rule of the code (I2.1e) fails the column beside the warning.
        {"FactorAboveOneWarns",
         designWith({{7, "1.2"}}),
         "",
         {},
         kExampleStatus,
         {"kolom: peringatan: Faktor Reduksi (kolom) = 1,2 lebih besar dari 1"},
         {}},
        // On the standard curve alone the bar ratio is a warning ...
        {"BarRatioBelowOnePercentWarns",
         designWith({{3, "4"}, {4, "10"}}),
         "",
         {"--code", "sistem"},
         0,
         {"peringatan: rasio tulangan rho_tul = 0,13 % di luar batas 1 % sampai 8 %"},
         {}},
        {"BarRatioAboveEightPercentWarns",
         designWith({{3, "60"}, {4, "25"}}),
         "",
         {"--code", "sistem"},
         0,
         {"rho_tul = 11,78 %"},
         {}},
        // ... under the code in force a broken rule of 10.6.1.1 that fails the column.
        {"BarRatioBelowOnePercentFailsTheCode",
         designWith({{3, "4"}, {4, "10"}}),
         "",
         {},
         3,
         {"kolom: TIDAK OK: rasio tulangan kolom tidak memenuhi SNI 2847:2019 10.6.1.1: rho_tul = "
          "0,13 %, syarat >= 1,00 %"},
         {"Kesimpulan: TIDAK OK: tidak ada kasus beban (--loads) yang diperiksa; aturan peraturan "
          "yang dilanggar: rasio tulangan kolom (SNI 2847:2019 10.6.1.1)"}},
        {"BarsThatFillTheSectionAreRefused",
         designWith({{1, "100"}, {2, "20"}, {3, "396"}}),
         "",
         {},
         2,
         {"As_tot = ", "Ag = 10.000 mm2"},
         {}},
        {"LoadFileWithoutHeaderKeepsItsFirstCase",
         ex,
         "big,9000,300\n",
         {"--loads", "loads.csv"},
         3,
         {},
         {"   1  big ", "Kasus penentu: big, utilisasi 1.704 TIDAK OK"}},
        {"LoadFileWithCrOnlyLineEnds",
         ex,
         "name,Pu,Mu\rsmall,100,10\rbig,9000,300\r",
         {"--loads", "loads.csv"},
         3,
         {},
         {"   2  big "}},
        {"SemicolonLoadFileWithDecimalComma",
         ex,
         "Nama;Pu (kN);Mu (kN-m)\r\nA;1500,5;150,25\r\n",
         {"--loads", "loads.csv"},
         kExampleStatus,
         {},
         {"   1  A" + std::string(24, ' ') + "1500.5       150.3  0.363 OK"}},
        {"LoadFileWithByteOrderMark",
         ex,
         "\xEF\xBB\xBFname,Pu,Mu\r\nA,1500,150\r\n",
         {"--loads", "loads.csv"},
         kExampleStatus,
         {},
         {"   1  A    "}},
        {"LoadRowWithATypoRefusesTheFile",
         ex,
         "name,Pu,Mu\nok,1500,150\nbad,1500x,150\nbad2,1,\n",
         {"--loads", "loads.csv"},
         2,
         {"loads.csv, baris 3, Pu: \"1500x\" bukan angka",
          "loads.csv, baris 4, Mu: \"\" bukan angka", "2 baris tidak dapat dibaca"},
         {}},
        {"EmptyLoadFileIsRefused",
         ex,
         "\r\n",
         {"--loads", "loads.csv"},
         2,
         {"tidak ada kasus beban"},
         {}},
        {"HeaderOnlyLoadFileIsRefused",
         ex,
         "name,Pu,Mu\r\n",
         {"--loads", "loads.csv"},
         2,
         {"tidak ada kasus beban"},
         {}},
        {"EmptyLoadFileNameIsAUsageError",
         ex,
         "",
         {"--loads", ""},
         2,
         {"--loads: nama berkas kosong", "Coba 'kolom --help'"},
         {}},
        {"ControlCharactersInNamesAreEscaped",
         ex,
         "name,Pu,Mu\n\"\x1b[2J\x1b[31mred\",1500,150\n",
         {"--loads", "loads.csv"},
         kExampleStatus,
         {},
         {"\\x1b[2J\\x1b[31mred"}},
    };
}

INSTANTIATE_TEST_SUITE_P(RealUse, Attacks, ::testing::ValuesIn(attacks()),
                         [](const auto& test) { return std::string(test.param.name); });

using Safety = KolomFolder;

TEST_F(Safety, NoRawControlCharacterReachesTheTerminal) {
    writeBytes(dir_ / "loads.csv",
               "name,Pu,Mu\n\"\x1b]0;x\x07\xC2\x9B"
               "31m\",1500,150\n");
    const auto r = run("--loads loads.csv");
    ASSERT_EQ(r.status, kExampleStatus) << r.err;
    for (const char c : r.out) {
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    }
    EXPECT_EQ(r.out.find("\xC2\x9B"), std::string::npos);
}

// Columns are counted by characters, so a long or non-ASCII name cannot push
// the numbers of its row out of line.
TEST_F(Safety, NamesKeepTheTableAligned) {
    writeBytes(dir_ / "loads.csv",
               "name,Pu,Mu\nplain,1500,150\nKolom Lt.2 \xE2\x80\x93 \xC3\xA9,1500,150\n"
               "a name far longer than the column,1500,150\n");
    const auto r = run("--loads loads.csv");
    ASSERT_EQ(r.status, kExampleStatus) << r.err;
    auto column = [&](const std::string& start) {
        const std::size_t at = r.out.find(start);
        EXPECT_NE(at, std::string::npos) << start;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        std::size_t chars = 0;
        for (std::size_t i = 0; i < line.find("1500.0"); ++i)
            chars += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        return chars;
    };
    EXPECT_EQ(column("   2  Kolom"), column("   1  plain"));
    EXPECT_GE(column("   3  a name"), column("   1  plain"));  // a long name is never cut
}

TEST_F(Safety, DashCAlsoHoldsTheLoadFile) {
    fs::create_directory(dir_ / "sub");
    writeBytes(dir_ / "sub" / "loads.csv", "name,Pu,Mu\nbig,9000,300\n");
    const auto r = run("-C sub --loads loads.csv -q");
    EXPECT_EQ(r.status, 3) << r.err;
    writeBytes(dir_ / "top.csv", "name,Pu,Mu\nsmall,100,10\n");
    EXPECT_EQ(testing::runKolom({"-C", "sub", "--loads", (dir_ / "top.csv").string(), "-q"}, dir_,
                                {dir_, {}})
                  .status,
              kExampleStatus);
    EXPECT_EQ(run("-C sub --loads top.csv -q").status, 1);  // not in sub
    EXPECT_NE(run("--help").out.find("--loads) juga dibaca dari DIR"), std::string::npos);
}

TEST_F(Safety, APictureMarksAtMostAHundredCasesTheHighestFirst) {
    std::string loads = "name,Pu,Mu\n";
    for (int k = 1; k <= 150; ++k)
        loads += "c" + std::to_string(k) + "," + std::to_string(k * 10) + ",1\n";
    writeBytes(dir_ / "loads.csv", loads);
    const auto r = run("--loads loads.csv --svg -q");
    ASSERT_EQ(r.status, kExampleStatus) << r.err;
    EXPECT_NE(r.err.find("gambar dan laporan PDF hanya menandai 100 dari 150 kasus beban"),
              std::string::npos)
        << r.err;
    const std::string svg = readBytes(dir_ / "Kolom-beban.svg");
    EXPECT_NE(svg.find("> 150 <"), std::string::npos);  // the governing one, by its own number
    EXPECT_NE(svg.find("> 51 <"), std::string::npos);
    EXPECT_EQ(svg.find("> 50 <"), std::string::npos);
}

TEST_F(Safety, LinksAreWrittenThroughAndADanglingOneNamed) {
    fs::create_directory(dir_ / "store");
    writeBytes(dir_ / "store" / "design.txt", kExampleFile);
    fs::permissions(dir_ / "store" / "design.txt", fs::perms(0640));
    fs::create_symlink("store/design.txt", dir_ / "default.txt");
    writeBytes(dir_ / "store" / "report.out", "old");
    fs::create_symlink(dir_ / "store" / "report.out", dir_ / "Kolom.out");
    ASSERT_EQ(run("-q").status, kExampleStatus);
    EXPECT_TRUE(fs::is_symlink(dir_ / "default.txt"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "Kolom.out"));
    EXPECT_EQ(readBytes(dir_ / "store" / "design.txt"), kExampleFile);
    EXPECT_NE(readBytes(dir_ / "store" / "report.out").find("Kondisi Balans"), std::string::npos);
    EXPECT_EQ(fs::status(dir_ / "store" / "design.txt").permissions(), fs::perms(0640));
    EXPECT_EQ(namesIn(dir_ / "store"), (std::set<std::string>{"design.txt", "report.out"}));

    fs::remove(dir_ / "Kolom.out");
    fs::create_symlink("store/gone.out", dir_ / "Kolom.out");
    fs::remove(dir_ / "store" / "design.txt");
    writeBytes(dir_ / "store" / "design.txt", designWith({{10, "1000"}}));
    const auto r = run("-q");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Kolom.out adalah tautan simbolik ke ./store/gone.out, yang tidak ada"),
              std::string::npos)
        << r.err;
    // nothing replaced: the design keeps its own form
    EXPECT_EQ(readBytes(dir_ / "store" / "design.txt"), designWith({{10, "1000"}}));
    EXPECT_TRUE(fs::is_symlink(dir_ / "Kolom.out"));
}

// Standard output that cannot take the summary is a failure, as in the GNU
// tools: a full device, a closed descriptor, a pipe whose reader has gone.
TEST_F(Safety, StandardOutputThatCannotBeWrittenIsExit1) {
    std::string many = "name,Pu,Mu\n";
    for (int k = 0; k < 5000; ++k) many += "case" + std::to_string(k) + ",1500,150\n";
    writeBytes(dir_ / "loads.csv", many);
    const fs::path err = dir_ / ".err";
    const std::string kolom =
        "'" KOLOM_BINARY "' -C '" + dir_.string() + "' 2>'" + err.string() + "'";
    const struct {
        const char* what;
        std::string command;
    } cases[] = {
        {"full", kolom + " >/dev/full"},
        {"closed", kolom + " >&-"},
        {"pipe", "(" + kolom + " --loads loads.csv; echo $? >'" + (dir_ / ".st").string() +
                     "') | head -c 10 >/dev/null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int raw = std::system(c.command.c_str());
        int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (std::string(c.what) == "pipe") status = std::stoi(readBytes(dir_ / ".st"));
        EXPECT_EQ(status, 1);
        EXPECT_NE(readBytes(err).find("kolom: tidak dapat menulis ke keluaran standar: "),
                  std::string::npos)
            << readBytes(err);
    }
}

// The window's locale reaches kolom through the environment too: under
// comma-decimal locales every file is byte for byte the same.
TEST_F(Safety, CommaDecimalLocalesChangeNoByte) {
    const std::string design = designWith({{2, "60.5"}, {6, "30.5"}, {10, "1500.5"}});
    writeBytes(dir_ / "loads.csv", "Nama;Pu;Mu\nA;1500,5;150,25\n");
    std::vector<std::string> outputs;
    for (const std::string env :
         {"LC_ALL=C", "LC_ALL=id_ID.UTF-8", "LANG=de_DE.UTF-8 LC_ALL=", "LC_NUMERIC=de_DE.UTF-8"}) {
        SCOPED_TRACE(env);
        writeBytes(dir_ / "default.txt", design);
        const std::string command =
            "cd '" + dir_.string() + "' && env LOCPATH=" KOLOM_TEST_LOCALES " " + env +
            " '" KOLOM_BINARY "' --csv --svg --scale 1.5 --loads loads.csv >.out 2>.err";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == kExampleStatus)
            << readBytes(dir_ / ".err");
        std::string all = readBytes(dir_ / ".out");
        for (const char* f : {"default.txt", "Kolom.out", "Kolom-kurva.csv", "Kolom-diagram.svg",
                              "Kolom-beban.svg"})
            all += readBytes(dir_ / f);
        outputs.push_back(all);
        EXPECT_NE(readBytes(dir_ / "default.txt").find("60.5,12,19\r\n400,30.5"),
                  std::string::npos);
    }
    for (std::size_t k = 1; k < outputs.size(); ++k) EXPECT_EQ(outputs[k], outputs[0]) << k;
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

TEST_F(Safety, ARefusedSquareBarCountIsOneMessageWithItsSuggestion) {
    writeBytes(dir_ / "default.txt", designWith({{3, "6"}}));
    const auto r = run();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Jumlah Tul. = 6; penampang persegi memuat 4 sampai 396 tulangan; usulan: "
                         "Jumlah Tul. = 8)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("peringatan"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// A design the user may not write is never replaced by a new file beside it.
// Root may write anything, so as root the run is made as "nobody".
TEST_F(Safety, AFileTheUserMayNotWriteIsNotReplaced) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    std::string asUser;
    if (::geteuid() == 0) {
        fs::permissions(dir_, fs::perms::all);  // nobody may create files here, not replace ours
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    } else {
        fs::permissions(dir_ / "default.txt", fs::perms(0444));
    }
    const std::string command =
        "cd '" + dir_.string() + "' && " + asUser + "'" KOLOM_BINARY "' -q >.out 2>.err";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_NE(readBytes(dir_ / ".err").find("default.txt tidak boleh ditulis: "), std::string::npos)
        << readBytes(dir_ / ".err");
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    fs::remove(dir_ / ".out");
    fs::remove(dir_ / ".err");
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"default.txt"}));
}

}  // namespace
}  // namespace kolom
