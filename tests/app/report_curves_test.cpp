// kolom --pdf, --svg, --png and --annotated with every curve of the run: the
// code's curve tabled with its strain and reduction factor, a utilisation
// column per curve, the detailing rules as a table, the cover from
// kolom.toml, and the pictures judging each case on every curve.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::KolomFolder;
using testing::readBytes;
using testing::writeBytes;

// Blanks and line ends collapsed, so a table row reads as one line of words.
std::string words(const std::string& s) { return std::regex_replace(s, std::regex("\\s+"), " "); }

// All white space removed, so a cell wrapped over lines reads whole again,
// and the "fi" ligature of the report's font as its two letters.
std::string glued(const std::string& s) {
    return std::regex_replace(std::regex_replace(s, std::regex("\\s+"), ""),
                              std::regex("\xEF\xAC\x81"), "fi");
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class ReportCurves : public KolomFolder {
protected:
    std::string pdfText(const char* mode = "-raw") const {
        return testing::commandOutput(std::string("pdftotext ") + mode + " '" +
                                      (dir_ / "Kolom.pdf").string() + "' - 2>&1");
    }
    std::string firstPage() const {
        return words(testing::commandOutput("pdftotext -layout -f 1 -l 1 '" +
                                            (dir_ / "Kolom.pdf").string() + "' - 2>&1"));
    }
};

// The example's squash load is Po = 10158.8 kN on every curve (the exact
// section and the code's keep the gross squash load), cut at phi Pn,max =
// 0.65 x 0.80 Po = 5282.6 kN (tied, compression-controlled); phi Po = 0.65 x
// 10158.8 = 6603.2 kN. The code's points carry the strain of the deepest
// layer by their definition: -0.003 at the squash load (the whole section at
// ecu), eps_ty = 400 / 200000 = 0.002 at the balanced point (phi 0.65),
// 0.005 where tension control begins (phi 0.90). A case of 9000 kN without
// moment lies on the load axis above the cut of every curve: 9000 / 5282.6 =
// 1.704 on each.
TEST_F(ReportCurves, TheCodeCurveIsTabledWithItsStrainAndCheckedInItsOwnColumn) {
    writeBytes(dir_ / "beban.csv", "nama;Pu;Mu\r\nG1;9000;0\r\n");
    const struct {
        const char* curves;
        bool code, exact;
        const char* caseRow;  // the case with its utilisation and verdict on each curve
    } runs[] = {
        {"--exact --code sistem", false, true, "1G19.000,00,01,704TIDAKOK1,704TIDAKOK"},
        {"--code sni2847-2019", true, false, "1G19.000,00,01,704TIDAKOK1,704TIDAKOK"},
        {"", true, false, "1G19.000,00,01,704TIDAKOK1,704TIDAKOK"},  // the code in force
        {"--exact --code sni2847-2019", true, true,
         "1G19.000,00,01,704TIDAKOK1,704TIDAKOK1,704TIDAKOK"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.curves);
        const auto done = run(std::string("-q --pdf --loads beban.csv ") + r.curves);
        ASSERT_EQ(done.status, 3) << done.err;
        const std::string text = glued(pdfText());
        EXPECT_NE(text.find(r.caseRow), std::string::npos) << text;
        for (const char* row : {
                 "KurvainteraksiSNI2847:2019",
                 "NoKeteranganPn(kN)Mn(kN-m)εtφφPn(kN)φMn(kN-m)c(mm)",
                 "1Pn010.158,80,0-0,003000,6506.603,20,0",
                 "0,002000,650",
                 "0,005000,900",
                 "UtilisasiSNIHasilSNI",
                 "KasuspenentuterhadapkurvaSNI2847:2019:no.1(G1),utilisasi1,704,TIDAKOK",
                 "KurvaSNI2847:2019:kasuspenentuno.1(G1),utilisasi1,704,TIDAKOK",
             }) {
            EXPECT_EQ(text.find(row) != std::string::npos, r.code) << row << "\n" << text;
        }
        for (const char* row : {
                 "Kurvainteraksipenampangeksak",
                 "UtilisasieksakHasileksak",
                 "Kasuspenentuterhadapkurvapenampangeksak:no.1(G1),utilisasi1,704,TIDAKOK",
             }) {
            EXPECT_EQ(text.find(row) != std::string::npos, r.exact) << row << "\n" << text;
        }
    }
}

// With a code basis the detailing rules are a table: each rule with the
// design's value, its limit, its clause and the verdict. The example has 12
// D19 (As = 12 x 283.5 = 3402 mm2) in 500 x 500 mm: 3402 / 250000 = 1.36 %
// against 1 % and 8 %; 12 bars against 4; d1 = 60 mm against 40 + 10 + 19 /
// 2 = 59.5 mm; its face bars stand 30.5 mm from the WH 300 flanges, short of
// max(1.5 x 19, 38) = 38 mm. The broken rule is a row of the table and a
// failed check of the verdict, no longer a warning besides.
TEST_F(ReportCurves, TheDetailingTableGivesEachRuleItsValueLimitAndClause) {
    ASSERT_EQ(run("-q --pdf --code sni2847-2019").status, 3);
    const std::string text = glued(pdfText());
    for (const char* row : {
             "AturanNilaiBatasPasalHasil",
             "selimutbetonsampaisengkang(d1)60,0mm≥59,5mmSNI2847:201920.6.1.3.1OK",
             "rasiotulangankolom(rho_tul)1,36%≥1,00%SNI2847:201910.6.1.1OK",
             "rasiotulangankolom(rho_tul)1,36%≤8,00%SNI2847:201910.6.1.1OK",
             "jumlahtulanganminimum(nbar)12≥4SNI2847:201910.7.3.1OK",
             "jarakbersihprofilketulangan(jarakbersih)30,5mm≥38,0mmSNI1729:2020I2.1eTIDAKOK",
             "KESIMPULAN:TIDAKOK",
             "Aturandetailperaturanyangdilanggar:1dari13,kolomTIDAKOK.•jarakbersihprofilketulangan",
             "Peringatan:0",
             "PeringatanTidakadaperingatan.",
         }) {
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    }
    // The standard curve alone keeps its report: the broken rule among the
    // warnings, no table, the verdict OK.
    ASSERT_EQ(run("-q --pdf --code sistem").status, 0);
    const std::string plain = glued(pdfText());
    EXPECT_EQ(plain.find("AturanNilaiBatasPasalHasil"), std::string::npos);
    EXPECT_NE(plain.find("Peringatandetail:1"), std::string::npos);
    EXPECT_NE(plain.find("KESIMPULAN:OK"), std::string::npos);
    EXPECT_EQ(plain.find("Tidakadaperingatan."), std::string::npos);
}

// A spiral brings its own rows to the table. Ø500 of 8 D19, cover 40 to a D10
// spiral at 50 mm: Dc = 420 mm, rho_s = 4 x 78.54 / (420 x 50) = 1.496 %
// against 0.45 ((500 / 420)^2 - 1) 30 / 420 = 1.341 %; 40 mm clear against
// max(25, 4/3 x 20) = 26.7 mm and 75 mm.
TEST_F(ReportCurves, TheDetailingTableListsTheSpiralAndTheCodeLimits) {
    writeBytes(
        dir_ / "default.txt",
        "500,60,8,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#FALSE#\r\n-1\r\n1\r\n#TRUE#\r\n");
    writeBytes(dir_ / "kolom.toml",
               "[dasar]\nkode = \"sni2847-2019\"\ntulangan_transversal = \"spiral\"\n");
    ASSERT_EQ(run("-q --pdf").status, 0);
    const std::string text = glued(pdfText());
    for (const char* row : {
             "kuattekanbeton(fc)30,0MPa≥17,0MPaSNI2847:201919.2.1.1OK",
             "diameterspiral(spiral)10,0mm≥10,0mmSNI2847:201925.7.3.2OK",
             "selimutbetonsampaisengkang(d1)60,0mm≥59,5mmSNI2847:201920.6.1.3.1OK",
             "jumlahtulanganminimum(nbar)8≥6SNI2847:201910.7.3.1OK",
             "rasiovolumetrikspiral(rho_s)1,496%≥1,341%SNI2847:201925.7.3.3OK",
             "jarakbersihlilitanspiral(jarakbersih)40,0mm≥26,7mmSNI2847:201925.7.3.1OK",
             "jarakbersihlilitanspiral(jarakbersih)40,0mm≤75,0mmSNI2847:201925.7.3.1OK",
         }) {
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    }
    EXPECT_EQ(text.find("diametersengkang"), std::string::npos);
}

// The cover comes from kolom.toml's [proyek] table; --title, --revision and
// --date each override their own field and leave the others.
TEST_F(ReportCurves, TheCoverComesFromTheProjectFileAndTheOptionsOverrideIt) {
    writeBytes(dir_ / "kolom.toml",
               "[proyek]\r\nnama = \"Gedung Kantor Dinas\"\r\nlokasi = \"Jl. Merdeka 1, "
               "Bandung\"\r\nelemen = \"K1\"\r\nlantai = \"Lantai 2\"\r\npemilik = \"Pemkot "
               "Bandung\"\r\nperencana = \"Ir. Sari\"\r\nrevisi = \"R1\"\r\ntanggal = \"1 Mei "
               "2026\"\r\n");
    const struct {
        const char* args;
        std::vector<std::string> shown, absent;
    } cases[] = {
        {"-q --pdf",
         {"Proyek Gedung Kantor Dinas", "Lokasi Jl. Merdeka 1, Bandung", "Elemen / tanda kolom K1",
          "Lantai Lantai 2", "Pemilik Pemkot Bandung", "Revisi R1", "Tanggal: 1 Mei 2026",
          "Ir. Sari"},
         {}},
        {"-q --pdf --title Menara --revision R3 --date 2-Mei-2026",
         {"Proyek Menara", "Lokasi Jl. Merdeka 1, Bandung", "Elemen / tanda kolom K1", "Revisi R3",
          "Tanggal: 2-Mei-2026"},
         {"Gedung Kantor Dinas", "Revisi R1", "1 Mei 2026"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto done = run(c.args);
        ASSERT_EQ(done.status, testing::kExampleStatus) << done.err;
        const std::string first = firstPage();
        for (const std::string& s : c.shown) EXPECT_NE(first.find(s), std::string::npos) << s;
        for (const std::string& s : c.absent) EXPECT_EQ(first.find(s), std::string::npos) << s;
    }
}

// Kolom-beban.svg judges each case on every curve of the run. At Pu = 5000
// kN the standard design curve runs between (273.6, 5282.6) and (381.2,
// 4443.6): 273.6 + 107.6 x 282.6 / 839.0 = 309.8 kN-m; the exact section's
// between (235.1, 5282.6) and (352.4, 4413.4): 273.2 kN-m; the code's between
// (236.0, 5282.6) and (352.7, 4405.7): 273.6 kN-m. A case of 290 kN-m lies
// between them: OK on the standard curve alone, NOT OK once a smaller curve
// is in the run, as the code's is by default. A case of (1500, 150) lies
// within all three. An OK case is a green dot (#009600) with its number in
// green, a case NOT OK a red cross with its number in red (#ff0000); each
// further curve is one dashed outline. With the code in the run the
// example's broken rule (I2.1e) makes every run exit 3.
TEST_F(ReportCurves, ThePicturesJudgeEveryCaseOnEveryCurveOfTheRun) {
    const struct {
        const char* curves;
        const char* load;
        std::size_t red, green, dashed;
        std::vector<std::string> legend;
        bool coded;
    } cases[] = {
        {"--code sistem", "B1;5000;290", 0, 2, 0, {}, false},
        {"", "B1;5000;290", 1, 0, 1, {"Kurva rencana SNI 2847:2019"}, true},
        {"--exact --code sistem", "B1;5000;290", 1, 0, 1, {"Kurva rencana penampang eksak"}, false},
        {"--code sni2847-2019", "B1;5000;290", 1, 0, 1, {"Kurva rencana SNI 2847:2019"}, true},
        {"--exact --code sni2847-2019",
         "B1;5000;290",
         1,
         0,
         2,
         {"Kurva rencana penampang eksak", "Kurva rencana SNI 2847:2019"},
         true},
        {"--exact --code sni2847-2019",
         "B1;1500;150",
         0,
         2,
         2,
         {"Beban, utilisasi ≤ 1 pada semua kurva"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.curves) + " " + c.load);
        writeBytes(dir_ / "beban.csv", std::string("nama;Pu;Mu\r\n") + c.load + "\r\n");
        const auto done = run(std::string("-q --svg --annotated --loads beban.csv ") + c.curves);
        ASSERT_EQ(done.status, c.red > 0 || c.coded ? 3 : 0) << done.err;
        const std::string beban = readBytes(dir_ / "Kolom-beban.svg");
        EXPECT_EQ(count(beban, "fill=\"#ff0000\""), c.red);
        EXPECT_EQ(count(beban, "fill=\"#009600\""), c.green);
        EXPECT_EQ(count(beban, "stroke-dasharray=\"8,6\""), c.dashed);
        const std::string annotated = readBytes(dir_ / "Kolom-diagram-anotasi.svg");
        for (const std::string& s : c.legend) EXPECT_NE(annotated.find(s), std::string::npos) << s;
        EXPECT_EQ(annotated.find("Kurva nominal SNI 2847:2019") != std::string::npos, c.coded);
    }
}

// Kolom-beban.png goes through the export module with the run's curves: the
// exact section's curve changes the picture of the same case.
TEST_F(ReportCurves, ThePngOfTheCasesCarriesTheFurtherCurves) {
    writeBytes(dir_ / "beban.csv", "nama;Pu;Mu\r\nB1;1500;150\r\n");
    ASSERT_EQ(run("-q --png --loads beban.csv").status, testing::kExampleStatus);
    const std::string standard = readBytes(dir_ / "Kolom-beban.png");
    const std::string diagram = readBytes(dir_ / "Kolom-diagram.png");
    ASSERT_EQ(run("-q --png --loads beban.csv --exact").status, testing::kExampleStatus);
    EXPECT_NE(readBytes(dir_ / "Kolom-beban.png"), standard);
    EXPECT_EQ(readBytes(dir_ / "Kolom-diagram.png"), diagram);  // the plain diagram stays
}

}  // namespace
}  // namespace kolom
