// kolom --pdf as a user runs it: the text of Kolom.pdf (pdftotext) against the
// core's own results, its pages (pdfinfo), and equal documents for equal designs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "analysis/basis_sni2847.h"
#include "analysis/design_basis.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "input/data_file.h"
#include "input/load_cases.h"
#include "model/data_kolom.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

// A number as an Indonesian document writes it: the fixed format's grouping
// "," and decimal "." trade places (10,158.8 is 10.158,8).
std::string indonesianNumber(double v, int decimals, bool group) {
    std::string s = fixedNumber(v, decimals, group);
    for (char& c : s) c = c == ',' ? '.' : c == '.' ? ',' : c;
    return s;
}

using testing::KolomFolder;
using testing::KolomRun;
using testing::readBytes;
using testing::runKolom;
using testing::writeBytes;

// Blanks and line ends collapsed, so a table row reads as one line of words.
std::string words(std::string s) {
    s = std::regex_replace(s, std::regex("[ \\t\\r\\n\\f]+"), " ");
    return s;
}

// All white space removed: a name wrapped over lines inside its cell reads
// whole again, and a table row reads as one string.
std::string glued(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f') out += c;
    }
    return out;
}

// A word of pdftotext -bbox: its box in points, y down, on its page.
struct PlacedWord {
    int page;
    double x0, y0, x1, y1;
    std::string text;
};

std::vector<PlacedWord> placedWords(const std::string& bbox) {
    std::vector<PlacedWord> words;
    const std::regex item(
        "<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
        "yMax=\"([-0-9.]+)\">([^<]*)</word>");
    int page = 0;
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), item);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back(
            {page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
}

// Every word of the document on its A4 page inside the margins of 50 points,
// the running head above 45 points, the page number below 795, the rest
// between them (the page's content ends 52 points above its foot), and no two
// words of a page on top of each other.
void expectWordsInTheirPlaces(const std::vector<PlacedWord>& words) {
    constexpr double kSlack = 0.5;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PlacedWord& w = words[i];
        SCOPED_TRACE("page " + std::to_string(w.page) + ", \"" + w.text + "\"");
        EXPECT_GE(w.x0, 50 - kSlack);
        EXPECT_LE(w.x1, 595.28 - 50 + kSlack);
        const bool head = w.y1 <= 45, foot = w.y0 >= 795;
        if (!head && !foot) {
            EXPECT_GE(w.y0, 55);
            EXPECT_LE(w.y1, 841.89 - 52 + kSlack);
        }
        for (std::size_t j = i + 1; j < words.size() && words[j].page == w.page; ++j) {
            const PlacedWord& o = words[j];
            const bool overlap = std::min(w.x1, o.x1) - std::max(w.x0, o.x0) > kSlack &&
                                 std::min(w.y1, o.y1) - std::max(w.y0, o.y0) > kSlack;
            EXPECT_FALSE(overlap) << "over \"" << o.text << "\"";
        }
    }
}

class PdfReport : public KolomFolder {
protected:
    // The text in the order it is painted: a row's cells one after another.
    std::string rawText() const {
        return testing::commandOutput("pdftotext -raw '" + (dir_ / "Kolom.pdf").string() +
                                      "' - 2>&1");
    }
    std::vector<PlacedWord> placed() const {
        return placedWords(testing::commandOutput("pdftotext -bbox '" +
                                                  (dir_ / "Kolom.pdf").string() + "' - 2>&1"));
    }
    std::string pdfText() const {
        return testing::commandOutput("pdftotext -layout '" + (dir_ / "Kolom.pdf").string() +
                                      "' - 2>&1");
    }
    std::string pdfInfo() const {
        return testing::commandOutput("pdfinfo '" + (dir_ / "Kolom.pdf").string() + "' 2>&1");
    }
    int pages() const {
        std::smatch m;
        const std::string info = pdfInfo();
        return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : 0;
    }
};

