#include "run/pipeline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/direction_check.h"
#include "analysis/utilisation.h"
#include "export/report_export.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"
#include "report/document_text.h"
#include "run/load_reading.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesOf(const RunFiles& files) {
    std::vector<std::string> names;
    for (const OutputFile& f : files.inOrder()) names.push_back(f.name);
    return names;
}

// The example, loaded from the origin out to far beyond every curve.
RunRequest exampleRequest() {
    // The last number of each case is its own number, counted from 1. Two of the four cases fail
    // by a wide margin, so a run of this request never ends with every case in order; the refusal
    // tests below depend on that.
    RunRequest q;
    q.design = exampleDesign();
    q.loadCases = std::vector<LoadCase>{
        {"nol", 0, 0, 1}, {"tekan", 1e6, 0, 2}, {"ringan", 10, 1, 3}, {"lentur", 0, 1e5, 4}};
    return q;
}

TEST(Run, ChecksEveryCaseOnEveryCurveAndListsTheFilesInTheirOrder) {
    RunRequest q = exampleRequest();
    q.exact = true;
    q.settings.codes = {CurveBasis::Sni2847};
    q.outputs.csv = true;
    const RunResult r = computeRun(q, MissingExporter());
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(r.bases, (std::vector<CurveBasis>{CurveBasis::Standard, CurveBasis::Exact,
                                                CurveBasis::Sni2847}));
    ASSERT_EQ(r.curves.size(), 3U);
    ASSERT_TRUE(r.checked);
    ASSERT_EQ(r.checked->size(), 4U);
    // The origin uses nothing; 10 kN with 1 kN-m is a sliver of a 500 mm
    // column; a million kN or 100 000 kN-m lie far outside every curve.
    const double within[4][2] = {{0, 0}, {1.5, INFINITY}, {0, 0.01}, {1.5, INFINITY}};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::span<const double> u = r.checked->utilisations(k);
        ASSERT_EQ(u.size(), 3U);
        for (const double v : u) {
            EXPECT_GE(v, within[k][0]) << "case " << k + 1;
            EXPECT_LE(v, within[k][1]) << "case " << k + 1;
        }
    }
    EXPECT_FALSE(r.allCasesOk);
    EXPECT_EQ(namesOf(r.files),
              (std::vector<std::string>{"default.txt", "Kolom.out", "Kolom-kurva.csv",
                                        "Kolom-kurva-eksak.csv", namesOf(r.files)[4],
                                        "Kolom-beban.csv"}));
    EXPECT_NE(namesOf(r.files)[4].find("sni2847"), std::string::npos);
}

// The HTML report needs no exporter (a program without Qt writes it), and it
// is written last, with the reports, after the pictures and the CSVs.
TEST(Run, TheHtmlReportComesWithoutAnExporterAfterThePicturesAndTheCsvs) {
    RunRequest q = exampleRequest();
    q.outputs.csv = true;
    q.outputs.svg = true;
    q.outputs.reports = {"html"};
    const RunResult r = computeRun(q, MissingExporter());
    ASSERT_FALSE(r.refusal);
    const std::vector<std::string> names = namesOf(r.files);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "Kolom.html");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Kolom.html"), 1);
    EXPECT_NE(std::find(names.begin(), names.end(), "Kolom-beban.csv"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Kolom-diagram.svg"), names.end());
    const std::string& html = r.files.inOrder().back().bytes;
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(html.find("</html>\n"), std::string::npos);
    // Every case of the run is a row of its load table.
    for (const char* name : {"nol", "tekan", "ringan", "lentur"})
        EXPECT_NE(html.find(std::string("<td>") + name + "</td>"), std::string::npos) << name;
}

TEST(Run, AFurtherCurveThatCannotBeComputedRefusesTheRunOrIsLeftOut) {
    // A spiral cannot confine a square section: the code's curve is refused.
    RunRequest q = exampleRequest();
    q.design.bentuk = Bentuk::Persegi;
    q.settings.codes = {CurveBasis::Sni2847};
    q.settings.basis.transverse = Transverse::Spiral;
    q.exact = true;
    const RunResult refused = computeRun(q, MissingExporter());
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->stop, RunStop::CurveRefused);
    EXPECT_EQ(refused.refusal->basis, CurveBasis::Sni2847);
    EXPECT_TRUE(refused.files.inOrder().empty());

    q.furtherCurvesOptional = true;
    const RunResult kept = computeRun(q, MissingExporter());
    ASSERT_FALSE(kept.refusal);
    EXPECT_EQ(kept.bases, (std::vector<CurveBasis>{CurveBasis::Standard, CurveBasis::Exact}));
    ASSERT_EQ(kept.leftOut.size(), 1U);
    EXPECT_EQ(kept.leftOut[0].basis, CurveBasis::Sni2847);
    EXPECT_EQ(kept.checked->curveCount(), 2U);
}

