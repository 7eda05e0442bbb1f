/*
 * Checks the load check CSV: the quoting of case names, then whole files for cases with one moment
 * and with two. Utilisations are matched to the list of curves by position, and the verdict at the
 * end of a row covers all of them. The expected text is compared in full, so column order, number
 * form and CR LF line ends are fixed too.
 */
#include "report/load_check_csv.h"

#include <gtest/gtest.h>

#include <limits>

#include "report/curve_csv.h"

namespace kolom {
namespace {

// Both CSVs that carry case names (Kolom-beban.csv, Kolom-desain.csv) write
// them through this one field rule.
TEST(LoadCheckCsv, NamesAreFieldsASpreadsheetShowsAsThemselves) {
    // Quotes appear only where needed: for a comma, a quote, a line break or a formula start.
    // Other names, the empty one and UTF-8 bytes included, pass unchanged.
    const struct {
        const char* name;
        const char* field;
    } cases[] = {
        {"K1", "K1"},
        {"", ""},
        {"a,b", R"x("a,b")x"},
        {"say \"hi\"", R"x("say ""hi""")x"},
        {"two\nlines", "\"two\nlines\""},
        {"-x", R"x("=""-x""")x"},
        {"-Gempa", R"x("=""-Gempa""")x"},
        {"=1+1,2", R"x("=""=1+1,2""")x"},  // a formula start and a comma: one formula field
        {"\tx", "\"=\"\"\tx\"\"\""},       // a tab a spreadsheet trims would start a formula
        {"\rx", "\"=\"\"\rx\"\"\""},
        {"Kolom \xc3\xa9", "Kolom \xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvText(c.name), c.field) << c.name;
}

TEST(LoadCheckCsv, OneColumnPerCurveAndAVerdictOnAll) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit is 1 with no tolerance: 1.0000001 fails although the other curve gives 0.2. One
    // infinite or NaN utilisation is enough for the second verdict text, so a test written as "any
    // above 1" would wrongly pass the NaN row.
    const std::vector<CaseOnCurves> checked = {
        {{"K1", 3000, 300}, {0.5, 1}},  // exactly 1 is within
        {{"K2", -1500.5, 0.25}, {1.0000001, 0.2}},
        {{"a,b", 0, 0}, {0.123456789012345, 0.999999999999}},
        {{"miss", 1, 1e6}, {inf, 0.3}},
        {{"nan", 1, 1}, {0.1, nan}},
    };
    const std::string csv =
        loadCheckCsv({CurveBasis::Standard, CurveBasis::Exact}, checked, {"OK", "NOT OK"});
    EXPECT_EQ(csv,
              "no,name,Pu (kN),Mu (kN-m),utilisation,utilisation exact,verdict\r\n"
              "1,K1,3000,300,0.5,1,OK\r\n"
              "2,K2,-1500.5,0.25,1.0000001,0.2,NOT OK\r\n"
              "3,\"a,b\",0,0,0.123456789012345,0.999999999999,OK\r\n"
              "4,miss,1,1000000,inf,0.3,NOT OK\r\n"
              "5,nan,1,1,0.1,nan,NOT OK\r\n");

    // The standard curve's column has no suffix, and the verdict words are the caller's.
    const std::string standard =
        loadCheckCsv({CurveBasis::Standard}, {{{"K1", 10, 2}, {1.5}}}, {"OK", "TIDAK OK"});
    EXPECT_EQ(standard,
              "no,name,Pu (kN),Mu (kN-m),utilisation,verdict\r\n1,K1,10,2,1.5,TIDAK OK\r\n");
}

TEST(LoadCheckCsv, BiaxialCasesCarryBothMomentsAndEveryCurve) {
    const double inf = std::numeric_limits<double>::infinity();
    // The moments keep their signs and their order, Mux before Muy; the utilisations follow in the
    // order of the curve list.
    const BiaxialCasesOnCurves checked(std::vector<BiaxialCaseOnCurves>{
        {{"K1", 3000, 300, -150.5}, {0.5, 1, 0.999999999999999}},
        {{"=x", -1500.5, 0, 0.25}, {1.0000001, 0.2, 0.3}},
        {{"miss", 1, 1e6, 2e6}, {inf, inf, inf}},
    });
    const std::string csv =
        loadCheckCsv({CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847}, checked,
                     {"OK", "TIDAK OK"});
    EXPECT_EQ(csv,
              "no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,utilisation exact,"
              "utilisation sni2847-2019,verdict\r\n"
              "1,K1,3000,300,-150.5,0.5,1,0.999999999999999,OK\r\n"
              "2,\"=\"\"=x\"\"\",-1500.5,0,0.25,1.0000001,0.2,0.3,TIDAK OK\r\n"
              "3,miss,1,1000000,2000000,inf,inf,inf,TIDAK OK\r\n");
    // With no cases the header still has both moment columns, because the argument's type and not
    // a row decides them.
    EXPECT_EQ(loadCheckCsv({CurveBasis::Standard}, BiaxialCasesOnCurves{}, {"OK", "NOT OK"}),
              "no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,verdict\r\n");
}

}  // namespace
}  // namespace kolom
