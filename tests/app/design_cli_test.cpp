#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/independent_biaxial.h"
#include "input/data_file.h"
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

// Runs kolom with arguments that may hold blanks ("WH 250").
class DesignCli : public KolomFolder {
protected:
    testing::KolomRun runArgs(const std::vector<std::string>& args) const {
        return testing::runKolom(args, dir_, {dir_, {}});
    }
};

TEST_F(DesignCli, SearchWritesNothingWithoutApply) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", kLoads);
    const auto r = run("--design --loads loads.csv --top 2");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1416 kandidat"), std::string::npos) << r.out;
    // every curve of the run, the code's by default
    EXPECT_NE(r.out.find("(kurva rencana, kurva rencana penampang eksak, kurva rencana SNI "
                         "2847:2019)"),
              std::string::npos)
        << r.out;
    // 12 D25 (5890.5 mm2) and 16 D22 carry K2 on the standard curve alone but
    // not on the exact section's; 8 D32 (6434.0 mm2) would carry it, but the
    // cover to a D10 tie of 40 mm needs d1 >= 50 + dbar / 2, so at d1 = 60 only
    // bars up to D20 are detailable (SNI 2847:2019 20.6.1.3.1). Of D19, 28
    // bars leave 380 / 7 - 19 = 35.3 mm clear, under 40 mm (25.2.3), so the
    // lightest is 24 D19: 24 x 283.5 = 6804.7 mm2, 2.72 % of 250000 mm2.
    EXPECT_NE(r.out.find("   1  24 D19     tanpa profil            6804.7         2.72           "
                         "2.72  K2                  0.947 OK\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("12 D25"), std::string::npos);
    EXPECT_EQ(r.out.find("8 D32"), std::string::npos);
    EXPECT_NE(r.out.find("   2  20 D19     WH 125"), std::string::npos);
    EXPECT_EQ(r.out.find("   3  "), std::string::npos);  // --top 2
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
}

TEST_F(DesignCli, ApplyWritesWhatAHandEditedDataFileGives) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", kLoads);
    const auto r = run("--design --loads loads.csv --apply --svg --csv");
    ASSERT_EQ(r.status, 0) << r.err;

    // the same design typed by hand: 24 D19, no profile, run on the curves the
    // search used (the exact section's too)
    fs::create_directory(dir_ / "hand");
    const std::string edited =
        "500,60,24,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n-1\r\n1\r\n#TRUE#\r\n";
    writeBytes(dir_ / "hand" / "default.txt", edited);
    writeBytes(dir_ / "hand" / "loads.csv", kLoads);
    const auto byHand = run("-C hand --loads loads.csv --exact --svg --csv -q");
    ASSERT_EQ(byHand.status, 0) << byHand.err;
    for (const char* name :
         {"default.txt", "Kolom.out", "Kolom-kurva.csv", "Kolom-kurva-eksak.csv", "Kolom-beban.csv",
          "Kolom-penampang.svg", "Kolom-diagram.svg", "Kolom-beban.svg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readBytes(dir_ / name), readBytes(dir_ / "hand" / name));
    }
    EXPECT_EQ(readBytes(dir_ / "default.txt"), edited);
    // the search, then the normal run's summary and the load cases
    EXPECT_LT(r.out.find("Pencarian desain"), r.out.find("Kurva interaksi"));
    EXPECT_NE(r.out.find("Kasus penentu: K2"), std::string::npos);
}

TEST_F(DesignCli, NothingCarriesExitsThreeWithTheClosestAndTheReasons) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nbesar,20000,2000\n");
    const auto r = run("--design --loads loads.csv --apply");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.out.find("Tidak ada kandidat yang memenuhi semua syarat."), std::string::npos);
    EXPECT_NE(r.out.find("Kandidat terdekat"), std::string::npos);
    EXPECT_NE(r.out.find("besar"), std::string::npos);
    EXPECT_NE(r.out.find("TIDAK OK"), std::string::npos);
    EXPECT_NE(r.out.find("jarak bersih antar tulangan"), std::string::npos);
    EXPECT_NE(r.out.find("ada kasus beban dengan utilisasi di atas 1"), std::string::npos);
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
}