TEST_F(PdfReport, DesignValuesAndEveryCurveRowMatchTheComputation) {
    const KolomRun run =
        runKolom({"-q", "--pdf", "--title", "Kolom K1 lantai 2"}, dir_, {dir_, {}});
    ASSERT_EQ(run.status, testing::kExampleStatus) << run.err;
    const std::string info = pdfInfo();
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_GE(pages(), 2);

    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    const std::string text = pdfText();
    const std::string flat = words(text);
    for (const std::string& s :
         {std::string("Kolom K1 lantai 2"), std::string("kolom 0.1.0"), std::string("Persegi"),
          std::string("12 D19, fy = 400 MPa"),
          std::string("WH 300 (H = 300, B = 300, tw = 10, tf = 15 mm)"),
          std::string("BJ 37, fyp = 240 MPa"), std::string("Sumbu Kuat"),
          "Pn0 " + indonesianNumber(r.TitikKurva[0].Pn, 1, true) + " kN",
          "Pn_batas " + indonesianNumber(r.totals.Pn_batas / 1000, 1, true) + " kN",
          "Pnb = " + indonesianNumber(r.TitikKurva[5].Pn, 1, true) + " kN",
          indonesianNumber(r.totals.rho_total, 2, true) + " %",
          // the drawings' own texts, as text: dimensions, axes, legend
          std::string("h = 500 mm"), std::string("d1 = 60"), std::string("Mn (kN-m)"),
          std::string("Pn (kN)"), std::string("Kurva nominal (Pn, Mn)"),
          std::string("Persegi 500 mm, 12 D19, d1 = 60 mm")}) {
        EXPECT_NE(flat.find(s), std::string::npos) << s;
    }
    // Every page carries the title and its number.
    for (int k = 1, n = pages(); k <= n; ++k) {
        EXPECT_NE(flat.find("Halaman " + std::to_string(k) + " dari " + std::to_string(n)),
                  std::string::npos);
    }
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const auto& n = r.TitikKurva[k];
        const auto& red = r.TitikKurvaReduksi[k];
        const std::string row =
            std::to_string(k + 1) + " " + n.Keterangan + " " + indonesianNumber(n.Pn, 1, true) +
            " " + indonesianNumber(n.Mn, 1, true) + " " + indonesianNumber(red.phi, 2, false) +
            " " + indonesianNumber(red.phiPn, 1, true) + " " + indonesianNumber(red.phiMn, 1, true);
        EXPECT_NE(flat.find(row), std::string::npos) << row;
    }
    // The stored load point is the one case; no date without one given.
    EXPECT_NE(flat.find("1 Titik beban 1.500,0 150,0 " +
                        indonesianNumber(utilisation(r, 1500, 150), 3, false) + " OK"),
              std::string::npos)
        << flat;
    EXPECT_EQ(flat.find("Tanggal"), std::string::npos);
}

TEST_F(PdfReport, ManyLoadCasesBreakAcrossPagesWithTheirUtilisation) {
    std::string csv = "nama,Pu,Mu\n";
    std::vector<LoadCase> cases;
    for (int k = 1; k <= 90; ++k) {
        cases.push_back({"LC" + std::to_string(k), -4000.0 + 150 * k, 10.0 * k});
        csv += cases.back().name + "," + boxText(cases.back().Pu) + "," + boxText(cases.back().Mu) +
               "\n";
    }
    writeBytes(dir_ / "beban.csv", csv);
    // the standard curve's table alone
    const KolomRun run = this->run("-q --pdf --loads beban.csv --title Uji --code sistem");
    ASSERT_EQ(run.status, 3) << run.err;  // some cases exceed the capacity
    const DataKolom d = exampleDesign();
    const std::vector<CheckedCase> checked = checkLoadCases(Hitung(d, profileFor(d)), cases);
    const std::string flat = words(pdfText());
    const CheckedCase* governing = &checked[0];
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const CheckedCase& c = checked[k];
        const std::string u =
            std::isfinite(c.utilisation) ? indonesianNumber(c.utilisation, 3, false) : "∞";
        const std::string row = std::to_string(k + 1) + " " + c.load.name + " " +
                                indonesianNumber(c.load.Pu, 1, true) + " " +
                                indonesianNumber(c.load.Mu, 1, true) + " " + u + " " +
                                (c.ok() ? "OK" : "TIDAK OK");
        EXPECT_NE(flat.find(row), std::string::npos) << row;
        if (c.utilisation > governing->utilisation) governing = &c;
    }
    EXPECT_NE(flat.find("Kasus penentu: no. " + std::string(governing->load.name.substr(2)) + " (" +
                        governing->load.name + ")"),
              std::string::npos);
    const int n = pages();
    ASSERT_GE(n, 3);
    // Every page carries the title and its number; the case table's heading
    // opens each page it continues on.
    const std::string text = pdfText();
    for (int k = 1; k <= n; ++k) {
        EXPECT_NE(text.find("Halaman " + std::to_string(k) + " dari " + std::to_string(n)),
                  std::string::npos);
    }
    std::size_t headings = 0;
    for (std::size_t at = 0;
         (at = flat.find("No Nama Pu (kN) Mu (kN-m) Utilisasi Hasil", at)) != std::string::npos;
         ++at) {
        ++headings;
    }
    EXPECT_GE(headings, 2u);
}

// 150 cases on one ray from the origin, Pu = 100 k kN and Mu = 2 k kN-m for
// case k: the utilisation grows with k on every curve, so case 150 governs and
// the diagram marks cases 51 to 150. Their names are long: load combinations
// that differ only after the width of a cell, words, and one name with no
// place to break at all.
std::string caseName(int k) {
    switch (k % 4) {
        case 0:
            return "1.2D+1.0L+1.0Ex+0.3Ey";
        case 1:
            return "1.2D+1.0L+1.0Ex-0.3Ey";
        case 2:
            return "Gempa arah X dengan eksentrisitas tak terduga, kombinasi " + std::to_string(k);
        default:
            return "TanpaCelahSatuPun" + std::string(60, 'W') + std::to_string(k);
    }
}

