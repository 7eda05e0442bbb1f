#include "app/biaxial_summary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kolom {
namespace {

std::string summary(const std::vector<CurveBasis>& bases, const BiaxialCasesOnCurves& checked) {
    std::ostringstream out;
    printBiaxialCasesOnCurves(out, bases, checked);
    return out.str();
}

// Each case with both moments, its angle (0 along +Muy, 90 along +Mux, 180
// for a negative Muy alone), a utilisation per curve, and the case that
// governs on the worst of its curves.
TEST(BiaxialSummary, EveryCaseWithItsAngleAndTheGoverningOne) {
    const BiaxialCasesOnCurves checked(std::vector<BiaxialCaseOnCurves>{
        {{"A", 1500, 150, 0}, {0.363, 0.4}},
        {{"B", -200, -100, 100}, {0.9, 1.2}},
        {{"C", 10, 0, -50}, {0.5, 0.6}},
    });
    const std::string text = summary({CurveBasis::Standard, CurveBasis::Exact}, checked);
    for (const char* line : {
             "   1  A                        1500.0       150.0         0.0     90.0  0.363 OK    "
             "    0.400 OK\n",
             "   2  B                        -200.0      -100.0       100.0    -45.0  0.900 OK    "
             "    1.200 TIDAK OK\n",
             "   3  C                          10.0         0.0       -50.0    180.0  0.500 OK    "
             "    0.600 OK\n",
             "Kasus penentu: B (Pu -200.0 kN, Mux -100.0 kN-m, Muy 100.0 kN-m, sudut -45.0 "
             "derajat), utilisasi 0.900 OK, eksak 1.200 TIDAK OK\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
    EXPECT_NE(text.find("Mux (kN-m)  Muy (kN-m)    Sudut  utilisasi"), std::string::npos) << text;
    const std::string none = summary({CurveBasis::Standard}, {});
    EXPECT_EQ(none.find("Kasus penentu"), std::string::npos);
    EXPECT_NE(none.find("Tidak ada kasus beban yang terbaca."), std::string::npos);
}

}  // namespace
}  // namespace kolom
