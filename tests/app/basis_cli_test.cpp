#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::KolomFolder;
using testing::readBytes;
using testing::writeBytes;
namespace fs = std::filesystem;

using testing::kExampleFile;  // square 500, 12 D19 at 60, WH 300 of BJ 37

const std::string kHeader = "point,label,Pn (kN),Mn (kN-m),eps_t,phi,phiPn (kN),phiMn (kN-m)\r\n";

class BasisCli : public KolomFolder {
protected:
    // the files a run left, without the test's own hidden capture files
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.front() != '.') names.insert(name);
        }
        return names;
    }
};

TEST_F(BasisCli, TheCodeCurveLeavesTheStandardFilesAsTheyWere) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    const auto plain = run("--csv -q --code sistem");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(fs::exists(dir_ / "Kolom-kurva-sni2847-2019.csv"));
    const std::string report = readBytes(dir_ / "Kolom.out");
    const std::string curve = readBytes(dir_ / "Kolom-kurva.csv");
    const auto coded = run("--csv --code sni2847-2019");
    ASSERT_EQ(coded.status, testing::kExampleStatus) << coded.err;
    EXPECT_EQ(readBytes(dir_ / "Kolom.out"), report);
    EXPECT_EQ(readBytes(dir_ / "Kolom-kurva.csv"), curve);
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    const std::string code = readBytes(dir_ / "Kolom-kurva-sni2847-2019.csv");
    // the code in force is the default: a run without --code is the same run
    fs::remove(dir_ / "Kolom-kurva-sni2847-2019.csv");
    const auto byDefault = run("--csv -q");
    ASSERT_EQ(byDefault.status, testing::kExampleStatus) << byDefault.err;
    EXPECT_EQ(readBytes(dir_ / "Kolom-kurva-sni2847-2019.csv"), code);
    EXPECT_EQ(readBytes(dir_ / "Kolom.out"), report);
    EXPECT_EQ(code.rfind(kHeader, 0), 0u);
    // Po = 25.5 (250000 - 3402.35 - 11700) + 400 x 3402.35 + 240 x 11700
    //    = 5989890 + 1360940 + 2808000 = 10158830 N, the standard Pn0
    EXPECT_NE(code.find("\r\n1,Pn0,10158.8281440172,0,-0.003,0.65,"), std::string::npos) << code;
    EXPECT_NE(code.find(",Kendali tarik,"), std::string::npos);
    // full tension: no strain, phi 0.90
    EXPECT_NE(code.find(",Full tarik,-4168.9379375351,0,,0.9,"), std::string::npos) << code;
    EXPECT_NE(coded.out.find("Kurva SNI 2847:2019 (sengkang): beta1 = 0.8357"), std::string::npos)
        << coded.out;
}

// --code takes a comma list or is repeated; each code adds its own curve
// file, its column of the load checks and its summary line, in the
// registry's order; the standard files stay as they were.
TEST_F(BasisCli, SeveralCodesEachAddTheirCurve) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\r\nA,1500,150\r\n");
    const auto one = run("--csv -q --code sni2847-2019 --loads loads.csv");
    const std::string report = readBytes(dir_ / "Kolom.out");
    const std::string sni = readBytes(dir_ / "Kolom-kurva-sni2847-2019.csv");
    for (const char* args : {"--csv --code aci318m-19,sni2847-2019 --loads loads.csv",
                             "--csv --code aci318m-19 --code sni2847-2019 --loads loads.csv"}) {
        SCOPED_TRACE(args);
        fs::remove(dir_ / "Kolom-kurva-aci318m-19.csv");
        const auto both = run(args);
        EXPECT_EQ(both.status, one.status) << both.err;
        EXPECT_EQ(readBytes(dir_ / "Kolom.out"), report);
        EXPECT_EQ(readBytes(dir_ / "Kolom-kurva-sni2847-2019.csv"), sni);
        const std::string aci = readBytes(dir_ / "Kolom-kurva-aci318m-19.csv");
        EXPECT_EQ(aci.rfind(kHeader, 0), 0u);
        EXPECT_NE(aci.find(",Kendali tarik,"), std::string::npos);
        const std::string checks = readBytes(dir_ / "Kolom-beban.csv");
        const std::size_t s = checks.find("sni2847-2019");
        const std::size_t a = checks.find("aci318m-19");
        ASSERT_NE(s, std::string::npos) << checks;
        ASSERT_NE(a, std::string::npos) << checks;
        EXPECT_LT(s, a);
        EXPECT_NE(both.out.find("Kurva SNI 2847:2019 (sengkang): beta1 = 0.8357"),
                  std::string::npos)
            << both.out;
        EXPECT_NE(both.out.find("Kurva ACI 318M-19 (sengkang): beta1 = 0.8357"), std::string::npos)
            << both.out;
    }
    // kolom.toml's list is the same run
    fs::remove(dir_ / "Kolom-kurva-aci318m-19.csv");
    writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = [\"sni2847-2019\", \"aci318m-19\"]\n");
    EXPECT_EQ(run("--csv -q --loads loads.csv").status, one.status);
    EXPECT_TRUE(fs::exists(dir_ / "Kolom-kurva-aci318m-19.csv"));
}

