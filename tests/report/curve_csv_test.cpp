/*
 * Checks the label field of the curve CSV, first alone and then inside the rows computed for the
 * example design. A label that starts like a formula is written as a formula returning that text,
 * so a spreadsheet shows it unchanged.
 */
#include "report/curve_csv.h"

#include <gtest/gtest.h>

#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

TEST(CsvLabel, TextsASpreadsheetWouldTakeAsAFormulaBecomeAFormulaOfThatText) {
    const struct {
        const char* label;
        const char* field;
    } cases[] = {
        {"--", R"x("=""--""")x"},
        {"++", R"x("=""++""")x"},
        {"=SUM(A1)", R"x("=""=SUM(A1)""")x"},
        {"@x", R"x("=""@x""")x"},
        {"-\"q", R"x("=""-""""q""")x"},  // a quote is doubled in the formula and again in the field
        {"Pn0", "Pn0"},
        {"Kondisi Balans", "Kondisi Balans"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(csvLabel(c.label), c.field) << c.label;
}

// Each search starts at the preceding CR LF and runs to the comma after Pn, which ties point
// number, label and value to one row. The last search makes sure the bare label is not written.
TEST(CurveCsv, ExtraPointsOfTheExampleAreSafeAndNamedRowsPlain) {
    const DataKolom d = exampleDesign();
    const HasilKurva r = Hitung(d, profileFor(d));
    const std::string csv = curveCsv(r);
    EXPECT_NE(csv.find("\r\n3,\"=\"\"--\"\"\",6836.33018713264,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n7,\"=\"\"++\"\"\",2223.09990216689,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n6,Kondisi Balans,2964.13320288919,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("\r\n3,--,"), std::string::npos);
}

}  // namespace
}  // namespace kolom