TEST_F(PdfReport, EveryCaseIsListedWholeUnderItsOwnNumberAndTheDiagramSaysWhatItMarks) {
    std::string csv = "nama;Pu;Mu\r\n";
    std::vector<LoadCase> cases;
    for (int k = 1; k <= 150; ++k) {
        cases.push_back({caseName(k), 100.0 * k, 2.0 * k});
        csv += "\"" + caseName(k) + "\";" + std::to_string(100 * k) + ";" + std::to_string(2 * k) +
               "\r\n";
    }
    writeBytes(dir_ / "beban.csv", csv);
    const DataKolom d = exampleDesign();
    const HasilKurva standard = Hitung(d, profileFor(d));
    const HasilKurva exact = Hitung(d, profileFor(d), kExactBasis);
    auto cell = [](double u) { return indonesianNumber(u, 3, false); };
    auto verdict = [](double u) { return std::string(u <= 1 ? "OK" : "TIDAKOK"); };
    for (const bool withExact : {false, true}) {
        SCOPED_TRACE(withExact ? "--exact" : "standard curve only");
        const KolomRun run =
            this->run(std::string("-q --pdf --loads beban.csv --title Uji --code sistem") +
                      (withExact ? " --exact" : ""));
        ASSERT_EQ(run.status, 3) << run.err;  // the later cases exceed the capacity
        const std::string text = glued(rawText());
        for (int k = 1; k <= 150; ++k) {
            const LoadCase& c = cases[static_cast<std::size_t>(k - 1)];
            const double u = utilisation(standard, c.Pu, c.Mu);
            std::string row = std::to_string(k) + c.name + indonesianNumber(c.Pu, 1, true) +
                              indonesianNumber(c.Mu, 1, true) + cell(u) + verdict(u);
            if (withExact) {
                const double e = utilisation(exact, c.Pu, c.Mu);
                row += cell(e) + verdict(e);
            }
            EXPECT_NE(text.find(glued(row)), std::string::npos) << row;
        }
        const std::string last = glued(caseName(150));
        const std::string u150 = cell(utilisation(standard, 15000, 300));
        EXPECT_NE(text.find(withExact ? "Kasuspenentuterhadapkurvastandar:no.150(" + last + ")," +
                                            "utilisasi" + u150
                                      : "Kasuspenentu:no.150(" + last + "),utilisasi" + u150),
                  std::string::npos);
        if (withExact) {
            EXPECT_NE(text.find("Kasuspenentuterhadapkurvapenampangeksak:no.150(" + last + ")"),
                      std::string::npos);
        }
        EXPECT_NE(text.find("Ditandai100dari150kasusbeban(utilisasitertinggi)"), std::string::npos);
        expectWordsInTheirPlaces(placed());
    }
}

// Control characters, the bidirectional controls and the line separator would
// hide or reorder what a user signs: the title and the names show them as
// escapes. A title without a blank wraps inside its block.
TEST_F(PdfReport, TitlesAndNamesShowTheirControlsAsEscapesAndLongTitlesWrap) {
    const std::string title =
        "Gedung\xE2\x80\xAE"
        "Kantor\x1b[31m" +
        std::string(20, 'K') + "PanjangSekaliTanpaSpasi" + std::string(60, 'L') + "Akhir";
    writeBytes(dir_ / "beban.csv",
               "nama,Pu,Mu\n\"\xE2\x81\xA6Kiri\xE2\x81\xA9Kanan\xE2\x80\xA8"
               "Baru\",1000,100\n");
    ASSERT_EQ(runKolom({"-q", "--pdf", "--loads", "beban.csv", "--title", title}, dir_, {dir_, {}})
                  .status,
              testing::kExampleStatus);
    const std::string raw = rawText();
    for (const char* control :
         {"\xE2\x80\xAE", "\x1b", "\xE2\x81\xA6", "\xE2\x81\xA9", "\xE2\x80\xA8"}) {
        EXPECT_EQ(raw.find(control), std::string::npos);
    }
    const std::string text = glued(raw);
    EXPECT_NE(text.find("Gedung\\u202eKantor\\x1b[31m" + std::string(20, 'K') +
                        "PanjangSekaliTanpaSpasi" + std::string(60, 'L') + "Akhir"),
              std::string::npos)
        << text.substr(0, 400);
    EXPECT_NE(text.find("1\\u2066Kiri\\u2069Kanan\\u2028Baru1.000,0100,0"), std::string::npos);
    EXPECT_NE(
        text.find("Kasuspenentuterhadapkurvastandar:no.1(\\u2066Kiri\\u2069Kanan\\u2028Baru)"),
        std::string::npos);
    expectWordsInTheirPlaces(placed());
}