TEST_F(BasisCli, RefusedSettingsWriteNothing) {
    struct Case {
        const char* what;
        const char* args;
        const char* project;  // kolom.toml, or none
        const char* message;
    };
    const Case cases[] = {
        {"transverse on the standard curve alone", "--code sistem --transverse spiral", nullptr,
         "--transverse hanya berlaku dengan kurva peraturan desain"},
        {"transverse without a code in the file", "--transverse tied",
         "[dasar]\nkode = \"sistem\"\n",
         "--transverse hanya berlaku dengan kurva peraturan desain"},
        // the code in force by default: a spiral round a square is its refusal
        {"square with spiral by default", "--transverse spiral", nullptr,
         "tulangan spiral hanya untuk kolom bulat"},
        {"square with spiral", "--code sni2847-2019 --transverse spiral", nullptr,
         "tulangan spiral hanya untuk kolom bulat"},
        // refused before a search, not as a search where nothing can be computed
        {"design of a square with spiral",
         "--design --loads loads.csv --code sni2847-2019 --transverse spiral", nullptr,
         "tulangan spiral hanya untuk kolom bulat"},
        {"unknown basis", "--code aci318", nullptr, "--code"},
        {"bad project file", "", "[dasar]\nkode = \"aci318\"\n",
         "kolom.toml baris 2: nilai dasar.kode tidak dapat dipakai; yang diterima: "
         "\"sni2847-2019\", \"aci318m-19\", \"sistem\""},
        {"sistem with a code", "--code sistem,aci318m-19", nullptr,
         "--code sistem berarti kurva standar saja"},
        {"a spiral square on the second code", "--code aci318m-19 --transverse spiral", nullptr,
         "tulangan spiral hanya untuk kolom bulat"},
        {"spiral square from the file", "",
         "[dasar]\nkode = \"sni2847-2019\"\n"
         "tulangan_transversal = \"spiral\"\n",
         "tulangan spiral hanya untuk kolom bulat"},
        // as --transverse spiral is, also without the code's curve
        {"spiral square from the file, no code", "", "[dasar]\ntulangan_transversal = \"spiral\"\n",
         "tulangan spiral hanya untuk kolom bulat"},
        {"spiral square from the file, code turned off", "--code sistem",
         "[dasar]\nkode = \"sni2847-2019\"\ntulangan_transversal = \"spiral\"\n",
         "tulangan spiral hanya untuk kolom bulat"},
        {"a detail above a metre", "", "[detail]\nselimut = 40\nagregat = 1200\n",
         "kolom.toml baris 3: nilai detail.agregat tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 sampai 1000 (mm)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fs::remove_all(dir_ / "Kolom.out");
        writeBytes(dir_ / "default.txt", kExampleFile);
        writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,3000,300\n");
        fs::remove(dir_ / "kolom.toml");
        if (k.project) writeBytes(dir_ / "kolom.toml", k.project);
        const auto r = run(k.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
        EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    }
}

// A kolom.toml that cannot be read is never taken for no file: its code basis
// would vanish from the verdict without a word. A link to nothing, a folder or
// a file above 1 MiB in its place, or text the TOML library cannot read
// safely, computes and writes nothing.
TEST_F(BasisCli, AProjectFileThatCannotBeReadWritesNothing) {
    struct Case {
        const char* what;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"a link to nothing", 1,
         "kolom.toml adalah tautan simbolik ke hilang.toml, yang tidak ada"},
        {"a folder", 1, "kolom.toml"},
        {"above 1 MiB", 2, "kolom.toml lebih besar dari 1 MiB dan tidak dibaca"},
        {"a character the library trips on", 2,
         "kolom.toml baris 2: bukan TOML yang sah (karakter di luar ASCII di luar tanda kutip"},
        {"a header cut short", 2, "kolom.toml baris 1: bukan TOML yang sah (diharapkan kunci"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fs::remove_all(dir_ / "kolom.toml");
        fs::remove_all(dir_ / "Kolom.out");
        writeBytes(dir_ / "default.txt", kExampleFile);
        const std::string what = k.what;
        if (what == "a link to nothing") {
            fs::create_symlink("hilang.toml", dir_ / "kolom.toml");
        } else if (what == "a folder") {
            fs::create_directory(dir_ / "kolom.toml");
        } else if (what == "above 1 MiB") {
            writeBytes(dir_ / "kolom.toml", "# besar\n");
            fs::resize_file(dir_ / "kolom.toml", (std::uintmax_t{1} << 20) + 1);
        } else if (what == "a character the library trips on") {
            writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \xCF\xB0\n");
        } else {
            writeBytes(dir_ / "kolom.toml", "[?\n");
        }
        const auto before = files();
        const auto r = run("-q");
        EXPECT_EQ(r.status, k.status) << r.err;
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("tidak ada yang dihitung atau ditulis"), std::string::npos) << r.err;
        EXPECT_EQ(files(), before);
        EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    }
}

TEST_F(BasisCli, TheProjectFileChoosesTheBasisAndTheOptionsOverrideIt) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "kolom.toml",
               "[dasar]\r\nkode = \"sni2847-2019\"\r\n[detail]\r\nselimut = 45\r\nwarna = 1\r\n");
    const auto fromFile = run("--csv -q");
    ASSERT_EQ(fromFile.status, 3) << fromFile.err;  // the cover rule of the code is broken
    EXPECT_TRUE(fs::exists(dir_ / "Kolom-kurva-sni2847-2019.csv"));
    EXPECT_NE(fromFile.err.find("kolom.toml baris 5: detail.warna tidak dikenal dan diabaikan"),
              std::string::npos)
        << fromFile.err;
    // cover 45 + 10 + 9.5 = 64.5 > 60
    EXPECT_NE(fromFile.err.find("kolom: TIDAK OK: selimut beton sampai sengkang tidak memenuhi SNI "
                                "2847:2019 20.6.1.3.1: d1 = 60,0 mm, syarat >= 64,5 mm"),
              std::string::npos)
        << fromFile.err;
    fs::remove(dir_ / "Kolom-kurva-sni2847-2019.csv");
    const auto overridden = run("--csv -q --code sistem");
    ASSERT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_FALSE(fs::exists(dir_ / "Kolom-kurva-sni2847-2019.csv"));
    EXPECT_NE(overridden.err.find("kolom: peringatan: selimut beton sampai sengkang"),
              std::string::npos)
        << overridden.err;
    // with the file's code, --transverse is accepted (a square stays tied)
    EXPECT_EQ(run("-q --transverse tied").status, 3);
    // kode = "sistem" in the file is the standard curve alone, as --code sistem
    writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    const auto standard = run("--csv");
    ASSERT_EQ(standard.status, 0) << standard.err;
    EXPECT_FALSE(fs::exists(dir_ / "Kolom-kurva-sni2847-2019.csv"));
    EXPECT_NE(standard.out.find("\nCatatan: kurva standar (--code sistem) bukan peraturan yang "
                                "berlaku;"),
              std::string::npos)
        << standard.out;
    EXPECT_EQ(standard.out.find("Kesimpulan"), std::string::npos) << standard.out;
    EXPECT_NE(standard.err.find("kolom: peringatan: jarak bersih profil ke tulangan"),
              std::string::npos)
        << standard.err;
}

