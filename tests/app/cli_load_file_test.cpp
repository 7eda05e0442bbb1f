// Load files that could turn a verdict, through the real kolom: typos on the
// first line, headers in another order, thousands separators, mixed decimal separators, UTF-16,
// zero bytes, loads beyond any column, files of bad rows and files too large to read. Each row
// checks the exit status and the message; a refused run leaves default.txt as it was and writes no
// report.

#include <gtest/gtest.h>

#include <cstdint>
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

struct LoadFileAttack {
    const char* name;
    std::string loads;        // the bytes of loads.csv
    std::uintmax_t size = 0;  // when not 0: loads.csv made this long (sparse) instead
    std::vector<std::string> args;
    int status;
    std::vector<std::string> inErr, inOut;
    std::vector<std::string> notInErr = {};
};

void PrintTo(const LoadFileAttack& a, std::ostream* os) { *os << a.name; }

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

std::string badRows(int count) {
    std::string text = "Nama,Pu,Mu\r\n";
    for (int k = 0; k < count; ++k) text += "K" + std::to_string(k) + ",1500x,150\r\n";
    return text;
}

std::string utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (const char c : ascii) out += std::string{c, '\0'};
    return out;
}

const std::vector<std::string> kLoads = {"--loads", "loads.csv"};
const std::string kRefused = "berkas ditolak seluruhnya";

class LoadFileAttacks : public KolomFolder, public ::testing::WithParamInterface<LoadFileAttack> {};

TEST_P(LoadFileAttacks, ExitStatusMessageAndFiles) {
    const LoadFileAttack& a = GetParam();
    writeBytes(dir_ / "default.txt", kExampleFile);
    if (a.size > 0) {
        writeBytes(dir_ / "loads.csv", "");
        fs::resize_file(dir_ / "loads.csv", a.size);
    } else {
        writeBytes(dir_ / "loads.csv", a.loads);
    }
    const auto before = namesIn(dir_);

    const auto r = testing::runKolom(a.args, dir_, {dir_, {}});

    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, a.status) << r.err;
    for (const std::string& part : a.inErr)
        EXPECT_NE(r.err.find(part), std::string::npos) << "no \"" << part << "\" in: " << r.err;
    for (const std::string& part : a.notInErr)
        EXPECT_EQ(r.err.find(part), std::string::npos) << "\"" << part << "\" in: " << r.err;
    for (const std::string& part : a.inOut)
        EXPECT_NE(r.out.find(part), std::string::npos) << "no \"" << part << "\" in: " << r.out;
    if (a.status == 2) {
        EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
        EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
        EXPECT_EQ(namesIn(dir_), before);
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_TRUE(fs::exists(dir_ / "Kolom.out"));
    }
}