TEST_F(PdfReport, EqualDesignsGiveEqualBytesAndTheDateComesOnlyWhenGiven) {
    ASSERT_EQ(run("-q --pdf").status, testing::kExampleStatus);
    const std::string first = readBytes(dir_ / "Kolom.pdf");
    ASSERT_EQ(run("-q --pdf").status, testing::kExampleStatus);
    EXPECT_EQ(readBytes(dir_ / "Kolom.pdf"), first);
    EXPECT_EQ(words(pdfText()).find("Tanggal"), std::string::npos);
    EXPECT_EQ(pdfInfo().find("CreationDate"), std::string::npos) << pdfInfo();

    ASSERT_EQ(runKolom({"-q", "--pdf", "--date", "3 Maret 2026"}, dir_, {dir_, {}}).status,
              testing::kExampleStatus);
    EXPECT_NE(words(pdfText()).find("Tanggal: 3 Maret 2026"), std::string::npos);
    ASSERT_EQ(
        std::system(("cd '" + dir_.string() +
                     "' && SOURCE_DATE_EPOCH=1700000000 '" KOLOM_BINARY "' -q --pdf 2>/dev/null")
                        .c_str()) /
            256,
        testing::kExampleStatus);
    EXPECT_NE(words(pdfText()).find("Tanggal: 2023-11-14"), std::string::npos);
    EXPECT_NE(pdfInfo().find("Tue Nov 14 22:13:20 2023 UTC"), std::string::npos) << pdfInfo();
}

// Qt sets the C locale from the environment; a German one writes 1,5 for
// one and a half. The report and the annotated picture must not notice.
TEST_F(PdfReport, ACommaDecimalLocaleChangesNoByte) {
    const std::string locales = (dir_ / "locales").string();
    std::filesystem::create_directories(locales);
    ASSERT_EQ(
        std::system(
            ("localedef -i de_DE -f UTF-8 '" + locales + "/de_DE.UTF-8' 2>/dev/null").c_str()),
        0);
    ASSERT_EQ(run("-q --pdf --svg --annotated").status, testing::kExampleStatus);
    const std::string pdf = readBytes(dir_ / "Kolom.pdf");
    const std::string svg = readBytes(dir_ / "Kolom-diagram-anotasi.svg");
    const std::string command = "cd '" + dir_.string() + "' && LOCPATH='" + locales +
                                "' LC_ALL=de_DE.UTF-8 '" KOLOM_BINARY
                                "' -q --pdf --svg --annotated 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()) / 256, testing::kExampleStatus);
    EXPECT_EQ(readBytes(dir_ / "Kolom.pdf"), pdf);
    EXPECT_EQ(readBytes(dir_ / "Kolom-diagram-anotasi.svg"), svg);
    EXPECT_NE(words(pdfText()).find("10.158,8"), std::string::npos);
}

// pdftotext writes the "fi" of the report's font as its ligature.
std::string unligated(std::string s) {
    return std::regex_replace(s, std::regex("\xEF\xAC\x81"), "fi");
}

// The text of pages `first` to `last` only.
std::string pageText(const std::filesystem::path& pdf, int first, int last) {
    return testing::commandOutput("pdftotext -layout -f " + std::to_string(first) + " -l " +
                                  std::to_string(last) + " '" + pdf.string() + "' - 2>&1");
}

// kolom in `dir` with the language `language` ("en" or "id") and `args`.
int runIn(const std::filesystem::path& dir, const std::string& language, const std::string& args) {
    return std::system(("cd '" + dir.string() +
                        "' && env -u LC_ALL -u LC_MESSAGES LANG=C LANGUAGE=" + language +
                        " '" KOLOM_BINARY "' " + args + " >/dev/null 2>&1")
                           .c_str()) /
           256;
}