// The example at Pu = 5250 kN, Mu = 250 kN-m: within the standard curve
// (between its points 2 and 3 at about 278 kN-m), outside the code's, which
// is cut lower by its exact section and block (about 240 kN-m there).
TEST_F(BasisCli, ACaseBeyondTheCodeCurveAloneExitsThree) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,5250,250\nK2,1000,300\n");
    const auto standard = run("--loads loads.csv -q --code sistem");
    EXPECT_EQ(standard.status, 0) << standard.err;
    const auto coded = run("--loads loads.csv --code sni2847-2019 --csv");
    EXPECT_EQ(coded.status, 3) << coded.err;
    // the code's curve is a curve of the run: its column in the case table,
    // in the governing line and in Kolom-beban.csv
    const std::size_t row = coded.out.find("   1  K1 ");
    ASSERT_NE(row, std::string::npos) << coded.out;
    const std::string k1 = coded.out.substr(row, coded.out.find('\n', row) - row);
    EXPECT_NE(k1.find(" OK "), std::string::npos) << k1;  // the standard curve carries it
    EXPECT_EQ(k1.substr(k1.size() - 8), "TIDAK OK") << k1;
    EXPECT_NE(coded.out.find("Kasus penentu: K1"), std::string::npos) << coded.out;
    EXPECT_NE(coded.out.find("utilisasi SNI"), std::string::npos) << coded.out;
    const std::string table = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(table.rfind("no,name,Pu (kN),Mu (kN-m),utilisation,utilisation sni2847-2019,"
                          "verdict\r\n",
                          0),
              0u)
        << table;
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// The search keeps to the detailing rules with or without a code basis: at
// d1 = 60 a D10 tie under 40 mm of cover leaves room for bars up to 2 x (60 -
// 50) = 20 mm (SNI 2847:2019 20.6.1.3.1), and the WH 300 is 30.5 mm from the
// face bars, short of 38 (SNI 1729:2020 I2.1e). The standard basis's own rules alone
// would pick 12 D25. The code's curve is searched too, by default.
TEST_F(BasisCli, DesignUnderTheCodeKeepsToTheDetailingRules) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,3000,300\nK2,1500,450\nK3,500,350\n");
    struct Case {
        const char* options;
        bool codeCurve;
    };
    for (const Case& k :
         {Case{" --code sistem", false}, Case{"", true}, Case{" --code sni2847-2019", true}}) {
        SCOPED_TRACE(k.options);
        const auto r = run(std::string("--design --loads loads.csv --top 1") + k.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.find("   1  12 D25"), std::string::npos) << r.out;
        const std::size_t first = r.out.find("   1  ");
        ASSERT_NE(first, std::string::npos) << r.out;
        const std::string line = r.out.substr(first, r.out.find('\n', first) - first);
        for (const char* big : {" D22 ", " D25 ", " D29 ", " D32 ", " D36 ", "WH 300", "WH 350"})
            EXPECT_EQ(line.find(big), std::string::npos) << line;
        const std::string header = r.out.substr(0, r.out.find('\n'));
        EXPECT_EQ(header.find("kurva rencana SNI 2847:2019") != std::string::npos, k.codeCurve)
            << header;
    }
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