// Expected values by hand: 9000 kN at 300 kN-m is beyond the example column
// (its design squash plateau is below 9000 kN), 9 kN at 1.5 kN-m is far inside,
// and a load of 1e-310 is the origin, utilisation 0.
std::vector<LoadFileAttack> loadFileAttacks() {
    return {
        {"TypoOnLineOneIsACase",
         "Kolom C1,9000x,400\r\nK2,100,10\r\n",
         0,
         kLoads,
         2,
         {"loads.csv, baris 1, Pu: \"9000x\" bukan angka", "satu baris tidak dapat dibaca"},
         {}},
        {"BlankGroupingOnLineOne",
         "Kolom C1;9 000;400\r\n",
         0,
         kLoads,
         2,
         {"baris 1, Pu: \"9 000\" bukan angka"},
         {}},
        {"EmptyMuOnLineOne",
         "Kolom C1,9000,\r\n",
         0,
         kLoads,
         2,
         {"baris 1, Mu: \"\" bukan angka"},
         {}},
        {"MissingMuOnLineOne",
         "Kolom C1,9000\r\n",
         0,
         kLoads,
         2,
         {"baris 1: diharapkan nama, Pu, Mu, tetapi ada 2 kolom"},
         {}},
        {"TypoOnLineOneRefusesTheDesignSearch",
         "Kolom C1,9000x,400\r\nK2,100,10\r\n",
         0,
         {"--design", "--loads", "loads.csv"},
         2,
         {"baris 1, Pu: \"9000x\""},
         {}},
        {"ThousandsPointsAloneAreAmbiguous",
         "Nama;Pu;Mu\r\nC1;9.000;100\r\nC2;12.500;300\r\n",
         0,
         kLoads,
         2,
         {"baris 2: \"9.000\" dapat berarti ribuan", "tanpa pemisah ribuan", kRefused},
         {}},
        {"BothDecimalSeparators",
         "Nama;Pu;Mu\r\nC1;1500,5;100\r\nC2;1.5;2\r\n",
         0,
         kLoads,
         2,
         {"koma desimal (baris 2: \"1500,5\")", "titik desimal (baris 3: \"1.5\")"},
         {}},
        {"ThousandsPointsWithADecimalComma",
         "\xEF\xBB\xBFNama;Pu;Mu\r\n\"C1\";9.000;300,0\r\nC2;100;10,5\r\n",
         0,
         kLoads,
         3,
         {},
         {"9000.0       300.0", "Kasus penentu: C1"}},
        {"NineWithADecimalPoint",
         "Nama;Pu;Mu\r\nC1;9.000;1.5\r\n",
         0,
         kLoads,
         kExampleStatus,
         {},
         {"9.0         1.5"}},
        {"Utf16GetsTheDataFileAdvice",
         utf16("Nama,Pu,Mu\r\nC1,9000,300\r\n"),
         0,
         kLoads,
         2,
         {"UTF-16", "simpan ulang sebagai teks biasa (ANSI atau UTF-8)"},
         {}},
        {"ZeroBytesAreNotText", std::string(4096, '\0'), 0, kLoads, 2, {"bukan berkas teks"}, {}},
        {"LoadBeyondAnyColumn",
         "Nama,Pu,Mu\r\nC1,1e307,10\r\n",
         0,
         kLoads,
         2,
         {"baris 2, Pu: \"1e307\" melebihi 1e9 kN"},
         {}},
        {"DenormalLoadIsTheOrigin",
         "Nama,Pu,Mu\r\nC1,1e-310,-1e-310\r\n",
         0,
         kLoads,
         kExampleStatus,
         {},
         {"0.000 OK"}},
        {"TwoBadFieldsAreOneBadRow",
         "Nama,Pu,Mu\r\nC1,x,y\r\n",
         0,
         kLoads,
         2,
         {"baris 2, Pu: \"x\" bukan angka; Mu: \"y\" bukan angka", "satu baris tidak dapat dibaca"},
         {}},
        {"FiftyBadRowsListedThenCounted",
         badRows(60),
         0,
         kLoads,
         2,
         {"baris 51, Pu: \"1500x\"", "... dan 10 baris lagi.", "60 baris tidak dapat dibaca"},
         {},
         {"baris 52,"}},
        // The titles say My before Mx: 500 kN-m about y takes the example
        // beyond both its curves, where read by position (as Mux) it would
        // pass on both. The independent fibre model gives 1.092 on the
        // standard curve and 1.037 on SNI 2847:2019 about y (0.839 and
        // 0.856 about x).
        {"HeaderTitlesPlaceTheMoments",
         "name,Pu,My,Mx\r\na,1500,500,0\r\n",
         0,
         kLoads,
         3,
         {},
         {"1500.0         0.0       500.0      0.0  1.092 TIDAK OK  1.037 TIDAK OK"}},
        {"HeaderTitleItCannotPlace",
         "Kombinasi;Pu (kN);Vu (kN)\r\nK1;1500;80\r\n",
         0,
         kLoads,
         2,
         {"loads.csv: baris 1: kolom ke-3 berjudul \"Vu (kN)\" tidak dikenal", kRefused},
         {}},
        {"FileBeyond256MiB",
         "",
         (std::uintmax_t{256} << 20) + 1,
         kLoads,
         2,
         {"lebih besar dari 256 MiB"},
         {}},
    };
}

INSTANTIATE_TEST_SUITE_P(RealUse, LoadFileAttacks, ::testing::ValuesIn(loadFileAttacks()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kolom
