/*
 * Reads load cases from CSV text and judges them against the example's design curve. Parsing keeps
 * the good rows and collects a message for each bad one, so a faulty row does not stop those after
 * it.
 */
#include "analysis/load_cases.h"

#include <gtest/gtest.h>

#include "analysis/utilisation.h"

namespace kolom {
namespace {

TEST(LoadCases, GoodRowsAreReadAndBadRowsReportedWithTheirLine) {
    const LoadCaseFile f = parseLoadCases(
        "name,Pu (kN),Mu (kN-m)\r\n"
        "LC1, 1500, 150\r\n"
        "\r\n"
        "\"wind, left\",-200,80.5\n"
        "LC3,abc,10\n"
        "LC4,10\n"
        "LC5,1e400,0\n"
        "\"LC6,1,2\n"
        "LC7,2e3,-1.5e2");
    ASSERT_EQ(f.cases.size(), 3u);
    EXPECT_EQ(f.cases[0].name, "LC1");
    EXPECT_EQ(f.cases[0].Pu, 1500);
    EXPECT_EQ(f.cases[1].name, "wind, left");
    EXPECT_EQ(f.cases[1].Mu, 80.5);
    EXPECT_EQ(f.cases[2].Pu, 2000);
    EXPECT_EQ(f.cases[2].Mu, -150);
    ASSERT_EQ(f.problems.size(), 4u);
    EXPECT_EQ(f.problems[0], "line 5: \"abc\" is not a finite number (Pu)");
    EXPECT_EQ(f.problems[1], "line 6: expected name,Pu,Mu but found 2 fields");
    EXPECT_EQ(f.problems[2], "line 7: \"1e400\" is not a finite number (Pu)");
    // The open quote ends with its own line: LC7 on the next line is still read.
    EXPECT_EQ(f.problems[3], "line 8: a quote is not closed");
}

TEST(LoadCases, VerdictsAgainstTheExampleCurve) {
    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    // 9000 kN is beyond even the unreduced top of the curve, 8127 kN.
    const auto checked = checkLoadCases(r, {{"in", 1500, 150}, {"out", 9000, 100}, {"zero", 0, 0}});
    ASSERT_EQ(checked.size(), 3u);
    EXPECT_TRUE(checked[0].ok());
    EXPECT_FALSE(checked[1].ok());
    EXPECT_EQ(checked[2].utilisation, 0);
    EXPECT_EQ(utilisationText(1.0), "1.000 OK");
    EXPECT_EQ(utilisationText(1.0000001), "1.000 NOT OK");  // the verdict is not rounded
    EXPECT_EQ(utilisationText(1.0 / 0.0), "inf NOT OK");
}

}  // namespace
}  // namespace kolom
