/*
 * Checks the text summary of a design: the heading and curve table computed from the worked
 * example, the load case table with its governing line, and the profile names. The tests look for
 * whole lines with their exact spacing, so a changed column width or rounding fails them just as a
 * changed number does.
 */
#include "app/summary.h"

#include <gtest/gtest.h>

#include <limits>

namespace kolom {
namespace {

// The rows of the worked example's curve tables (nominal, and with the
// reduction factors) as the summary lines them up.
TEST(Summary, BothCurvesOfTheWorkedExampleInOneTable) {
    const DataKolom d = exampleDesign();
    const std::string text = summaryText(d, Hitung(d, profileFor(d)));
    EXPECT_EQ(text.rfind("Rancangan: Persegi, h = 500 mm, 12 tulangan D19 pada d1 = 60 mm, fy 400 "
                         "MPa, fc 30 MPa, WH 300 BJ 37, Sumbu Kuat\n\n",
                         0),
              0u)
        << text;
    // The reduced columns cannot be recomputed from the printed nominal ones: 0.65 x 919.2 would
    // print as 597.5, but the row holds 597.4.
    for (const char* row : {
             "   6  Kondisi Balans           2964.1       919.2   0.65      1926.7         597.4\n",
             "  10  Balok Murni                 0.0       695.2   0.80         0.0         556.2\n",
             "  11  Full tarik              -4168.9         0.0   0.80     -3335.2           0.0\n",
         }) {
        EXPECT_NE(text.find(row), std::string::npos) << row << text;
    }
    EXPECT_NE(text.find("Kurva interaksi (11 titik;"), std::string::npos);
}

TEST(Summary, LoadCasesNameTheGoverningOne) {
    const double inf = std::numeric_limits<double>::infinity();
    // The infinite utilisation of C has to outrank the 1.704 of B, although C has the smallest
    // loads.
    const std::vector<CheckedCase> checked = {
        {{"A", 1500, 150}, 0.363}, {{"B", 9000, 300}, 1.704}, {{"C", 1, 1}, inf}};
    const std::string text = loadCasesText(checked);
    EXPECT_NE(text.find("   2  B                        9000.0       300.0  1.704 TIDAK OK\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Kasus penentu: C, utilisasi inf TIDAK OK\n"), std::string::npos) << text;
    EXPECT_EQ(loadCasesText({}).find("Kasus penentu"), std::string::npos);
}

TEST(Summary, ProfileNames) {
    EXPECT_EQ(profileName(6), "WH 300");
    EXPECT_EQ(profileName(-1), "tanpa profil");
    EXPECT_EQ(profileName(11), "tanpa profil");
}

}  // namespace
}  // namespace kolom