// A reviewer reads the first page for who and what the report is for and
// its verdict: the cover fields given on the command line, three boxes to
// sign, the verdict with the governing case of each curve, and the basis;
// here of the standard curve alone (and the exact section's), where the
// detailing rules are warnings.
TEST_F(PdfReport, TheFirstPageNamesTheProjectAndGivesTheVerdict) {
    // G1 lies within the example's design curve, G2 (9000 kN) beyond its
    // 0.65 x 8127.1 = 5282.6 kN cut-off.
    writeBytes(dir_ / "beban.csv", "nama,Pu,Mu\nG1,1500,150\nG2,9000,300\n");
    const DataKolom d = exampleDesign();
    const HasilKurva standard = Hitung(d, profileFor(d));
    const HasilKurva exact = Hitung(d, profileFor(d), kExactBasis);
    for (const bool withExact : {false, true}) {
        SCOPED_TRACE(withExact ? "--exact" : "standard curve only");
        const KolomRun run = runKolom(
            {"-q", "--pdf", "--loads", "beban.csv", "--title", "Gedung Kantor Dinas", "--revision",
             "R2", "--date", "3 Maret 2026", "--code", "sistem", withExact ? "--exact" : "--pdf"},
            dir_, {dir_, {}});
        ASSERT_EQ(run.status, 3) << run.err;
        const std::string first = words(pageText(dir_ / "Kolom.pdf", 1, 1));
        for (const std::string& s : {
                 std::string("Proyek Gedung Kantor Dinas"),
                 std::string("Revisi R2"),
                 std::string("Tanggal: 3 Maret 2026"),
                 std::string("Perencana Pemeriksa Penyetuju"),
                 std::string("KESIMPULAN: TIDAK OK"),
                 "Kurva standar: kasus penentu no. 2 (G2), utilisasi " +
                     indonesianNumber(utilisation(standard, 9000, 300), 3, false) + ", TIDAK OK",
                 std::string("1 dari 2 kasus beban melampaui kurva rencana."),
                 // the example's face bars stand 30.5 mm from the flange, short of
                 // the 38 mm clear gap of SNI 1729:2020 I2.1e
                 std::string("Peringatan detail: 1"),
             }) {
            EXPECT_NE(first.find(s), std::string::npos) << s << "\n" << first;
        }
        const std::string exactLine =
            "Kurva penampang eksak: kasus penentu no. 2 (G2), utilisasi " +
            indonesianNumber(utilisation(exact, 9000, 300), 3, false);
        EXPECT_EQ(first.find(exactLine) != std::string::npos, withExact) << first;
        // The basis in one line, a part for each curve.
        const std::string oneLine =
            std::string("Dasar: Kurva standar (blok bruto, φ menurut beban aksial)") +
            (withExact ? "; Kurva penampang eksak (beton yang digantikan baja dikurangi)" : "") +
            "; lihat Dasar perhitungan";
        EXPECT_NE(first.find(oneLine), std::string::npos) << first;
        EXPECT_NE(first.find("Dasar sistem: kurva standar saja, bukan peraturan yang berlaku"),
                  std::string::npos)
            << first;
        // The verdict comes before the basis, the basis before the design data.
        const std::string all = words(pdfText());
        const std::size_t basis = all.find("Kurva standar: blok tekan");
        ASSERT_NE(basis, std::string::npos);
        EXPECT_LT(all.find("KESIMPULAN"), basis);
        EXPECT_LT(basis, all.find("Data desain"));
    }
    // Without a load case outside, the verdict is OK; without a date, none.
    writeBytes(dir_ / "beban.csv", "nama,Pu,Mu\nG1,1500,150\n");
    ASSERT_EQ(
        runKolom({"-q", "--pdf", "--loads", "beban.csv", "--code", "sistem"}, dir_, {dir_, {}})
            .status,
        0);
    const std::string first = words(pageText(dir_ / "Kolom.pdf", 1, 1));
    EXPECT_NE(first.find("KESIMPULAN: OK Kurva standar: kasus penentu no. 1 (G1)"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("Semua 1 kasus beban di dalam kurva rencana."), std::string::npos);
    EXPECT_EQ(first.find("Tanggal"), std::string::npos);

    // The detailing warnings stand in the verdict, not only at the end: 8 D13
    // in 600 x 600 mm is 8 x 132.7 / 360000 = 0.29 % of bars, below 1 %, and
    // a beam factor of 1.1 lifts the design curve above the nominal one.
    DataKolom light = exampleDesign();
    light.h = 600;
    light.nbar = 8;
    light.dbar = 13;
    light.phi_balok = 1.1;
    light.idx_profil = -1;
    writeBytes(dir_ / "default.txt", saveData(light));
    ASSERT_EQ(run("-q --pdf --code sistem").status, 0);
    const std::string warned = words(pageText(dir_ / "Kolom.pdf", 1, 1));
    EXPECT_NE(warned.find("Peringatan detail: 2 • Faktor Reduksi (balok) = 1,1"), std::string::npos)
        << warned;
    EXPECT_NE(warned.find("• rasio tulangan rho_tul = 0,29 %"), std::string::npos) << warned;
}

// The example under the code in force, as a reviewer reads it: page 1 says
// TIDAK OK and names the rule (the face bars 30.5 mm from the WH 300
// flange, I2.1e asks 38 mm), and the worked point is the code's. By hand:
// beta1 = 0.85 - 0.05 (30 - 28) / 7 = 0.836, c = 440 x 600 / 1000 = 264 mm,
// a = 220.6 mm; layer 1 (4 D19 = 1134 mm2 at 60 mm) strains 0.003 x 204 /
// 264 = 0.00232, yields and lies inside the block, so it carries 400 - 0.85
// x 30 = 374.5 MPa, 424.7 kN at 190 mm (80.7 kN-m); layer 4 at 440 mm is at
// -0.00200, -453.6 kN. The stored load point (1500, 150) is worked on its
// ray: 1507.5 kN from the origin.
TEST_F(PdfReport, TheCodeInForceFailsTheExampleOnPageOneAndWorksItsCurve) {
    const KolomRun run = this->run("-q --pdf");
    ASSERT_EQ(run.status, 3) << run.err;
    const std::string first = unligated(words(pageText(dir_ / "Kolom.pdf", 1, 1)));
    for (const char* s : {
             "KESIMPULAN: TIDAK OK",
             "Aturan detail peraturan yang dilanggar: 1 dari 13, kolom TIDAK OK.",
             "• jarak bersih profil ke tulangan (jarak bersih): 30,5 mm (≥ 38,0 mm, SNI 1729:2020 "
             "I2.1e)",
             "Kurva SNI 2847:2019: kasus penentu no. 1 (Titik beban)",
         }) {
        EXPECT_NE(first.find(s), std::string::npos) << s << "\n" << first;
    }
    EXPECT_EQ(first.find("Dasar sistem"), std::string::npos);
    const DataKolom d = exampleDesign();
    const BasisCurve code = sni2847Curve(d, profileFor(d), {});
    const BasisPoint* balanced = nullptr;
    for (const BasisPoint& p : code.points) {
        if (p.label == "Kondisi Balans") balanced = &p;
    }
    ASSERT_NE(balanced, nullptr);
    const std::string text = unligated(words(pdfText()));
    for (const std::string& s : {
             std::string("Titik balans SNI 2847:2019, dihitung terurai"),
             std::string("c = cb = dt · 600 / (600 + fy) = 440,0 · 600 / (600 + 400) = 264,0 mm, "
                         "a = β1 c = 0,836 · 264,0 = 220,6 mm"),
             std::string("Tulangan lapis 1 60,0 1.134 0,00232 400,0 25,50 424,7 190,0 80,7"),
             std::string("Tulangan lapis 4 440,0 1.134 -0,00200 -400,0 – -453,6 -190,0 86,2"),
             "Jumlah " + indonesianNumber(balanced->Pn, 1, true) + " " +
                 indonesianNumber(balanced->Mn, 1, true),
             std::string("= 0,00200 pada dt = 440,0 mm, sama dengan εty = fy / Es = 0,00200: φ = "
                         "0,650"),
             std::string("Kasus penentu pada sinarnya (SNI 2847:2019)"),
             std::string("Kasus no. 1 (Titik beban): Pu = 1.500,0 kN, Mu = 150,0 kN-m."),
             std::string("utilisasi = √(Pu² + Mu²) / √(φPn² + φMn²) = 1.507,5 / "),
         }) {
        EXPECT_NE(text.find(s), std::string::npos) << s;
    }
    // the standard curve's own worked point gives way to the code's
    EXPECT_EQ(text.find("a = β1 c = 0,850 · 264,0 = 224,4 mm"), std::string::npos);
}

// The basis of each curve, its assumptions and formulae with the example's
// own values, and what is not checked, worked by hand: Ag = 250000 mm2,
// d = 500 - 60 = 440 mm, cb = 440 x 600 / 1000 = 264 mm, beta1 = 0.85 at
// fc = 30 MPa, Pn_batas = min(0.1 x 30 x 250000 N, Pnb) = 750 kN.
TEST_F(PdfReport, TheBasisStatesItsRulesFormulaeAndScope) {
    ASSERT_EQ(run("-q --pdf").status, testing::kExampleStatus);
    const std::string text = unligated(words(pdfText()));
    for (const char* s : {
             "Kurva standar: blok tekan 0,85 fc pada penampang bruto",
             "bukan aturan regangan tarik SNI 2847:2019 Tabel 21.2.2",
             "Regangan beton batas εcu = 0,003 pada serat tekan terluar; beton tidak memikul tarik",
             "β1 = 0,850 untuk fc = 30 MPa",
             "Es = 200.000 MPa; εty = fy / Es = 0,00200, εyp = fyp / Es = 0,00120",
             "Po = 0,85 fc (Ag − As − Ap) + fy As + fyp Ap = 10.158,8 kN",
             "Pn,max = 0,80 Po = 8.127,1 kN",
             "cb = d · 600 / (600 + fy) = 440,0 · 600 / (600 + 400) = 264,0 mm",
             "Pn_batas = min(0,1 fc Ag; Pnb) = 750,0 kN",
             "φ = 0,65 untuk Pn > Pn_batas; φ = 0,8 − Pn (0,8 − 0,65) / Pn_batas",
             "Kelangsingan dan efek orde kedua: momen yang dimasukkan harus sudah memuatnya",
             "Geser, sengkang dan pengekangan",
         }) {
        EXPECT_NE(text.find(s), std::string::npos) << s;
    }
}

// The balanced point by hand, from the run's own state (c = 264 mm): the
// first bar layer, 4 D19 = 1134 mm2 at 60 mm, has 0.003 x 204 / 264 =
// 0.00232 > 0.002 and yields, 453.6 kN with a lever arm of 190 mm, 86.2
// kN-m; the deepest, at 440 mm, has -0.003 x 176 / 264 = -0.00200. The sums
// are the balanced row of the curve. This is the standard curve's, worked
// when it is the only basis of the run.
TEST_F(PdfReport, TheBalancedPointIsWorkedOutLayerByLayer) {
    ASSERT_EQ(run("-q --pdf --code sistem").status, 0);
    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    const std::string text = words(pdfText());
    for (const std::string& s : {
             std::string("c = cb = 264,0 mm, a = β1 c = 0,850 · 264,0 = 224,4 mm"),
             std::string("Tulangan lapis 1 60,0 1.134 0,00232 400,0 453,6 190,0 86,2"),
             std::string("Tulangan lapis 4 440,0 1.134 -0,00200 -400,0 -453,6 -190,0 86,2"),
             "Jumlah " + indonesianNumber(r.TitikKurva[5].Pn, 1, true) + " " +
                 indonesianNumber(r.TitikKurva[5].Mn, 1, true),
             std::string("εcu = 0,003"),
             std::string("εty = 0,00200"),
         }) {
        EXPECT_NE(text.find(s), std::string::npos) << s;
    }
}

// The document's numbers in the document's language, the section's scale and
// clear distances by hand. The example: 1.08 x 500 mm = 540 mm at 1:10 is
// 54 mm, within the drawing's 190 points (67.0 mm), at 1:7.5 72 mm is not;
// cover 60 - 19 / 2 = 50.5 mm; the bars 380 / 3 = 126.7 mm apart, 107.7 mm
// clear; a side bar's edge 40 - 9.5 = 30.5 mm from the flange. A circle of
// 400 mm without a profile: 432 mm is 57.6 mm at 1:7.5; cover 50 - 8 =
// 42 mm; 8 bars on a radius of 150 mm, 300 sin(22.5°) - 16 = 98.8 mm clear.
TEST_F(PdfReport, NumbersScaleAndClearDistancesInTheDocumentsLanguage) {
    DataKolom circle = exampleDesign();
    circle.bentuk = Bentuk::Lingkaran;
    circle.h = 400;
    circle.d1 = 50;
    circle.nbar = 8;
    circle.dbar = 16;
    circle.idx_profil = -1;
    const struct {
        const char* language;
        bool isCircle;
        std::vector<std::string> present, absent;
    } runs[] = {
        {"id",
         false,
         {"10.158,8 kN", "Skala 1:10", "Selimut bersih ke tulangan 50,5 mm",
          "Jarak bersih antar tulangan 107,7 mm", "Jarak bersih profil ke tulangan 30,5 mm",
          "KESIMPULAN: OK", "H = 300", "B = 300", "d1 = 60", "s = 126,7"},
         {"10,158.8"}},
        {"en",
         false,
         {"10,158.8 kN", "Scale 1:10", "Clear cover to the bars 50.5 mm",
          "Clear spacing of the bars 107.7 mm", "Clear distance from profile to bars 30.5 mm",
          "CONCLUSION: OK", "s = 126.7"},
         {"10.158,8"}},
        {"id",
         true,
         {"Skala 1:7,5", "Selimut bersih ke tulangan 42,0 mm",
          "Jarak bersih antar tulangan 98,8 mm", "d1 = 50", "h = 400 mm"},
         {"Jarak bersih profil", "H = ", "B = "}},
        {"en", true, {"Scale 1:7.5", "Clear cover to the bars 42.0 mm"}, {"Skala"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(std::string(r.language) + (r.isCircle ? " circle" : " example"));
        if (r.isCircle) writeBytes(dir_ / "default.txt", saveData(circle));
        ASSERT_EQ(runIn(dir_, r.language, "-q --pdf --code sistem"), 0);
        const std::string text = unligated(words(pdfText()));
        for (const std::string& s : r.present) EXPECT_NE(text.find(s), std::string::npos) << s;
        for (const std::string& s : r.absent) EXPECT_EQ(text.find(s), std::string::npos) << s;
    }
}

// A "name = value" and a number stay whole on their line, wherever the
// text wraps.
TEST_F(PdfReport, NameValueLabelsAndNumbersNeverBreak) {
    ASSERT_EQ(run("-q --pdf").status, testing::kExampleStatus);
    const std::string text = pdfText();
    std::size_t names = 0, whole = 0;
    for (std::size_t at = 0; (at = text.find("tw", at)) != std::string::npos; ++at) ++names;
    for (std::size_t at = 0; (at = text.find("tw = 10", at)) != std::string::npos; ++at) ++whole;
    EXPECT_GE(names, 2u);  // the design data and the text beside the section
    EXPECT_EQ(whole, names) << text;
    // A line may end after "/", not inside "0,00120" or "2847:2019".
    const std::string flat = words(text);
    EXPECT_NE(flat.find("εyp = fyp / Es = 0,00120"), std::string::npos) << flat;
    EXPECT_NE(flat.find("SNI 2847:2019 Tabel 21.2.2"), std::string::npos) << flat;
}

// Every curve's points are labelled in the language of the run, the files
// keep the labels of the curve tables, and a column heading breaks between
// its words, never inside one ("Utilisati / on"), with every curve on, for
// both kinds of load file.
TEST_F(PdfReport, PointLabelsInTheRunsLanguageAndHeadingsWholeWords) {
    writeBytes(dir_ / "beban.csv", "nama,Pu,Mu\nG1,1500,150\nG2,3000,20\n");
    writeBytes(dir_ / "biaksial.csv", "nama,Pu,Mux,Muy\nB1,1500,100,50\nB2,3000,20,10\n");
    const std::vector<std::string> indonesian = {"Kondisi Balans", "Balok Murni", "Full tarik",
                                                 "Kendali tarik", "PnMax dan Mn e-min"};
    const std::vector<std::string> english = {"Balanced point", "Pure bending", "Full tension",
                                              "Tension-controlled", "PnMax and Mn e-min"};
    const struct {
        const char* language;
        const std::vector<std::string>& labels;
        const std::vector<std::string>& other;
        std::vector<std::string> headingWords;
    } runs[] = {
        {"en", english, indonesian, {"Utilisation", "utilisation", "Verdict", "verdict", "Angle"}},
        {"id", indonesian, english, {"Utilisasi", "Keterangan", "Sudut"}},
    };
    for (const auto& r : runs) {
        for (const char* loads : {"beban.csv", "biaksial.csv"}) {
            SCOPED_TRACE(std::string(r.language) + ", " + loads);
            ASSERT_EQ(
                runIn(dir_, r.language,
                      std::string("-q --pdf --csv --exact --code sni2847-2019 --loads ") + loads),
                testing::kExampleStatus);
            const std::string text = pdfText();
            const std::string flat = words(text);
            for (const std::string& l : r.labels) EXPECT_NE(flat.find(l), std::string::npos) << l;
            for (const std::string& l : r.other) EXPECT_EQ(flat.find(l), std::string::npos) << l;
            // no word of the text is the start of a heading's word alone
            std::vector<std::string> tokens;
            const std::regex word("[^ \t\r\n\f()]+");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
                 it != std::sregex_iterator(); ++it)
                tokens.push_back(it->str());
            for (const std::string& w : r.headingWords) {
                for (std::size_t n = 3; n < w.size(); ++n) {
                    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), w.substr(0, n)), 0)
                        << w.substr(0, n) << " of " << w;
                }
            }
            // the files keep the curve tables' own labels
            for (const char* file : {"Kolom.out", "Kolom-kurva.csv"})
                EXPECT_NE(readBytes(dir_ / file).find("Kondisi Balans"), std::string::npos) << file;
            EXPECT_NE(readBytes(dir_ / "Kolom-kurva-sni2847-2019.csv").find("Kendali tarik"),
                      std::string::npos);
        }
    }
}

