#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::KolomFolder;
using testing::readBytes;
using testing::writeBytes;
namespace fs = std::filesystem;

using kolom::testing::kExampleFile;
using kolom::testing::kExampleStatus;

using Cli = KolomFolder;

TEST_F(Cli, MissingDataFileStartsFromTheExample) {
    const auto r = run();
    ASSERT_EQ(r.status, kExampleStatus) << r.err;
    EXPECT_NE(r.err.find("default.txt tidak ada; dimulai dari contoh rancangan bawaan"),
              std::string::npos);
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    const std::string report = readBytes(dir_ / "Kolom.out");
    EXPECT_NE(report.find("    6          2,964.1         919.2      Kondisi Balans\r\n"),
              std::string::npos);
    // the summary lists both curves and the files written
    EXPECT_NE(r.out.find("Kondisi Balans"), std::string::npos);
    EXPECT_NE(r.out.find("-3335.2"), std::string::npos);
    EXPECT_NE(r.out.find("Kolom.out"), std::string::npos);
    // the verdict of the code in force names the rule the example breaks
    EXPECT_NE(r.out.find("Kesimpulan: TIDAK OK: tidak ada kasus beban (--loads) yang diperiksa; "
                         "aturan peraturan yang dilanggar: jarak bersih profil ke tulangan (SNI "
                         "1729:2020 I2.1e)\n"),
              std::string::npos)
        << r.out;
}

// The standard curve alone is not the code in force: the example passes with
// its broken rule as a warning, and the summary says so in one line.
TEST_F(Cli, TheStandardCurveAloneWarnsAndSaysItIsNotTheCodeInForce) {
    const auto r = run("--code sistem");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("kolom: peringatan: jarak bersih profil ke tulangan tidak memenuhi SNI "
                         "1729:2020 I2.1e: jarak bersih = 30,5 mm, syarat >= 38,0 mm\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("TIDAK OK"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\nCatatan: kurva standar (--code sistem) bukan peraturan yang berlaku; "
                         "kurva SNI 2847:2019 tidak diperiksa dan aturan detail hanya "
                         "peringatan.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Kesimpulan"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("SNI 2847:2019 (sengkang)"), std::string::npos) << r.out;
    // the same files as the code's run: Kolom.out and default.txt are the standard curve's
    const std::string report = readBytes(dir_ / "Kolom.out");
    EXPECT_EQ(run("-q").status, kExampleStatus);
    EXPECT_EQ(readBytes(dir_ / "Kolom.out"), report);
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
}

// The reading of the data file, on the standard curve alone.
TEST_F(Cli, ReadsTheDataFileAndRewritesItInNormalForm) {
    writeBytes(dir_ / "default.txt", "500,60,\"12\",19,400,30,.65,.8,2,1500,150,#FALSE#,6.5,1,0");
    const auto r = run("--quiet --code sistem");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(
        readBytes(dir_ / "default.txt"),
        "500,60,12,19\r\n400,30\r\n.65,.8\r\n2\r\n1500,150\r\n#FALSE#\r\n6\r\n1\r\n#FALSE#\r\n");
    const std::string report = readBytes(dir_ / "Kolom.out");
    EXPECT_NE(report.find("Lingkaran: dia. = 500 mm"), std::string::npos);
    EXPECT_NE(report.find("(Sb.LEMAH)"), std::string::npos);
}

TEST_F(Cli, WorksInTheFolderOfDashC) {
    fs::create_directory(dir_ / "sub");
    const auto r = run("-C sub -q");
    ASSERT_EQ(r.status, kExampleStatus) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "sub" / "Kolom.out"));
    EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
}