TEST(Run, StopsBeforeWritingWhenASearchedDesignFailsOrAnExportCannotBeMade) {
    // The first and last rows differ only in searched: the same failing cases refuse a design that
    // came from a search and are merely reported for one that was entered. An empty stop means
    // that the run goes through.
    struct Case {
        bool searched;
        bool png;
        std::optional<RunStop> stop;
    } cases[] = {
        {true, false, RunStop::SearchMismatch},
        {false, true, RunStop::ExportFailed},
        {false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        RunRequest q = exampleRequest();
        q.searched = c.searched;
        q.outputs.png = c.png;
        const RunResult r = computeRun(q, MissingExporter());
        // Both sides must agree on whether there is a refusal before either optional is
        // dereferenced below.
        ASSERT_EQ(r.refusal.has_value(), c.stop.has_value()) << c.searched << c.png;
        if (c.stop) {
            EXPECT_EQ(r.refusal->stop, *c.stop);
        }
    }
}

TEST(Run, PicturesMarkAtMostTheLimitWithTheGoverningCaseAmongThem) {
    RunRequest q;
    q.design = exampleDesign();
    std::vector<LoadCase> many;
    // Cases 1 to 150 carry 10 to 1500 kN with 1 kN-m. Index 120 is case number 121, at 1210 kN,
    // and the next line gives it the moment that makes it govern. It lies past the first hundred,
    // in the middle of the list, so neither end of the list is favoured.
    for (std::size_t k = 1; k <= 150; ++k) many.push_back({"c", 10.0 * k, 1, k});
    many[120].Mu = 1e5;  // the one far outside
    q.loadCases = many;
    q.outputs.svg = true;
    const RunResult r = computeRun(q, MissingExporter());
    ASSERT_FALSE(r.refusal);
    // markedSome tells that the picture shows a selection; it stays false when every case fits, as
    // in the biaxial test below.
    EXPECT_TRUE(r.markedSome);
    ASSERT_EQ(r.shown.size(), kMarkedCaseLimit);
    EXPECT_TRUE(std::any_of(r.shown.begin(), r.shown.end(),
                            [](const LoadCase& c) { return c.number == 121; }));
    // all 150 go into the check, whatever the picture shows
    EXPECT_EQ(r.checked->size(), 150U);
}

TEST(Run, BiaxialCasesAreCheckedOnEveryCurveAndDrawnOnTheirOwnPicture) {
    RunRequest q;
    q.design = exampleDesign();
    q.exact = true;
    // the stored axis alone, and a pair far beyond a column of about 600 kN-m
    q.biaxialCases =
        std::vector<BiaxialCase>{{"kuat", 1500, 150, 0, 1}, {"sudut", 1500, 900, 900, 2}};
    q.outputs.csv = true;
    q.outputs.svg = true;
    const RunResult r = computeRun(q, MissingExporter());
    ASSERT_FALSE(r.refusal);
    EXPECT_FALSE(r.checked);
    ASSERT_TRUE(r.biaxial);
    ASSERT_EQ(r.biaxial->curveCount(), 3U);  // the standard, exact and code's curves
    EXPECT_TRUE(r.biaxial->ok(0));
    EXPECT_FALSE(r.biaxial->ok(1));
    EXPECT_FALSE(r.allCasesOk);
    EXPECT_EQ(r.markedCount, 2U);
    EXPECT_FALSE(r.markedSome);
    const std::vector<std::string> names = namesOf(r.files);
    EXPECT_NE(std::find(names.begin(), names.end(), "Kolom-biaksial.svg"), names.end());
    const auto csv = std::find_if(r.files.inOrder().begin(), r.files.inOrder().end(),
                                  [](const OutputFile& f) { return f.name == "Kolom-beban.csv"; });
    ASSERT_NE(csv, r.files.inOrder().end());
    EXPECT_EQ(csv->bytes.rfind("no,name,Pu (kN),Mux (kN-m),Muy (kN-m),utilisation,", 0), 0U);
    // a searched design that does not carry its biaxial cases writes nothing
    q.searched = true;
    const RunResult searched = computeRun(q, MissingExporter());
    ASSERT_TRUE(searched.refusal);
    EXPECT_EQ(searched.refusal->stop, RunStop::SearchMismatch);
}

// Cases loaded onto curves already computed (the window between two
// computations) are judged by the run's own check: either kind, alone or with
// the other, and the verdict is that of every case.
TEST(Run, CasesCheckedOnARunsCurvesGiveEachKindAndOneVerdict) {
    RunRequest q;
    q.design = exampleDesign();
    q.exact = true;
    const RunResult run = computeRun(q, MissingExporter());
    ASSERT_FALSE(run.refusal);
    using Loads = std::optional<std::vector<LoadCase>>;
    using Pairs = std::optional<std::vector<BiaxialCase>>;
    // the origin and 1500 kN with 150 kN-m lie inside a column of about
    // 600 kN-m; a million kN, or 900 kN-m each way, far outside
    const LoadCase inside{"nol", 0, 0, 1};
    const LoadCase crushing{"tekan", 1e6, 0, 2};
    const BiaxialCase strong{"kuat", 1500, 150, 0, 1};
    const BiaxialCase corner{"sudut", 1500, 900, 900, 2};
    const struct {
        Loads loads;
        Pairs pairs;
        bool allOk;
    } table[] = {
        {std::nullopt, std::nullopt, true},
        {Loads{{inside}}, std::nullopt, true},
        {Loads{{inside, crushing}}, std::nullopt, false},
        {std::nullopt, Pairs{{strong}}, true},
        {std::nullopt, Pairs{{strong, corner}}, false},
        {Loads{{inside}}, Pairs{{corner}}, false},
    };
    for (const auto& c : table) {
        const CheckedCases k = checkCases(q.design, run.curves, c.loads, c.pairs, q.settings.basis);
        EXPECT_FALSE(k.refused);
        EXPECT_EQ(k.allOk, c.allOk);
        ASSERT_EQ(k.checked.has_value(), c.loads.has_value());
        ASSERT_EQ(k.biaxial.has_value(), c.pairs.has_value());
        if (k.checked) {
            ASSERT_EQ(k.checked->size(), c.loads->size());
            EXPECT_EQ(k.checked->curveCount(), 3U);
        }
        if (k.biaxial) {
            ASSERT_EQ(k.biaxial->size(), c.pairs->size());
            EXPECT_EQ(k.biaxial->curveCount(), 3U);
        }
    }
}

// A rule of the code the design breaks fails the column as a case beyond a
// curve does: the example's face bars stand 30.5 mm from the WH 300 flange
// (SNI 1729:2020 I2.1e asks 38). On the standard curve alone it is a warning.
TEST(Run, ARuleOfTheCodeBrokenFailsTheColumn) {
    RunRequest q;
    q.design = exampleDesign();
    const RunResult coded = computeRun(q, MissingExporter());
    ASSERT_FALSE(coded.refusal);
    EXPECT_TRUE(coded.codeRules);
    EXPECT_TRUE(coded.allCasesOk);  // no load case at all
    ASSERT_EQ(coded.brokenRules.size(), 1U);
    EXPECT_EQ(coded.brokenRules[0].clause, "SNI 1729:2020 I2.1e");
    EXPECT_FALSE(coded.passes());
    for (const std::string& w : coded.warnings) EXPECT_EQ(w.find("I2.1e"), std::string::npos) << w;

    q.settings.codes.clear();
    const RunResult standard = computeRun(q, MissingExporter());
    EXPECT_FALSE(standard.codeRules);
    EXPECT_TRUE(standard.brokenRules.empty());
    EXPECT_TRUE(standard.passes());
    EXPECT_TRUE(std::any_of(standard.warnings.begin(), standard.warnings.end(),
                            [](const std::string& w) { return w.find("I2.1e") != w.npos; }));

    // a searched design that breaks a rule of the code writes nothing
    q = RunRequest{};
    q.design = exampleDesign();
    q.searched = true;
    const RunResult searched = computeRun(q, MissingExporter());
    ASSERT_TRUE(searched.refusal);
    EXPECT_EQ(searched.refusal->stop, RunStop::SearchMismatch);
}

// With a code in the run the report works that code's curve: its balanced
// point is the code curve's balanced row, and the governing case (on the
// code's curve) is worked on its ray; without a code, nothing of it.
TEST(ReportContent, WorksTheCodesBalancedPointAndGoverningCase) {
    const DataKolom d = exampleDesign();
    const ProjectSettings settings;
    const CurveList curves = computeCurves(d, profileFor(d), runBases(settings, false));
    const auto& code = std::get<BasisCurve>(curves.back().curve);
    // K2 governs on the code's curve: (1500, 450) lies nearer its edge than (3000, 300)
    const CasesOnCurves checked =
        checkOnCurves(curves, {{"K1", 3000, 300, 1}, {"K2", 1500, 450, 2}, {"K3", 500, 100, 3}});
    const ReportContent c =
        reportContent(d, curves, &checked, casesShown(checked), settings, "proyek");
    EXPECT_TRUE(c.codeInForce);
    ASSERT_TRUE(c.codeWorked);
    const CodeWorkedPoint& w = *c.codeWorked;
    EXPECT_NEAR(w.balanced.Pn / 1000, code.Pnb, 1e-9 * code.Pnb);
    EXPECT_NEAR(w.balanced.eps_t, d.fy / 200000, 1e-12);
    ASSERT_TRUE(w.governing);
    EXPECT_EQ(w.governingCase.name, "K2");
    EXPECT_EQ(w.caseIndex, 1U);
    // the ray meets the curve itself, as the table reads it: to the last digit
    EXPECT_EQ(w.governing->utilisation, checked.utilisations(1)[1]);

    // A bare circle's case is read in its weakest direction, which the ray
    // about the design's own axis would not give: it is not worked there.
    // Five D25 in pure bending are weakest about the gap, 36 degrees on.
    DataKolom circle = d;
    circle.bentuk = Bentuk::Lingkaran;
    circle.h = 600;
    circle.nbar = 5;
    circle.dbar = 25;
    circle.idx_profil = -1;
    const CurveList round = computeCurves(circle, profileFor(circle), runBases(settings, false));
    const CasesOnCurves turned =
        checkOnSection(circle, profileFor(circle), round, {{"B", 0, 150, 1}});
    const ReportContent bent =
        reportContent(circle, round, &turned, casesShown(turned), settings, "proyek");
    ASSERT_TRUE(bent.codeWorked);
    EXPECT_FALSE(bent.codeWorked->governing);
    // on the top cut every direction is alike and the design's own is taken: worked
    const CasesOnCurves own =
        checkOnSection(circle, profileFor(circle), round, {{"A", 4000, 10, 1}});
    const ReportContent straight =
        reportContent(circle, round, &own, casesShown(own), settings, "proyek");
    ASSERT_TRUE(straight.codeWorked && straight.codeWorked->governing);
    EXPECT_EQ(straight.codeWorked->governing->utilisation, own.utilisations(0)[1]);

    ProjectSettings standardOnly;
    standardOnly.codes.clear();
    const CurveList alone = computeCurves(d, profileFor(d), runBases(standardOnly, false));
    const ReportContent plain = reportContent(d, alone, nullptr, {}, standardOnly, "proyek");
    EXPECT_FALSE(plain.codeInForce);
    EXPECT_FALSE(plain.codeWorked);
    EXPECT_TRUE(plain.detailing.empty());
}

// Five D25 in a bare 600 mm circle, about 8 % weaker in bending about the gap
// between bars than about the stored axis.
DataKolom fiveBarCircle() {
    DataKolom circle = exampleDesign();
    circle.bentuk = Bentuk::Lingkaran;
    circle.h = 600;
    circle.d1 = 50;
    circle.nbar = 5;
    circle.dbar = 25;
    circle.fy = 400;
    circle.fc = 20;
    circle.idx_profil = -1;
    return circle;
}

TEST(ReportContent, TablesAndMarksTheRunsUtilisationOfACaseFailingInItsWeakestDirection) {
    // Five D25 in a bare 600 mm circle are about 8 % weaker in bending about
    // the gap between bars than about the stored axis: a moment of 0.96 of the
    // stored axis's capacity passes there and fails in the weakest direction.
    DataKolom circle = fiveBarCircle();
    const ProjectSettings settings;
    const CurveList curves = computeCurves(circle, profileFor(circle), runBases(settings, false));
    const double Mu = 0.96 / utilisation(curves.front(), 0, 1);
    ASSERT_LT(utilisation(curves.front(), 0, Mu), 1);
    const CasesOnCurves checked =
        checkOnSection(circle, profileFor(circle), curves, {{"A", 0, Mu, 1}, {"B", 0, 1, 2}});
    ASSERT_GT(checked.utilisations(0).front(), 1);
    const ReportContent c =
        reportContent(circle, curves, &checked, casesShown(checked), settings, "proyek");
    ASSERT_EQ(c.cases.size(), 2U);
    const std::vector<std::vector<double>> further = document::furtherUtilisations(c);
    ASSERT_EQ(further.size(), curves.size() - 1);
    for (std::size_t k = 0; k < c.cases.size(); ++k) {
        EXPECT_EQ(c.cases[k].utilisation, checked.utilisations(k)[0]);
        for (std::size_t j = 1; j < curves.size(); ++j)
            EXPECT_EQ(further[j - 1][k], checked.utilisations(k)[j]);
    }
    // the pictures mark both cases with the run's values, the failing one first
    ASSERT_EQ(c.marked.size(), 2U);
    EXPECT_EQ(c.marked[0].load.name, "A");
    EXPECT_FALSE(c.marked[0].ok());
    EXPECT_EQ(
        std::vector<double>(checked.utilisations(0).begin() + 1, checked.utilisations(0).end()),
        c.marked[0].further);
    // and its marker is the red cross: the picture draws what the run decided
    const auto crossStrokes = [&](const std::vector<CheckedCase>& marked) {
        const std::string svg = annotatedSvg(circle, std::get<HasilKurva>(curves.front().curve),
                                             marked, 1, c.further, 0)
                                    .bytes;
        std::size_t n = 0;
        for (std::size_t at = svg.find("stroke=\"#ff0000\""); at != std::string::npos;
             at = svg.find("stroke=\"#ff0000\"", at + 1))
            ++n;
        return n;
    };
    std::vector<CheckedCase> storedAxis = c.marked;
    storedAxis[0].utilisation = utilisation(curves.front(), 0, Mu);
    for (std::size_t j = 1; j < curves.size(); ++j)
        storedAxis[0].further[j - 1] = utilisation(curves[j], 0, Mu);
    // about the stored axis alone it would be a green disc and nothing red
    EXPECT_EQ(crossStrokes(storedAxis), 0U);
    // the cross's two strokes, the red frame of its number, the legend's cross
    EXPECT_EQ(crossStrokes(c.marked), 5U);
}

class LoadFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side off each other's file. Only the
        // path is made here; each test creates what it needs at it.
        path_ = fs::temp_directory_path() / ("kolom-load-reading-" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove(path_); }
    fs::path path_;
};