// The date is written into the file after the writer is done, moving every
// object behind it: each entry of the cross-reference table still points at
// the start of its object, with the date, without it, and in a report of
// many pages.
TEST_F(PdfReport, TheCrossReferenceFindsEveryObjectWhateverTheDate) {
    std::string csv = "nama,Pu,Mu\n";
    for (int k = 1; k <= 400; ++k)
        csv += "K" + std::to_string(k) + ",1500," + std::to_string(k) + "\n";
    writeBytes(dir_ / "beban.csv", csv);
    for (const char* epoch : {"", "SOURCE_DATE_EPOCH=1700000000 "}) {
        SCOPED_TRACE(epoch);
        ASSERT_EQ(
            std::system(("cd '" + dir_.string() + "' && " + epoch +
                         "'" KOLOM_BINARY "' -q --pdf --code sistem --loads beban.csv 2>/dev/null")
                            .c_str()),
            0);
        const std::string pdf = readBytes(dir_ / "Kolom.pdf");
        const std::size_t startxref = pdf.rfind("startxref");
        ASSERT_NE(startxref, std::string::npos);
        const std::size_t table = std::stoul(pdf.substr(startxref + 9, 20));
        ASSERT_EQ(pdf.compare(table, 4, "xref"), 0);
        // one subsection "0 count", then 20-byte entries
        std::size_t at = table + 5;
        const std::size_t space = pdf.find(' ', at);
        ASSERT_EQ(pdf.substr(at, space - at), "0");
        const std::size_t count = std::stoul(pdf.substr(space + 1, 12));
        at = pdf.find('\n', space) + 1;
        std::size_t objects = 0;
        for (std::size_t k = 0; k < count; ++k, at += 20) {
            if (pdf[at + 17] != 'n') continue;
            const std::size_t offset = std::stoul(pdf.substr(at, 10));
            EXPECT_EQ(
                pdf.compare(offset, std::to_string(k).size() + 6, std::to_string(k) + " 0 obj"), 0)
                << "object " << k << " at " << offset;
            ++objects;
        }
        EXPECT_GT(objects, 20u);
        EXPECT_EQ(pdf.find("/CreationDate") != std::string::npos, *epoch != '\0');
    }
}

TEST_F(PdfReport, AnnotatedNeedsAPictureFormat) {
    const KolomRun run = this->run("-q --annotated");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--annotated"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Kolom.out"));
}

}  // namespace
}  // namespace kolom
