/*
 * Checks the text report line by line, mostly for the example design. The helper report() runs the
 * whole path, from profile values through Hitung to formatReport, and lines() cuts the result at
 * CR LF. The tests then pick lines by fixed index or through block(), which finds a section by its
 * first line. A line added to or dropped from the report therefore shifts the indices and counts
 * used here.
 */
#include "report/report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/kurva.h"

namespace kolom {
namespace {

// Empty lines are kept as empty strings, since the tests address lines by index.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // The loop drops whatever follows the last CR LF; start equals the text's size only when
    // nothing does.
    EXPECT_EQ(start, text.size()) << "the report must end with CR LF";
    return out;
}

std::string report(const DataKolom& d) {
    const ProfileValues p = profileFor(d);
    return formatReport(d, p, Hitung(d, p));
}

// The lines from the one that equals `first` on, `count` of them.
std::vector<std::string> block(const std::vector<std::string>& all, const std::string& first,
                               std::size_t count) {
    // Takes the first match, so a heading repeated for each point yields the first point's
    // section. The end is clamped to the text, which can make the result shorter than count.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == first) {
            return {all.begin() + static_cast<long>(i),
                    all.begin() + static_cast<long>(std::min(all.size(), i + count))};
        }
    }
    ADD_FAILURE() << "no line " << first;
    return {};
}

// A point's title line: "Titik Kurva", a number item, the label in brackets.
bool isTitle(const std::string& l) {
    // The prefix is 12 characters long, so the digit must stand at index 12. The headings of the
    // curve tables begin with the same words but have a space there.
    return l.rfind("Titik Kurva ", 0) == 0 && l.size() > 12 && l[12] >= '0' && l[12] <= '9';
}

TEST(Report, BannerHasThirteenPlainLinesOfFixedLength) {
    const std::vector<std::string> all = lines(report(exampleDesign()));
    const std::size_t lengths[] = {60, 60, 60, 60, 60, 60, 60, 60, 57, 56, 55, 54, 53};
    // The character test covers printable ASCII only, which keeps tabs and accented letters out of
    // the banner.
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(all[i].size(), lengths[i]) << "banner line " << i + 1;
        for (const char c : all[i]) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "banner line " << i + 1;
    }
}

TEST(Report, HeaderOfTheWorkedExample) {
    const std::vector<std::string> all = lines(report(exampleDesign()));
    // Each percentage is rounded by itself: 1.36 and 4.68 print as 1.4 and 4.7, while their sum
    // 6.04 prints as 6.0 and not 6.1.
    const std::vector<std::string> expected = {
        "====================================================",
        "",
        "Beton Berpenampang Bujur Sangkar: h = 500 mm , fc 30 MPa",
        "Baja Profil  : WF 300x300x10x15, fy 240 MPa (Sb.KUAT)",
        "Baja Tulangan: 12-D19 , fy 400 MPa , c-to-c ke tepi: 60 mm",
        "Prosentasi baja pada kolom : ",
        "  tulangan baja......... 1.4 %",
        "  baja profil........... 4.7 %",
        "  total kandungan baja.. 6.0 %",
        "",
        "Jumlah titik pada kurva yang ditinjau : 11 ",
        "",
        "Titik Kurva 2 (PnMax dan Mn e-min)",
    };
    EXPECT_EQ(std::vector<std::string>(all.begin() + 13, all.begin() + 26), expected);
}