TEST_F(LoadFile, SaysWhatBecameOfTheFile) {
    struct Case {
        // One bad row is enough for BadRows, even with a good row after it. The fourth text starts
        // with a byte order mark and separates by semicolons, so its 1500,5 is one value and the
        // row one case.
        std::optional<std::string> bytes;  // none: no file
        LoadFileStatus status;
        std::size_t cases;
    } cases[] = {
        {std::nullopt, LoadFileStatus::Missing, 0},
        {"name,Pu,Mu\r\n", LoadFileStatus::Empty, 0},
        {"name,Pu,Mu\r\nA,1x,2\r\nB,3,4\r\n", LoadFileStatus::BadRows, 0},
        {"\xEF\xBB\xBFname;Pu;Mu\r\n\"A\";1500,5;150\r\n", LoadFileStatus::Read, 1},
        {"A,1500,150\nB,-200,80\n", LoadFileStatus::Read, 2},
    };
    for (const Case& c : cases) {
        fs::remove(path_);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the read. Binary mode keeps the line ends as given.
        if (c.bytes) std::ofstream(path_, std::ios::binary) << *c.bytes;
        const LoadFileReading r = readLoadCases(path_);
        EXPECT_EQ(r.status, c.status) << (c.bytes ? *c.bytes : "(none)");
        // The count is compared for files that were read; the zeros in the other rows are
        // placeholders.
        if (c.status == LoadFileStatus::Read) {
            EXPECT_EQ(r.file.cases.size(), c.cases);
        }
    }
    // a folder where the file should be cannot be read, also by root
    fs::remove(path_);
    // The last row left a file at this path, and a folder cannot be created over it, hence the
    // removal before this line.
    fs::create_directory(path_);
    EXPECT_EQ(readLoadCases(path_).status, LoadFileStatus::Unreadable);
    fs::remove(path_);
}

