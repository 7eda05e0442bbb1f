// The biaxial cases in the files a run hands on: Kolom-biaksial.svg and .png,
// and the PDF's Mx-My page with each case's loads, the angle of its moment,
// its utilisation on every curve and the verdict.

#include <gtest/gtest.h>

#include <QDir>
#include <regex>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/report_export.h"
#include "graphics/biaxial_diagram.h"
#include "support/files.h"

namespace kolom {
namespace {

std::string words(const std::string& s) { return std::regex_replace(s, std::regex("\\s+"), " "); }

class BiaxialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        d = exampleDesign();
        p = profileFor(d);
        curves = computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Exact});
        designs = prepareBiaxialCurves(d, p, curves);
        // 45, 90 and 180 degrees; the third far beyond the weak axis.
        checked = checkBiaxialOnCurves(
            designs,
            {{"ringan", 800, 100, 100, 1}, {"kuat", 500, 300, 0, 2}, {"berat", 900, 0, -900, 3}});
        picture = biaxialPicture(d, designs, checked);
    }
    // Each test keeps its files under its own name: ctest runs the tests at
    // once, and two writing one Kolom.pdf would read each other's report.
    std::string artefact(const OutputFile& f) const {
        const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
        EXPECT_TRUE(QDir().mkpath(dir));
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string path = dir.toStdString() + "/" + test + "-" + f.name;
        testing::writeBytes(path, f.bytes);
        return path;
    }

    DataKolom d;
    ProfileValues p;
    CurveList curves;
    std::vector<BiaxialDesign> designs;
    BiaxialCasesOnCurves checked;
    BiaxialPicture picture;
};

TEST_F(BiaxialFiles, ThePicturesAreNamedAndMarkEveryCase) {
    ASSERT_EQ(checked.size(), 3U);
    EXPECT_TRUE(checked.ok(0));
    EXPECT_FALSE(checked.ok(2));
    const OutputFile svg = biaxialPictureSvg(picture, 1);
    EXPECT_EQ(svg.name, "Kolom-biaksial.svg");
    for (const char* text : {"Mux (kN-m)", "Muy (kN-m)", ">1<", ">2<", ">3<", "Pu = 900 kN"})
        EXPECT_NE(svg.bytes.find(text), std::string::npos) << text;
    artefact(svg);
    const OutputFile png = biaxialPng(picture, 2);
    EXPECT_EQ(png.name, "Kolom-biaksial.png");
    EXPECT_EQ(png.bytes.substr(1, 3), "PNG");
    artefact(png);
}

TEST_F(BiaxialFiles, ThePdfHasTheMxMyPageAndItsVerdict) {
    ReportContent content;
    content.design = d;
    content.profile = p;
    content.result = std::get<HasilKurva>(curves[0].curve);
    content.further = {curves[1]};
    content.title = "uji";
    content.program = "kolom";
    content.biaxial = BiaxialReport{picture, {CurveBasis::Standard, CurveBasis::Exact}, checked};
    const std::string pdf = artefact(pdfReport(content));
    const std::string text =
        words(testing::commandOutput("pdftotext -layout '" + pdf + "' - 2>&1"));
    EXPECT_NE(text.find("KESIMPULAN: TIDAK OK"), std::string::npos) << text;
    EXPECT_NE(text.find("1 dari 3 kasus beban melampaui kurva rencana."), std::string::npos);
    EXPECT_NE(text.find("Diagram Mx–My"), std::string::npos);
    EXPECT_NE(text.find("Mux (kN-m) Muy (kN-m) Sudut"), std::string::npos) << text;
    EXPECT_EQ(text.find("Lentur biaksial:"), std::string::npos);  // it is checked here
    // each row: number, name, Pu, Mux, Muy, the angle (0 along +Muy, 90 along +Mux)
    EXPECT_NE(text.find("1 ringan 800,0 100,0 100,0 45,0 "), std::string::npos) << text;
    EXPECT_NE(text.find("2 kuat 500,0 300,0 0,0 90,0 "), std::string::npos);
    EXPECT_NE(text.find("3 berat 900,0 0,0 -900,0 180,0 "), std::string::npos);
    EXPECT_NE(text.find("no. 3 (berat)"), std::string::npos);
}

// Cases enough for two pages of rows: the table breaks between rows and its
// heading opens the next page again.
TEST_F(BiaxialFiles, TheCaseTableBreaksAcrossPagesWithItsHeading) {
    std::vector<BiaxialCase> many;
    for (std::size_t k = 1; k <= 90; ++k)
        many.push_back({"k" + std::to_string(k), 100.0 * static_cast<double>(k % 9), 50, 50, k});
    const BiaxialCasesOnCurves all = checkBiaxialOnCurves(designs, many);
    ReportContent content;
    content.design = d;
    content.profile = p;
    content.result = std::get<HasilKurva>(curves[0].curve);
    content.further = {curves[1]};
    content.biaxial = BiaxialReport{
        biaxialPicture(d, designs, all), {CurveBasis::Standard, CurveBasis::Exact}, all};
    const std::string pdf = artefact(pdfReport(content));
    const std::string text =
        words(testing::commandOutput("pdftotext -layout '" + pdf + "' - 2>&1"));
    std::size_t headings = 0;
    for (std::size_t at = text.find("Muy (kN-m) Sudut"); at != std::string::npos;
         at = text.find("Muy (kN-m) Sudut", at + 1))
        ++headings;
    EXPECT_GE(headings, 2U);  // one page holds the picture and only the first rows
    EXPECT_NE(text.find("90 k90 0,0 50,0 50,0 45,0 "), std::string::npos);
    EXPECT_NE(text.find("Semua 90 kasus beban di dalam kurva rencana."), std::string::npos);
}

}  // namespace
}  // namespace kolom