TEST_F(Cli, RefusedFilesAndDesignsLeaveEverythingAsItWas) {
    struct Case {
        // The content of default.txt, and a fragment that the message must hold.
        std::string file, mentions;
    };
    // The first two files cannot be read: one ends after 6 of its 15 items, the other has letters
    // in item 13. The remaining three read well but are refused as designs, for 6 bars in a
    // square, for h = 0 and for a failure at point 2 of the curve.
    const Case cases[] = {
        {"500,60,12,19\r\n400,30\r\n",
         "baris 2: berkas berakhir setelah 6 dari 15 butirnya; butir 7 (phi_kolom) tidak ada"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,abc,1,#TRUE#",
         "baris 1, butir 13 (indeks profil): berisi \"abc\", bukan bilangan"},
        {"500,60,6,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#",
         "Jumlah tulangan harus kelipatan 4 (Jumlah Tul. = 6"},
        {"0,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#", "h - kolom (mm) = 0"},
        {"500,60,40,32,5000,30,.65,.8,3,1500,150,#FALSE#,6,1,#TRUE#", "titik 2 "},
    };
    for (const Case& c : cases) {
        writeBytes(dir_ / "default.txt", c.file);
        // A report from an earlier run must survive a refusal, so one with known content is put
        // there for each case.
        writeBytes(dir_ / "Kolom.out", "old report");
        const auto r = run();
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_EQ(readBytes(dir_ / "default.txt"), c.file);
        EXPECT_EQ(readBytes(dir_ / "Kolom.out"), "old report");
    }
}

