#include "report/design_csv.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

// Two candidates of a 500 mm square (Ag = 250000 mm2):
//   12 D25: As = 12 x 0.25 x pi x 625 = 5890.48622548086 mm2, 2.35619449019234 %
//   8 D19 with WH 200 (6208 mm2): As = 2268.22989589183 mm2, total 8476.22989589183 mm2,
//   0.907291958356731 % and 3.39049195835673 %
TEST(DesignCsv, RowsInRankOrderWithQuotedCaseNames) {
    DesignSearchResult r;
    Candidate a;
    a.nbar = 12;
    a.dbar = 25;
    a.As_tot = 12 * (0.25 * 3.14159265358979 * (25 * 25));
    a.Ag = 250000;
    a.utilisation = 0.996;
    a.governingCase = 1;
    Candidate b = a;
    b.nbar = 8;
    b.dbar = 19;
    b.idx_profil = 4;
    b.As_tot = 8 * (0.25 * 3.14159265358979 * (19 * 19));
    b.Aprop = 6208;
    b.utilisation = 0.5;
    b.governingCase = 0;
    r.valid = {a, b};
    const std::vector<LoadCase> cases = {{"Gempa \"X\", kiri", 100, 10, 1}, {"K2", 200, 20, 2}};
    EXPECT_EQ(designCsv(r, cases),
              "rank,nbar,dbar (mm),profile,As_tot (mm2),Aprofil (mm2),steel area (mm2),rho_tul "
              "(%),rho_total (%),governing case,utilisation\r\n"
              "1,12,25,none,5890.48622548086,0,5890.48622548086,2.35619449019234,"
              "2.35619449019234,K2,0.996\r\n"
              "2,8,19,WH 200,2268.22989589183,6208,8476.22989589183,0.907291958356731,"
              "3.39049195835673,\"Gempa \"\"X\"\", kiri\",0.5\r\n");
}

// With the curves of the search, each curve's utilisation and governing case
// follow the overall pair; a curve the candidate was not checked on is empty.
TEST(DesignCsv, AColumnPairPerCurve) {
    DesignSearchResult r;
    Candidate a;
    a.nbar = 4;
    a.dbar = 10;
    a.As_tot = 300;
    a.Ag = 10000;  // 3 %
    a.utilisation = 0.75;
    a.governingCase = 1;
    a.onCurves = {{CurveBasis::Standard, 0.5, 0}, {CurveBasis::Sni2847, 0.75, 1}};
    r.valid = {a};
    const std::vector<LoadCase> cases = {{"K1", 100, 10, 1}, {"K,2", 200, 20, 2}};
    EXPECT_EQ(designCsv(r, cases, {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847}),
              "rank,nbar,dbar (mm),profile,As_tot (mm2),Aprofil (mm2),steel area (mm2),rho_tul "
              "(%),rho_total (%),governing case,utilisation,utilisation system,governing case "
              "system,utilisation exact,governing case exact,utilisation sni2847-2019,governing "
              "case sni2847-2019\r\n"
              "1,4,10,none,300,0,300,3,3,\"K,2\",0.75,0.5,K1,,,0.75,\"K,2\"\r\n");
}

}  // namespace
}  // namespace kolom
