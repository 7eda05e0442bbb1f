// Four-field load files through the real kolom: the exit status, the CSV's
// header and verdicts, the summary, and the three-field case they reduce to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::KolomFolder;
using testing::readBytes;
using testing::writeBytes;

using testing::kExampleFile;  // square 500, 12 D19 at 60, WH 300 of BJ 37, strong axis

// The line of Kolom-beban.csv after its header, without the CR LF.
std::string firstRow(const std::string& csv) {
    const auto from = csv.find("\r\n") + 2;
    return csv.substr(from, csv.find("\r\n", from) - from);
}

class BiaxialRun : public KolomFolder {
protected:
    void SetUp() override { writeBytes(dir_ / "default.txt", kExampleFile); }
};

TEST_F(BiaxialRun, ExitStatusHeaderAndSummaryFollowEveryCurve) {
    struct Case {
        const char* name;
        std::string loads;  // as a spreadsheet saves it
        std::string options;
        int status;
        std::string header;  // of Kolom-beban.csv
        std::string lastVerdict;
    } cases[] = {
        // within every curve, on the standard curve alone and with the code in
        // force, whose rule the example breaks (exit 3 with every case OK)
        {"within, the standard curve alone", "name;Pu;Mux;Muy\r\nA;1500;150;20\r\n",
         " --code sistem", 0, "no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,verdict", "OK"},
        {"within", "name;Pu;Mux;Muy\r\nA;1500;150;20\r\n", "", testing::kExampleStatus,
         "no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,utilisation sni2847-2019,verdict",
         "OK"},
        // 900 and 700 kN-m together are beyond a column whose strong-axis
        // design moment is below 600 kN-m at any load
        {"beyond", "A,1500,150,20\r\nB,2000,900,700\r\n", " --code sistem", 3,
         "no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,verdict", "TIDAK OK"},
        {"three curves", "\xEF\xBB\xBF\"A\",\"1500\",\"150\",\"20\"\r\n",
         " --exact --code sni2847-2019", testing::kExampleStatus,
         "no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,utilisation exact,"
         "utilisation sni2847-2019,verdict",
         "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir_ / "bi.csv", c.loads);
        const auto r = run("--loads bi.csv --csv" + c.options);
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.status, c.status) << r.err;
        const std::string csv = readBytes(dir_ / "Kolom-beban.csv");
        EXPECT_EQ(csv.substr(0, csv.find("\r\n")), c.header);
        const std::string last = csv.substr(csv.rfind(',', csv.size() - 3) + 1);
        EXPECT_EQ(last.substr(0, last.find('\r')), c.lastVerdict);
        EXPECT_NE(r.out.find("Kasus beban biaksial"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Kasus penentu: "), std::string::npos);
    }
}

// The stored design is about its strong axis: Mux is the stored moment, so a
// four-field row with Muy = 0 is the three-field row, utilisation for
// utilisation, on every curve.
TEST_F(BiaxialRun, AMomentAboutTheStoredAxisIsTheThreeFieldCase) {
    writeBytes(dir_ / "uni.csv", "A,1500,150\r\n");
    ASSERT_EQ(run("--loads uni.csv --csv --exact").status, testing::kExampleStatus);
    const std::string uni = firstRow(readBytes(dir_ / "Kolom-beban.csv"));
    writeBytes(dir_ / "bi.csv", "A,1500,150,0\r\n");
    ASSERT_EQ(run("--loads bi.csv --csv --exact").status, testing::kExampleStatus);
    const std::string bi = firstRow(readBytes(dir_ / "Kolom-beban.csv"));
    // no,name,Pu,Mu,u,u exact,u sni,verdict  against  no,name,Pu,Mux,Muy,u,u exact,u sni,verdict
    ASSERT_EQ(bi.rfind("1,A,1500,150,0,", 0), 0U) << bi;
    ASSERT_EQ(uni.rfind("1,A,1500,150,", 0), 0U) << uni;
    EXPECT_EQ(bi.substr(std::string("1,A,1500,150,0,").size()),
              uni.substr(std::string("1,A,1500,150,").size()));
}

// --svg draws the Mx-My diagram of the cases beside the other pictures; of
// 150 cases it marks the 100 worst and says so.
TEST_F(BiaxialRun, TheMxMyPictureMarksAtMostTheLimit) {
    std::string loads = "name,Pu,Mux,Muy\r\n";
    for (int k = 1; k <= 150; ++k)
        loads += "K" + std::to_string(k) + "," + std::to_string(10 * k) + ",50," +
                 std::to_string(k % 7 * 20) + "\r\n";
    writeBytes(dir_ / "bi.csv", loads);
    const auto r = run("--loads bi.csv --svg");
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, testing::kExampleStatus) << r.err;
    const std::string svg = readBytes(dir_ / "Kolom-biaksial.svg");
    EXPECT_NE(svg.find("Mux (kN-m)"), std::string::npos);
    EXPECT_NE(r.err.find("100 dari 150 kasus beban"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Kolom-biaksial.svg"), std::string::npos);
}

// A search with biaxial cases applies a design that carries them, and the
// run that follows checks the same cases on the same curves.
TEST_F(BiaxialRun, ADesignSearchAppliesADesignThatCarriesTheCases) {
    writeBytes(dir_ / "bi.csv", "A,1500,150,20\r\nB,2000,300,250\r\n");
    const auto r = run("--design --apply --loads bi.csv --csv");
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string csv = readBytes(dir_ / "Kolom-beban.csv");
    EXPECT_EQ(csv.find("TIDAK OK"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n2,B,2000,300,250,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace kolom