TEST(Report, BalancedPointBlockOfTheWorkedExample) {
    const std::vector<std::string> all = lines(report(exampleDesign()));
    // Strain is 0.003 x |c - y| / c, so at 60 it is 0.003 x 204 / 264 = 0.00232. Strain and stress
    // print without sign; the force carries it, negative for compression. Layer 2 gives 176 MPa x
    // 567 mm2 = 100 kN, and layers 1 and 4 are capped at the yield stress, 400.
    const std::vector<std::string> start = {
        "Titik Kurva 6 (Kondisi Balans)",
        "Regangan-tegangan Lapis Baja Tulangan (c = 264.00 mm)",
        "Lapis      y(i)   Regangan   fs(MPa)   As(mm2)   Gaya(kN)",
        "  1       60.0     0.00232      400      1,134      -454",
        "  2      186.7     0.00088      176       567       -100",
        "  3      313.3     0.00056      112       567         64",
        "  4      440.0     0.00200      400      1,134       454",
        "                                                   ----- +",
        "                                F Baja tulangan :    -36 kN",
        "",
        "Regangan-tegangan Lapis Baja Profil (Sb.KUAT)",
        "Lapis     yp(i)   Regangan   fp(MPa)   Ap(mm2)   Gaya(kN)",
        "  1      101.5     0.00185      240       900       -216",
    };
    EXPECT_EQ(block(all, "Titik Kurva 6 (Kondisi Balans)", start.size()), start);
    const std::vector<std::string> end = {
        "                                                   ----- +",
        "                                 F Baja profil :     -67 kN",
        "",
        "                                (total) F Baja :    -103 kN",
        "                                       F Beton :  -2,861 kN",
        "                                            Pn :   2,964 kN",
        "",
        "___________________________________________________________",
    };
    // The block has 40 lines: 10 for the bars with title and closing blank, 22 for the profile's
    // two headings and 20 strips, and the 8 compared here. Pn is the total with its sign turned:
    // 103 + 2,861 = 2,964.
    const std::vector<std::string> balanced = block(all, "Titik Kurva 6 (Kondisi Balans)", 40);
    EXPECT_EQ(std::vector<std::string>(balanced.end() - 8, balanced.end()), end);
}

// The blocks do not follow the point numbers: the balanced point 6 comes before the extra points 3
// to 5. Points 1 and 11 have no block and appear only in the curve tables.
TEST(Report, TitleAndGroupLinesInComputationOrder) {
    std::vector<std::string> titles;
    for (const std::string& l : lines(report(exampleDesign()))) {
        if (isTitle(l)) titles.push_back(l);
        if (l.rfind("Ada ", 0) == 0 || l == std::string(59, '_')) titles.push_back(l);
    }
    const std::vector<std::string> expected = {
        "Titik Kurva 2 (PnMax dan Mn e-min)",
        "Titik Kurva 6 (Kondisi Balans)",
        std::string(59, '_'),
        "Ada 3 titik tambahan di zona tekan",
        "Titik Kurva 3 (--)",
        "Titik Kurva 4 (--)",
        "Titik Kurva 5 (--)",
        std::string(59, '_'),
        "Ada 3 titik tambahan di zona tarik",
        "Titik Kurva 7 (++)",
        "Titik Kurva 8 (++)",
        "Titik Kurva 9 (++)",
        "Titik Kurva 10 (Balok Murni)",
        std::string(59, '_'),
    };
    EXPECT_EQ(titles, expected);
}

TEST(Report, CurveTablesOfTheWorkedExample) {
    const std::vector<std::string> all = lines(report(exampleDesign()));
    // Title, column heading and 11 points make 13 lines, so point k stands at index k + 1.
    const std::vector<std::string> nominal =
        block(all, "KURVA INTERAKSI KOLOM SENTAVIR tanpa reduksi", 13);
    ASSERT_EQ(nominal.size(), 13u);
    EXPECT_EQ(nominal[1], "Titik Kurva     Pn (kN)     Mn (kN-m)     Keterangan");
    EXPECT_EQ(nominal[2], "    1         10,158.8           0.0      Pn0");
    EXPECT_EQ(nominal[7], "    6          2,964.1         919.2      Kondisi Balans");
    EXPECT_EQ(nominal[11], "   10              0.0         695.2      Balok Murni");
    EXPECT_EQ(nominal[12], "   11         -4,168.9           0.0      Full tarik");
    const std::vector<std::string> design =
        block(all, "KURVA INTERAKSI KOLOM SENTAVIR dengan reduksi", 13);
    ASSERT_EQ(design.size(), 13u);
    // \xD8 is the single Latin-1 byte for the O with stroke; as UTF-8 it would take two bytes and
    // these comparisons would fail.
    EXPECT_EQ(design[1], "Titik Kurva    \xD8Pn (kN)     \xD8Mn(kN-m)     \xD8-Faktor");
    EXPECT_EQ(design[2], "    1          6,603.2           0.0      0.65");
    // The factor is applied before rounding: 0.65 x 919.2 would give 597.5, but the unrounded
    // moment gives 597.4.
    EXPECT_EQ(design[7], "    6          1,926.7         597.4      0.65");
    EXPECT_EQ(design[12], "   11         -3,335.2           0.0      0.80");
    EXPECT_EQ(all.back(), design[12]);  // the report ends with the last row
    // The table takes the last 13 lines, so this is the blank line before it.
    EXPECT_EQ(all[all.size() - 14], "");
}