// The window's questions as warnings; on the standard curve alone the code's
// rules the design breaks are warnings too, so the run passes.
TEST_F(Cli, ChecksWarnWithoutChangingTheDesign) {
    const std::string file = "120,25,4,19,400,30,.65,.8,0,0,0,#TRUE#,0,1,#TRUE#";
    writeBytes(dir_ / "default.txt", file);
    const auto r = run("-q --code sistem");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Profil terlalu besar "), std::string::npos) << r.err;
    // The dialogs' double blanks before a value do not reach a one-line warning.
    EXPECT_NE(r.err.find("ketepi: Jarak titik berat tulangan terlalu kecil sebaiknya berjarak >= "
                         "30 mm (usulan: d1 (mm) = 30;"),
              std::string::npos)
        << r.err;
    EXPECT_NE(
        r.err.find(
            "kolom: Ukuran kolom terlalu kecil sebaiknya >= 125 mm (usulan: h - kolom (mm) = 125;"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("  "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("kelipatan 4"), std::string::npos);
    EXPECT_EQ(readBytes(dir_ / "default.txt").substr(0, 13), "120,25,4,19\r\n");
}

TEST_F(Cli, AnUnwritableReportIsAFileErrorAndTheDataFileSurvives) {
    writeBytes(dir_ / "default.txt", kExampleFile);
    // A directory in the report's place cannot be opened for writing by anyone, root included, so
    // the test does not depend on who runs it.
    fs::create_directory(dir_ / "Kolom.out");
    const auto r = run();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Kolom.out"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(dir_ / "default.txt"), kExampleFile);
    EXPECT_TRUE(fs::is_directory(dir_ / "Kolom.out"));
}

TEST_F(Cli, UsageHelpAndVersion) {
    EXPECT_EQ(run("--no-such-option").status, 2);
    const auto help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("-C"), std::string::npos);
    const auto version = run("--version");
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(version.out.rfind("kolom ", 0), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
}

// A picture size without a picture to write is a mistake in the command: it
// is refused before anything is computed, in the language the locale names.
TEST_F(Cli, ScaleWithoutPicturesIsAUsageError) {
    const struct {
        const char* language;
        const char* message;
    } cases[] = {{"id", "kolom: --scale hanya berlaku bersama --svg, --png atau --pdf\n"},
                 {"en_US", "kolom: --scale applies only together with --svg, --png or --pdf\n"}};
    for (const auto& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        const auto r = run("--scale 2");
        unsetenv("LANGUAGE");
        EXPECT_EQ(r.status, 2) << c.language;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(dir_ / "Kolom.out"));
    }
    EXPECT_EQ(run("--scale 2 --svg -q").status, kExampleStatus);
}

TEST_F(Cli, LoadCasesAreCheckedAndTheGoverningOneDecidesTheStatus) {
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nLC1,1500,150\nbig,9000,300\n\nneg,-1000,-200\n");
    const auto r = run("--loads loads.csv --svg");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.out.find("utilisasi 0.362 OK"), std::string::npos)
        << r.out;  // the stored load point
    EXPECT_NE(r.out.find("big                      9000.0       300.0  1.704 TIDAK OK"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Kasus penentu: big, utilisasi 1.704 TIDAK OK"), std::string::npos);
    const std::string picture = readBytes(dir_ / "Kolom-beban.svg");
    // One marker per row, its shape telling the verdict without colour: a
    // filled green circle for LC1 (0.362) and neg, a red cross of two thick
    // strokes for big (1.704).
    auto count = [&picture](const std::string& tag, const std::string& attributes) {
        std::size_t n = 0;
        for (std::size_t at = picture.find(tag); at != std::string::npos;
             at = picture.find(tag, at + 1)) {
            const std::string element = picture.substr(at, picture.find("/>", at) - at);
            if (element.find(attributes) != std::string::npos) ++n;
        }
        return n;
    };
    EXPECT_EQ(count("<circle ", "fill=\"#009600\" stroke=\"#009600\""), 2u);
    EXPECT_EQ(count("<circle ", "stroke=\"#ff0000\""), 0u);
    EXPECT_EQ(count("<polyline ", "stroke=\"#ff0000\" stroke-width=\"2\""), 2u);
    // Their numbers in the verdict's colour (the blue numbers are the curve's points).
    auto numbers = [&picture](const std::string& colour) {
        const std::string tag = "fill=\"" + colour + "\" xml:space=\"preserve\">";
        std::string found;
        for (std::size_t at = picture.find(tag); at != std::string::npos;
             at = picture.find(tag, at + 1)) {
            const std::size_t from = picture.find('>', at) + 1;
            found += picture.substr(from, picture.find('<', from) - from) + "|";
        }
        return found;
    };
    EXPECT_EQ(numbers("#009600"), " 1 | 3 |");
    EXPECT_EQ(numbers("#ff0000"), " 2 |");
    EXPECT_TRUE(fs::exists(dir_ / "Kolom.out"));

    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nLC1,1500,150\n");
    // within every curve: the example's broken rule alone decides, and on
    // the standard curve alone (a warning there) nothing fails
    EXPECT_EQ(run("--loads loads.csv -q").status, kExampleStatus);
    EXPECT_EQ(run("--loads loads.csv -q --code sistem").status, 0);
    EXPECT_EQ(run("--loads none.csv -q").status, 1);
    writeBytes(dir_ / "default.txt", "0,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#");
    writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nbig,9000,300\n");
    EXPECT_EQ(run("--loads loads.csv -q").status, 2);  // a refusal wins over an overload
}

TEST_F(Cli, CurveCsvHoldsBothCurves) {
    ASSERT_EQ(run("--csv -q").status, kExampleStatus);
    const std::string csv = readBytes(dir_ / "Kolom-kurva.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "point,label,Pn (kN),Mn (kN-m),phi,phiPn (kN),phiMn (kN-m)");
    std::size_t rows = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++rows;
    EXPECT_EQ(rows, 12u);  // the header and 11 points
    EXPECT_NE(csv.find("\r\n11,Full tarik,-4168.9"), std::string::npos);
    EXPECT_NE(csv.find(",0.8,-3335.1"), std::string::npos);
}

// The n-th comma-separated field of the row that starts with `start`.
std::string fieldOfRow(const std::string& csv, const std::string& start, std::size_t n) {
    // The CRLF in front ties the match to the start of a row, so the header is never found. Fields
    // count from 0: in "3,axial,2000,0,..." field 4 is the utilisation. Quotes are not
    // interpreted, so a name with a comma would shift the count. A row that is missing gives an
    // empty string, and n past the last field gives the last field again.
    const std::size_t row = csv.find("\r\n" + start);
    if (row == std::string::npos) return "";
    std::string line = csv.substr(row + 2, csv.find("\r\n", row + 2) - row - 2);
    for (std::size_t k = 0; k < n; ++k) line = line.substr(line.find(',') + 1);
    return line.substr(0, line.find(','));
}

TEST_F(Cli, LoadCheckCsvHoldsEveryCaseOnEveryCurve) {
    // On the plateau of the design curve (Pu below phiPn of PnMax, Mu = 0)
    // the utilisation is Pu / phiPn of point 2 on each curve.
    writeBytes(dir_ / "loads.csv",
               "name,Pu,Mu\nLC1,1500,150\nbig,9000,300\naxial,2000,0\n\"-1,=x\",0,0\n");
    const auto r = run("--loads loads.csv --csv --exact --svg");
    EXPECT_EQ(r.status, 3) << r.err;  // big is not OK, and the verdict column agrees
    const std::string csv = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2),
              "no,name,Pu (kN),Mu (kN-m),utilisation,utilisation exact,utilisation "
              "sni2847-2019,verdict\r\n");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
    EXPECT_EQ(fieldOfRow(csv, "1,LC1,", 7), "OK");
    EXPECT_EQ(fieldOfRow(csv, "2,big,", 7), "TIDAK OK");
    // a name that starts a formula and holds the separator is one text field
    EXPECT_NE(csv.find("\r\n4,\"=\"\"-1,=x\"\"\",0,0,0,0,0,OK\r\n"), std::string::npos) << csv;
    const double phiPn2 = std::stod(fieldOfRow(readBytes(dir_ / "Kolom-kurva.csv"), "2,", 5));
    const double exactPhiPn2 =
        std::stod(fieldOfRow(readBytes(dir_ / "Kolom-kurva-eksak.csv"), "2,", 5));
    const double codePhiPn2 =
        std::stod(fieldOfRow(readBytes(dir_ / "Kolom-kurva-sni2847-2019.csv"), "2,", 6));
    const std::string u = fieldOfRow(csv, "3,axial,", 4);
    const std::string uExact = fieldOfRow(csv, "3,axial,", 5);
    const std::string uCode = fieldOfRow(csv, "3,axial,", 6);
    EXPECT_GE(u.size(), 8u) << u;  // at least six significant digits
    EXPECT_NEAR(std::stod(u), 2000 / phiPn2, 1e-12);
    EXPECT_NEAR(std::stod(uExact), 2000 / exactPhiPn2, 1e-12);
    EXPECT_NEAR(std::stod(uCode), 2000 / codePhiPn2, 1e-12);
    EXPECT_EQ(fieldOfRow(csv, "3,axial,", 7), "OK");
    // written with the other files of the run, the CSVs after the pictures
    const std::size_t curves = r.out.find("Kolom-kurva-eksak.csv\n");
    const std::size_t cases = r.out.find("Kolom-beban.csv\n");
    ASSERT_NE(cases, std::string::npos) << r.out;
    EXPECT_LT(curves, cases);
    EXPECT_LT(r.out.find("Kolom-beban.svg\n"), curves);

    // without --csv no such file; without --exact the standard and the
    // code's columns, on the standard curve alone one utilisation column
    fs::remove(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(run("--loads loads.csv -q").status, 3);
    EXPECT_FALSE(fs::exists(dir_ / "Kolom-beban.csv"));
    EXPECT_EQ(run("--loads loads.csv --csv -q").status, 3);
    const std::string withCode = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(withCode.substr(0, withCode.find("\r\n")),
              "no,name,Pu (kN),Mu (kN-m),utilisation,utilisation sni2847-2019,verdict");
    EXPECT_EQ(fieldOfRow(withCode, "3,axial,", 5), uCode);
    EXPECT_EQ(run("--loads loads.csv --csv -q --code sistem").status, 3);
    const std::string plain = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(plain.substr(0, plain.find("\r\n")), "no,name,Pu (kN),Mu (kN-m),utilisation,verdict");
    EXPECT_EQ(fieldOfRow(plain, "3,axial,", 4), u);
}

}  // namespace
}  // namespace kolom