// Without a load file the report and the annotated picture judge the data
// file's load point as the summary does: a bare circle in its weakest direction.
TEST(ReportContent, TheStoredLoadPointOfABareCircleIsJudgedInItsWeakestDirection) {
    DataKolom circle = fiveBarCircle();
    const ProjectSettings settings;
    const CurveList curves = computeCurves(circle, profileFor(circle), runBases(settings, false));
    circle.Pu = 0;
    circle.Mu = 0.96 / utilisation(curves.front(), 0, 1);
    ASSERT_LT(utilisation(curves.front(), 0, circle.Mu), 1);  // about the stored axis it passes
    const std::vector<DirectedUtilisation> summary =
        loadOnSection(circle, profileFor(circle), curves, circle.Pu, circle.Mu, settings.basis);
    ASSERT_GT(summary.front().utilisation, 1);
    const ReportContent c = reportContent(circle, curves, nullptr, {}, settings, "proyek");
    ASSERT_EQ(c.cases.size(), 1U);
    EXPECT_EQ(c.cases[0].utilisation, summary[0].utilisation);
    ASSERT_EQ(c.cases[0].further.size(), curves.size() - 1);
    for (std::size_t j = 1; j < curves.size(); ++j)
        EXPECT_EQ(c.cases[0].further[j - 1], summary[j].utilisation);
    ASSERT_EQ(c.marked.size(), 1U);
    EXPECT_FALSE(c.marked[0].ok());
}

}  // namespace
}  // namespace kolom