TEST(Report, HeaderVariants) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.sumbu = Sumbu::Lemah;
    d.idx_profil = 1;
    d.idx_mutu = 0;
    d.h = 450.5;
    // The count is 5 fixed points plus n_tambahan on each side of the balanced point: 5 here, 5 +
    // 2 x 3 = 11 in the example.
    d.n_tambahan = 0;
    const std::vector<std::string> all = lines(report(d));
    EXPECT_EQ(all[15], "Beton Berpenampang Lingkaran: dia. = 451 mm , fc 30 MPa");
    EXPECT_EQ(all[16], "Baja Profil  : WF 125x125x6.5x9, fy 210 MPa (Sb.LEMAH)");
    EXPECT_EQ(all[23], "Jumlah titik pada kurva yang ditinjau : 5 ");
    // Index -1 chooses no entry, and the line is still printed, with zeros.
    d.idx_profil = -1;
    d.idx_mutu = -1;
    EXPECT_EQ(lines(report(d))[16], "Baja Profil  : WF 0x0x0x0, fy 0 MPa (Sb.LEMAH)");
}

TEST(Report, NoExtraPointsAndWeakAxisTables) {
    DataKolom d = exampleDesign();
    d.n_tambahan = 0;
    d.sumbu = Sumbu::Lemah;
    const std::string text = report(d);
    const std::vector<std::string> all = lines(text);
    std::vector<std::string> titles;
    for (const std::string& l : all) {
        if (isTitle(l)) titles.push_back(l);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Titik Kurva 2 (PnMax dan Mn e-min)",
                                                "Titik Kurva 3 (Kondisi Balans)",
                                                "Titik Kurva 4 (Balok Murni)"}));
    EXPECT_EQ(text.find("Ada "), std::string::npos);
    // 25 weak-axis strips per point, and pure bending shows Pn 0 in its seven columns
    const std::vector<std::string> profile =
        block(all, "Regangan-tegangan Lapis Baja Profil (Sb.LEMAH)", 28);
    EXPECT_EQ(profile[26].substr(0, 3), " 25");
    EXPECT_EQ(profile[27], "                                                   ----- +");
    // Five more strips than on the strong axis make the block 45 lines, which puts total steel,
    // concrete and Pn at indices 40, 41 and 42.
    const std::vector<std::string> bending = block(all, "Titik Kurva 4 (Balok Murni)", 45);
    ASSERT_EQ(bending.size(), 45u);
    EXPECT_EQ(bending[42], "                                            Pn :       0 kN");
    // with no load the steel force balances the concrete force
    const auto value = [](const std::string& l) { return l.substr(49, 7); };
    const std::string steel = value(bending[40]), concrete = value(bending[41]);
    EXPECT_EQ(concrete.substr(concrete.find_first_not_of(' ')),
              "-" + steel.substr(steel.find_first_not_of(' ')));
    int phiBytes = 0;
    for (const char c : text) phiBytes += c == '\xD8';
    // All three stand in the column heading of the reduced table.
    EXPECT_EQ(phiBytes, 3);
    EXPECT_EQ(text.find('\n') - 1, text.find('\r'));
}

}  // namespace
}  // namespace kolom