TEST_F(DesignCli, CircleWithOneProfileAndBars) {
    writeBytes(dir_ / "default.txt",
               "600,60,12,19\r\n400,30\r\n.65,.8\r\n2\r\n0,0\r\n#FALSE#\r\n5\r\n1\r\n#FALSE#\r\n");
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nG1,2500,400\n");
    const auto r =
        runArgs({"--design", "--loads", "loads.csv", "--profiles", "WH 250", "--bars", "16,22"});
    ASSERT_EQ(r.status, 0) << r.err;
    // whole counts from 6 (not only multiples of 4), and only the asked profile
    EXPECT_NE(r.out.find("WH 250"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("tanpa profil"), std::string::npos);
    EXPECT_EQ(r.out.find(" D19 "), std::string::npos);
    EXPECT_NE(r.out.find("   1  15 D16     WH 250                 12013.9"), std::string::npos);
}

// The exact curve beside the standard curve alone (the code's left out, so
// that the pictures compare the two).
TEST_F(DesignCli, ExactCurveBesideTheStandardOne) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    // inside the standard design curve near PnMax, outside the exact one
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,5000,290\n");
    fs::create_directory(dir_ / "plain");
    writeBytes(dir_ / "plain" / "default.txt", kExampleFile);
    writeBytes(dir_ / "plain" / "loads.csv", "name,Pu,Mu\nK1,5000,290\n");  // -C folder's file
    const auto plain = run("-C plain --csv --svg --loads loads.csv --code sistem");
    EXPECT_EQ(plain.status, 0) << plain.err;

    const auto r = run("--exact --csv --svg --loads loads.csv --code sistem");
    EXPECT_EQ(r.status, 3) << r.err;
    for (const char* name : {"default.txt", "Kolom.out", "Kolom-kurva.csv", "Kolom-penampang.svg",
                             "Kolom-diagram.svg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readBytes(dir_ / name), readBytes(dir_ / "plain" / name));
    }
    // Kolom-beban.svg judges the case on both curves: a green dot and number
    // (#009600) on the standard curve alone, a red cross and number (#ff0000) with
    // the exact section's curve dashed beside it.
    const std::string plainCases = readBytes(dir_ / "plain" / "Kolom-beban.svg");
    const std::string bothCases = readBytes(dir_ / "Kolom-beban.svg");
    EXPECT_NE(plainCases.find("fill=\"#009600\""), std::string::npos);
    EXPECT_EQ(plainCases.find("fill=\"#ff0000\""), std::string::npos);
    EXPECT_EQ(plainCases.find("stroke-dasharray=\"8,6\""), std::string::npos);
    EXPECT_EQ(bothCases.find("fill=\"#009600\""), std::string::npos);
    EXPECT_NE(bothCases.find("fill=\"#ff0000\""), std::string::npos);
    EXPECT_NE(bothCases.find("stroke-dasharray=\"8,6\""), std::string::npos);
    const std::string exact = readBytes(dir_ / "Kolom-kurva-eksak.csv");
    EXPECT_EQ(exact.substr(0, exact.find("\r\n")),
              "point,label,Pn (kN),Mn (kN-m),phi,phiPn (kN),phiMn (kN-m)");
    // the same squash load, a lower moment at PnMax
    EXPECT_NE(exact.find("\r\n1,Pn0,10158.8"), std::string::npos);
    EXPECT_NE(exact.find("\r\n2,PnMax dan Mn e-min,8127.06251521379,361.72"), std::string::npos);
    EXPECT_NE(r.out.find("Kurva penampang eksak (11 titik"), std::string::npos);
    EXPECT_NE(r.out.find("TIDAK OK"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "plain" / "Kolom-kurva-eksak.csv"));
}

// A profile is never proposed without a steel grade: the stored grade, else
// --grade, else bare columns only, said so.
TEST_F(DesignCli, AProfileNeedsAGrade) {
    // the example with its WH 300 but grade index -1, "nothing chosen"
    const std::string gradeless =
        "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n-1\r\n#TRUE#\r\n";
    writeBytes(dir_ / "default.txt", gradeless);
    writeBytes(dir_ / "loads.csv", kLoads);
    // 118 bare candidates of the 1416: 8 diameters of their counts, no profile
    const auto bare = run("--design --loads loads.csv --top 20");
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_NE(bare.out.find("118 kandidat"), std::string::npos) << bare.out;
    EXPECT_NE(bare.out.find("Profil tidak dicoba: rancangan belum memilih mutu baja profil (fy "
                            "profil = 0 MPa)"),
              std::string::npos)
        << bare.out;
    EXPECT_EQ(bare.out.find(" WH "), std::string::npos) << bare.out;
    // the stored design itself is warned about in every run
    const auto plain = run("-q");
    EXPECT_NE(plain.err.find("profil tanpa mutu baja: fy profil = 0 MPa (SNI 1729:2020 I1.3)"),
              std::string::npos)
        << plain.err;
    writeBytes(dir_ / "default.txt", gradeless);

    // a list of profiles alone has nothing to try
    const auto listed = runArgs({"--design", "--loads", "loads.csv", "--profiles", "WH 200"});
    EXPECT_EQ(listed.status, 2);
    EXPECT_NE(listed.err.find("beri --grade \"BJ 37\" atau --profiles none"), std::string::npos)
        << listed.err;

    // with --grade every profile is tried, and --apply stores the grade with the profile
    const auto graded = runArgs({"--design", "--loads", "loads.csv", "--grade", "BJ 41",
                                 "--profiles", "WH 200", "--apply", "-q"});
    ASSERT_EQ(graded.status, 0) << graded.err;
    const std::string written = readBytes(dir_ / "default.txt");
    EXPECT_NE(written.find("\r\n4\r\n2\r\n#TRUE#\r\n"), std::string::npos) << written;

    // a bare column chosen keeps the record's own "nothing chosen"
    writeBytes(dir_ / "default.txt", gradeless);
    const auto bareApplied = runArgs({"--design", "--loads", "loads.csv", "--grade", "BJ 41",
                                      "--profiles", "none", "--apply", "-q"});
    ASSERT_EQ(bareApplied.status, 0) << bareApplied.err;
    EXPECT_NE(readBytes(dir_ / "default.txt").find("\r\n-1\r\n-1\r\n#TRUE#\r\n"), std::string::npos)
        << readBytes(dir_ / "default.txt");

    // a stored grade wins over --grade, which is then said to be unused
    writeBytes(dir_ / "default.txt", kExampleFile);
    const auto stored = runArgs({"--design", "--loads", "loads.csv", "--grade", "BJ 41"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_NE(stored.out.find("1416 kandidat"), std::string::npos);
    EXPECT_NE(stored.err.find("--grade BJ 41 tidak dipakai: rancangan sudah memakai mutu baja "
                              "BJ 37"),
              std::string::npos)
        << stored.err;
}

// The design a search recommends carries its cases on the code in force: a
// circle 400 (d1 65, fy 420, fc 25) under Pu 0, Mu 240 kN-m. On the standard
// curve alone 11 D29 with WH 100 carries it (0.95), but on SNI 2847:2019 that
// design reads above 1 (phi 0.90 by the load rule against phi from eps_t),
// which an independent strain-compatibility model of the code confirms. By
// default the search finds nothing at 400 mm and names the curve the closest
// candidate fails; with --sizes it picks a larger column whose utilisation on
// the code's curve the independent model puts at or below 1.
TEST_F(DesignCli, TheSearchKeepsToTheCodeInForceByDefault) {
    const std::string circle =
        "400,65,8,19\r\n420,25\r\n.65,.8\r\n3\r\n0,240\r\n#FALSE#\r\n-1\r\n1\r\n#TRUE#\r\n";
    writeBytes(dir_ / "default.txt", circle);
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\na,0,240\n");
    auto codeUtilisation = [](const DataKolom& d) {
        const independent::FibreSection fibres(d, profileFor(d), d.h / 100);
        return independent::utilisation(fibres, independent::Rules::CodeTied, 0, 240, 0);
    };
    DataKolom base = recordFromContent(std::get<DataFileContent>(bacaData(circle)));

    const auto standardOnly = run("--design --loads loads.csv --code sistem");
    ASSERT_EQ(standardOnly.status, 0) << standardOnly.err;
    ASSERT_NE(standardOnly.out.find("   1  11 D29     WH 100"), std::string::npos)
        << standardOnly.out;
    DataKolom standardPick = base;
    standardPick.nbar = 11;
    standardPick.dbar = 29;
    standardPick.idx_profil = 0;  // WH 100
    EXPECT_GT(codeUtilisation(standardPick), 1.05);

    const auto r = run("--design --loads loads.csv");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.out.find("Tidak ada kandidat yang memenuhi semua syarat."), std::string::npos);
    EXPECT_NE(r.out.find("syarat yang tidak dipenuhi: ada kasus beban dengan utilisasi di atas 1 "
                         "pada kurva SNI 2847:2019"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(readBytes(dir_ / "default.txt"), circle);

    const auto sized = run("--design --loads loads.csv --sizes 400:600:50 --apply -q");
    ASSERT_EQ(sized.status, 0) << sized.err;
    const DataKolom picked =
        recordFromContent(std::get<DataFileContent>(bacaData(readBytes(dir_ / "default.txt"))));
    EXPECT_GT(picked.h, 400);
    const double u = codeUtilisation(picked);
    EXPECT_LE(u, 1.0) << picked.h << " mm, " << picked.nbar << " D" << picked.dbar;
    EXPECT_GT(u, 0.9);  // the least steel that carries it: not far below 1
}

TEST_F(DesignCli, OptionsThatNeedEachOther) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    writeBytes(dir_ / "loads.csv", kLoads);
    writeBytes(dir_ / "empty.csv", "name,Pu,Mu\n");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::vector<std::string> design = {"--design", "--loads", "loads.csv"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), design.begin(), design.end());
        return more;
    };
    const Case cases[] = {
        {{"--apply"}, "--apply hanya berlaku dengan --design"},
        {{"--bars", "16"}, "--bars hanya berlaku dengan --design"},
        {{"--top", "3", "--loads", "loads.csv"}, "--top hanya berlaku dengan --design"},
        {{"--sizes", "400:600:50", "--loads", "loads.csv"},
         "--sizes hanya berlaku dengan --design"},
        {{"--grade", "BJ 37", "--loads", "loads.csv"}, "--grade hanya berlaku dengan --design"},
        {with({"--grade", "BJ 50"}),
         "--grade: \"BJ 50\" bukan mutu baja profil; yang diterima: BJ 34, BJ 37, BJ 41"},
        {with({"--grade", "--apply"}), "--grade: nilainya tidak diberikan"},
        {{"--design"}, "--design memerlukan --loads"},
        {{"--design", "--loads", "empty.csv"}, "tidak ada kasus beban"},
        {with({"--bars", "16,x"}), "\"x\" bukan diameter"},
        {with({"--bars", "16,,19"}), "\"\" bukan diameter"},
        {with({"--bars", "0"}), "\"0\" bukan diameter"},
        {with({"--profiles", "WH 201"}), "\"WH 201\" bukan profil"},
        {with({"--top", "0"}), "--top: 0"},
    };
    for (const Case& c : cases) {
        const std::string line = c.args.back();
        const auto r = runArgs(c.args);
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << line << "\n" << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "Kolom.out")) << line;
    }
}

}  // namespace
}  // namespace kolom