TEST_F(BasisCli, DesignWithCsvWritesTheRankedCandidates) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,3000,300\nK2,1500,450\nK3,500,350\n");
    const auto r = run("--design --loads loads.csv --csv --top 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string table = readBytes(dir_ / "Kolom-desain.csv");
    EXPECT_EQ(table.rfind("rank,nbar,dbar (mm),profile,", 0), 0u) << table;
    // a utilisation and a governing case per curve of the search
    EXPECT_EQ(table.substr(0, table.find("\r\n")).substr(table.find(",governing case,")),
              ",governing case,utilisation,utilisation system,governing case system,"
              "utilisation exact,governing case exact,utilisation sni2847-2019,governing case "
              "sni2847-2019")
        << table;
    // the printed best, 24 D19 without profile (the lightest detailable one,
    // see DesignCli.SearchWritesNothingWithoutApply): 24 x 0.25 x pi x 361 =
    // 6804.69 mm2, 2.72 % of 250000 mm2, governed by K2
    // (the last digit of the area is the rounding of its product's order)
    const std::size_t best = table.find("\r\n1,24,19,none,6804.6896876754");
    ASSERT_NE(best, std::string::npos) << table;
    const std::string row = table.substr(best + 2, table.find("\r\n", best + 2) - best - 2);
    EXPECT_NE(row.find(",2.72187587507019,2.72187587507019,K2,0.9"), std::string::npos) << row;
    EXPECT_NE(table.find("\r\n2,"), std::string::npos);  // every valid candidate, not --top
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// 3000 kN needs Po >= 3000 / (0.65 x 0.8) = 5769 kN; a 300 mm square of fc 30
// with 8 % of fy 400 steel has 25.5 x 82800 + 400 x 7200 = 4991 kN, so the
// size comes from 400 up, and --apply stores it with the bars.
TEST_F(BasisCli, SizesFindTheSmallestColumnThatCarries) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,3000,300\nK2,1500,450\n");
    const auto r = run("--design --loads loads.csv --profiles none --sizes 300:700:100 --apply");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t at = r.out.find("Ukuran kolom h = ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string h = r.out.substr(at + 17, 3);
    EXPECT_TRUE(h == "400" || h == "500" || h == "600" || h == "700") << h;
    EXPECT_EQ(readBytes(dir_ / "default.txt").rfind(h + ",60,", 0), 0u);
    struct Case {
        const char* sizes;
        int status;
    };
    const Case cases[] = {
        {"300:700", 2}, {"700:300:100", 2}, {"400:800:0", 2}, {"a:b:c", 2}, {"300:300:1", 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sizes);
        writeBytes(dir_ / "default.txt", kExampleFile);
        fs::remove(dir_ / "Kolom.out");
        const auto bad = run(
            std::string("--design --loads loads.csv --profiles none --apply --sizes ") + k.sizes);
        EXPECT_EQ(bad.status, k.status) << bad.err;
        EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
        EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
    }
}

}  // namespace
}  // namespace kolom
