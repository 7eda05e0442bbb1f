/*
 * Calls the design mode in-process, with biaxial load cases handed over as structs, and checks its
 * return value, its printed table, its CSV and the design it leaves in the caller's data. The
 * fixture fills one request that each test may adjust before the call. One test reads which case
 * governs the best candidate; the other compares the applied design with a direct search, then
 * gives loads that no candidate carries.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/cli.h"
#include "app/design_cli.h"

namespace kolom {
namespace {

class BiaxialDesignMode : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at once out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("kolom-biaxial-design-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // No such file is written here, since the cases go straight to runDesignMode.
        request_.loadsPath = "beban.csv";
        request_.bars = "16,19,22,25";
        request_.profiles = "none";
        request_.curves = {CurveBasis::Standard, CurveBasis::Exact};
        request_.csv = true;
        request_.folder = folder_;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Read in binary so that the CRLF row ends, which the row search relies on, arrive unchanged.
    std::string csv() const {
        std::ifstream in(folder_ / "Kolom-desain.csv", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder_;
    DesignRequest request_;
};

TEST_F(BiaxialDesignMode, TheCornerCaseGovernsAndNamesItself) {
    // The same Pu with 250 kN-m about one axis, and 250 kN-m about each: the
    // corner's resultant of 353.6 kN-m across the square's diagonal governs.
    const std::vector<BiaxialCase> cases = {{"tepi", 1500, 250, 0, 1},
                                            {"sudut", 1500, 250, 250, 2}};
    DataKolom d = exampleDesign();
    std::ostringstream out, err;
    EXPECT_EQ(runDesignMode(request_, cases, d, out, err), kExitDone);
    EXPECT_EQ(err.str(), "");
    const std::string text = out.str();
    const auto firstRow = text.find("\n   1  ");
    ASSERT_NE(firstRow, std::string::npos) << text;
    const std::string row = text.substr(firstRow + 1, text.find('\n', firstRow + 1) - firstRow - 1);
    EXPECT_NE(row.find("sudut"), std::string::npos) << row;
    // the CSV's first candidate: governed by the corner on both curves
    const std::string table = csv();
    // Skips the header and its two-byte line end, so the slice below is the first data row.
    const auto second = table.find("\r\n") + 2;
    const std::string first = table.substr(second, table.find("\r\n", second) - second);
    EXPECT_EQ(first.rfind("1,", 0), 0u) << first;
    EXPECT_NE(first.find(",sudut,"), std::string::npos) << first;
    EXPECT_EQ(first.find("tepi"), std::string::npos) << first;
}

TEST_F(BiaxialDesignMode, ApplyStoresTheBestAndNothingCarriesExitsThree) {
    const std::vector<BiaxialCase> corner = {{"sudut", 1500, 250, 250, 1}};
    DataKolom d = exampleDesign();
    // Start from 4 D13, a size outside the requested bars, so the match below can only come from
    // the design being stored.
    d.nbar = 4;
    d.dbar = 13;
    std::ostringstream out, err;
    request_.apply = true;
    request_.csv = false;
    // An applied design yields no exit code, unlike the search without apply above, which returns
    // kExitDone.
    EXPECT_EQ(runDesignMode(request_, corner, d, out, err), std::nullopt);
    // the stored design is the search's best
    DesignSearchOptions o;
    // The same bars and profiles as the request's text lists, so both searches choose among the
    // same candidates.
    o.bars = {16, 19, 22, 25};
    o.profiles = {kNoProfile};
    const std::vector<BiaxialLoad> loads = {{1500, 250, 250}};
    const DesignSearchResult r = searchDesigns(exampleDesign(), loads, o);
    ASSERT_FALSE(r.valid.empty());
    EXPECT_EQ(d.nbar, r.valid.front().nbar);
    EXPECT_EQ(d.dbar, r.valid.front().dbar);

    // Apply is still set in the request, so the unchanged bar count below shows that a failed
    // search stores nothing.
    const std::vector<BiaxialCase> huge = {{"besar", 9000, 900, 900, 1}};
    std::ostringstream out2, err2;
    DataKolom e = exampleDesign();
    EXPECT_EQ(runDesignMode(request_, huge, e, out2, err2), kExitOverloaded);
    EXPECT_NE(out2.str().find("Kandidat terdekat"), std::string::npos) << out2.str();
    EXPECT_NE(out2.str().find("besar"), std::string::npos) << out2.str();
    EXPECT_EQ(e.nbar, exampleDesign().nbar);  // nothing applied
}

}  // namespace
}  // namespace kolom
