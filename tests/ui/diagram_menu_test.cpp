// The diagram's context menu as a user works it: a load file from a
// spreadsheet loaded through the menu, its cases marked on the diagram and
// listed with their utilisation beside the form, a refused file, and the
// pictures and the PDF report saved through scripted file dialogs.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "analysis/design_basis.h"
#include "analysis/design_search.h"
#include "analysis/utilisation.h"
#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/qt_surface.h"
#include "export/report_export.h"
#include "graphics/annotated_diagram.h"
#include "graphics/drawings.h"
#include "input/data_file.h"
#include "input/load_cases.h"
#include "model/document_number.h"
#include "model/number_text.h"
#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/biaxial_window.h"
#include "ui/design_dialog.h"
#include "ui/diagram_files.h"
#include "ui/drawing_view.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"
#include "ui/load_case_window.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

// A spreadsheet's "CSV (semicolon)" export in a comma-decimal locale: a
// header, ";" between fields, decimal commas, CR LF and a quoted name.
const std::string kSpreadsheetLoads =
    "Kombinasi;Pu (kN);Mu (kN-m)\r\n"
    "\"1,2D + 1,6L\";2500;120,5\r\n"
    "1,4D;4200;80\r\n"
    "Gempa X;900;620\r\n";

// A utilisation as the window writes it in Indonesian, three decimals.
std::string ratio(double u) { return documentNumber(u, 3, true, Language::Indonesian); }

class DiagramMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        ASSERT_TRUE(folder.isValid());
        fs::current_path(folder.path().toStdString());
    }
    void TearDown() override {
        form.reset();
        fs::current_path(previous);
    }

    Form1& start() {
        form = std::make_unique<Form1>(prompter);
        form->setFileChooser(files);
        // The design search's choices confirmed as offered: every bar and profile.
        form->setDialogRunner([](QDialog& d) {
            d.accept();
            return d.result() == QDialog::Accepted;
        });
        form->Form_Load();
        form->show();
        return *form;
    }

    // The window on the standard curve alone (kolom.toml: kode = "sistem"),
    // for the tests that compare its drawings and tables with that curve's.
    Form1& startOnTheStandardCurveAlone() {
        testing::writeBytes("kolom.toml", "[dasar]\nkode = \"sistem\"\n");
        return start();
    }

    void trigger(const char* action) {
        QAction* a = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    void loadThroughMenu(const std::string& name, const std::string& bytes) {
        testing::writeBytes(name, bytes);
        files.opens.push_back((fs::current_path() / name).string());
        trigger("loadCasesAction");
    }

    LoadCaseWindow* caseWindow() { return form->findChild<LoadCaseWindow*>("loadCaseWindow"); }

    QString cell(int row, int column) {
        const QAbstractItemModel* m = caseWindow()->table()->model();
        return m->data(m->index(row, column)).toString();
    }

    // The diagram the window should show: the standard drawing of the results
    // with the cases' markers over it, rendered apart at the view's size.
    QImage expectedDiagram(const std::vector<LoadCase>& cases) {
        const QImage& shown = picture1()->image();
        QImage image = surfaceImage(static_cast<int>(shown.deviceIndependentSize().width()),
                                    static_cast<int>(shown.deviceIndependentSize().height()),
                                    shown.devicePixelRatio());
        QtSurface s(image);
        Plot_KurvaINT(s, form->state().hasilDesign, *form->state().hasil);
        if (!cases.empty()) markLoadCases(s, *form->state().hasil, cases);
        return image;
    }

    DrawingView* picture1() { return form->findChild<DrawingView*>("Picture1"); }

    void saveArtefact(QWidget* w, const char* name) {
        QApplication::processEvents();
        const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
        ASSERT_TRUE(QDir().mkpath(dir));
        EXPECT_TRUE(w->grab().save(dir + "/" + name));
    }

    QTemporaryDir folder;
    fs::path previous;
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    std::unique_ptr<Form1> form;
};

TEST_F(DiagramMenuTest, TheDiagramsContextMenuOffersItsActions) {
    start();
    auto* menu = form->findChild<QMenu*>("diagramMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(picture1()->contextMenuPolicy(), Qt::CustomContextMenu);
    emit picture1()->customContextMenuRequested(QPoint(100, 100));
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Muat beban dari CSV…")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Simpan gambar…")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Simpan laporan PDF…")));
    menu->hide();
}

TEST_F(DiagramMenuTest, LoadedCasesAreMarkedAndListedWithTheirUtilisation) {
    startOnTheStandardCurveAlone();
    const QImage before = picture1()->image();
    const int draws = picture1()->drawCount();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    EXPECT_TRUE(prompter.messages.empty());

    const std::vector<LoadCase> cases = parseLoadCases(kSpreadsheetLoads).cases;
    ASSERT_EQ(cases.size(), 3u);
    ASSERT_NE(caseWindow(), nullptr);
    EXPECT_TRUE(caseWindow()->isVisible());
    // Where the placement puts it for this form on this screen (the default
    // offscreen screen of 800 x 600 is narrower than the form, so the table
    // goes to the screen's corner; the screens of use are load_case_window_test's).
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_EQ(caseWindow()->frameGeometry(),
              caseTablePlace(form->frameGeometry(), caseWindow()->frameGeometry().size(), screen));
    EXPECT_TRUE(screen.contains(caseWindow()->frameGeometry()));
    ASSERT_EQ(caseWindow()->table()->model()->rowCount(), 3);
    const HasilKurva& hasil = *form->state().hasil;
    double worst = 0;
    for (int r = 0; r < 3; ++r) {
        const LoadCase& c = cases[static_cast<std::size_t>(r)];
        const double u = utilisation(hasil, c.Pu, c.Mu);
        worst = std::max(worst, u);
        EXPECT_EQ(cell(r, 0).toStdString(), std::to_string(r + 1));
        EXPECT_EQ(cell(r, 1).toStdString(), c.name);
        EXPECT_EQ(cell(r, 4).toStdString(), ratio(u));
        EXPECT_EQ(cell(r, 5).toStdString(), u <= 1 ? "OK" : "TIDAK OK");
    }
    EXPECT_EQ(cell(0, 1), QStringLiteral("1,2D + 1,6L"));
    // the decimal comma was read; the table writes the window's form
    EXPECT_EQ(cell(0, 2), QStringLiteral("2.500,0"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("120,5"));
    // "Gempa X" lies far outside the curve: it governs.
    EXPECT_TRUE(caseWindow()->summary().contains(QStringLiteral("3 Gempa X")))
        << caseWindow()->summary().toStdString();
    EXPECT_TRUE(caseWindow()->summary().contains(QString::fromStdString(ratio(worst))));

    // The diagram is drawn again, now with the markers over the standard drawing.
    EXPECT_EQ(picture1()->drawCount(), draws + 1);
    EXPECT_EQ(picture1()->image(), expectedDiagram(cases));
    EXPECT_NE(picture1()->image(), before);
    EXPECT_EQ(before, expectedDiagram({}));
    saveArtefact(form.get(), "diagram-menu-cases.png");
    saveArtefact(caseWindow(), "diagram-menu-case-table.png");

    // A new computation checks the cases against its own curve.
    QLineEdit* h = form->findChild<QLineEdit*>("Text1");
    h->setText(QStringLiteral("700"));
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const HasilKurva& larger = *form->state().hasil;
    const double u = utilisation(larger, cases[2].Pu, cases[2].Mu);
    EXPECT_LT(u, worst);
    EXPECT_EQ(cell(2, 4).toStdString(), ratio(u));
    EXPECT_EQ(picture1()->image(), expectedDiagram(cases));
}

TEST_F(DiagramMenuTest, ARefusedFileListsEveryBadRowAndKeepsTheCasesLoadedBefore) {
    start();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    const std::string bad = "nama,Pu,Mu\nA,100,10\nB,banyak,10\nC,100\nD,1e999,5\n";
    loadThroughMenu("salah.csv", bad);
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string& message = prompter.messages[0].text;
    const LoadCaseFile parsed = parseLoadCases(bad);
    ASSERT_EQ(parsed.problems.size(), 3u);
    for (const LoadRowProblem& p : parsed.problems)
        EXPECT_NE(message.find(describe(p)), std::string::npos) << message;
    EXPECT_NE(message.find("salah.csv"), std::string::npos);
    // Refused whole: no row of it was taken, the earlier cases stay.
    ASSERT_EQ(form->state().loadCases.size(), 3u);
    EXPECT_EQ(cell(0, 1), QStringLiteral("1,2D + 1,6L"));

    // A file with a header alone and a file that is not there are refused too.
    loadThroughMenu("kosong.csv", "nama;Pu;Mu\r\n");
    files.opens.push_back((fs::current_path() / "tidak-ada.csv").string());
    trigger("loadCasesAction");
    EXPECT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(form->state().loadCases.size(), 3u);

    // Cancel asks nothing further and changes nothing.
    files.opens.push_back(std::nullopt);
    trigger("loadCasesAction");
    EXPECT_EQ(prompter.messages.size(), 3u);
}

// A file refused as a whole says why in its message box: numbers that read two
// ways, UTF-16, or more bad rows than the box lists (20, then a count).
TEST_F(DiagramMenuTest, AFileRefusedWholeSaysWhyAndKeepsTheCasesLoadedBefore) {
    start();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("nama,Pu,Mu\r\nA,1,2\r\n")) utf16 += std::string{c, '\0'};
    std::string many = "nama,Pu,Mu\n";
    for (int k = 0; k < 60; ++k) many += "X,1500x,1\n";
    const struct {
        const char* file;
        std::string bytes;
        std::vector<std::string> parts;
    } refused[] = {
        {"ribuan.csv", "Nama;Pu;Mu\r\nC1;9.000;100\r\n", {"baris 2: \"9.000\" dapat berarti"}},
        {"utf16.csv", utf16, {"UTF-16"}},
        {"banyak.csv", many, {"60 baris", "baris 21, Pu", "... dan 40 baris lagi."}},
    };
    for (std::size_t k = 0; k < std::size(refused); ++k) {
        loadThroughMenu(refused[k].file, refused[k].bytes);
        ASSERT_EQ(prompter.messages.size(), k + 1);
        const std::string& message = prompter.messages[k].text;
        EXPECT_NE(message.find(refused[k].file), std::string::npos) << message;
        for (const std::string& part : refused[k].parts)
            EXPECT_NE(message.find(part), std::string::npos) << message;
        EXPECT_EQ(message.find("baris 22,"), std::string::npos) << message;
        EXPECT_EQ(form->state().loadCases.size(), 3u);
    }
}

TEST_F(DiagramMenuTest, SavesThePicturesOfTheResultsOnScreenAsTheCommandLineMakesThem) {
    startOnTheStandardCurveAlone();
    // Without cases the picture is the standard diagram.
    files.saves.push_back(SaveChoice{"diagram", 0});  // no suffix: the filter's
    trigger("savePictureAction");
    ASSERT_EQ(files.offeredFilters.size(), 1u);
    EXPECT_EQ(files.offeredFilters[0], pictureFilters());
    const DataKolom d = form->state().hasilDesign;
    const ProfileValues p = form->state().hasilProfile();
    const HasilKurva r = *form->state().hasil;
    const std::vector<OutputFile> plain = pngPictures(d, p, r, 1, nullptr);
    EXPECT_EQ(testing::readBytes("diagram.png"), plain[1].bytes);

    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    // An edit after the computation does not reach the saved files: they are
    // those of the results on screen.
    form->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("800"));
    files.saves.push_back(SaveChoice{"kasus.png", 0});
    files.saves.push_back(SaveChoice{"kasus.svg", 1});
    files.saves.push_back(SaveChoice{"anotasi", 3});
    files.saves.push_back(SaveChoice{"anotasi.png", 2});
    for (int k = 0; k < 4; ++k) trigger("savePictureAction");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(files.suggested.back(), "Kolom-beban.png");

    const std::vector<LoadCase> cases = parseLoadCases(kSpreadsheetLoads).cases;
    EXPECT_EQ(testing::readBytes("kasus.png"), pngPictures(d, p, r, 1, &cases)[2].bytes);
    EXPECT_EQ(testing::readBytes("kasus.svg"), svgPictures(d, p, r, 1, &cases)[2].bytes);
    const std::string annotated = testing::readBytes("anotasi.svg");
    EXPECT_NE(annotated.find("Mn (kN-m)"), std::string::npos);
    EXPECT_NE(annotated.find("Beban, utilisasi &gt; 1"), std::string::npos);  // Gempa X fails
    EXPECT_NE(annotated.find("Persegi 500 mm"), std::string::npos);  // not the 800 typed since
    const QImage png(QStringLiteral("anotasi.png"));
    EXPECT_EQ(png.size(), QSize(kAnnotatedWidth, kAnnotatedHeight));
    EXPECT_EQ(QImage(QStringLiteral("kasus.png")).size(), QSize(kDiagramWidth, kDiagramHeight));
    const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile::remove(dir + "/diagram-menu-annotated.png");
    EXPECT_TRUE(QFile::copy(QStringLiteral("anotasi.png"), dir + "/diagram-menu-annotated.png"));
}

TEST_F(DiagramMenuTest, SavesThePdfReportWithEveryLoadCase) {
    start();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    files.saves.push_back(SaveChoice{"laporan", 0});
    trigger("savePdfAction");
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_TRUE(fs::exists("laporan.pdf"));
    EXPECT_EQ(testing::readBytes("laporan.pdf").substr(0, 5), "%PDF-");
    const std::string text = testing::commandOutput("pdftotext -layout laporan.pdf - 2>&1");
    const HasilKurva& r = *form->state().hasil;
    for (const LoadCase& c : parseLoadCases(kSpreadsheetLoads).cases) {
        EXPECT_NE(text.find(c.name), std::string::npos) << c.name;
        // The document writes the decimal comma of its language.
        std::string u = fixedNumber(utilisation(r, c.Pu, c.Mu), 3, false);
        std::replace(u.begin(), u.end(), '.', ',');
        EXPECT_NE(text.find(u), std::string::npos) << u;
    }
    EXPECT_NE(testing::commandOutput("pdfinfo laporan.pdf").find("A4"), std::string::npos);
    testing::commandOutput("pdftoppm -png -r 50 -f 1 -l 3 laporan.pdf '" KOLOM_ARTEFACTS
                           "/diagram-menu-pdf'");

    // Equal results give an equal document, and it is the one kolom --pdf
    // writes for the same design and cases in the same folder.
    files.saves.push_back(SaveChoice{(fs::current_path() / "lagi.pdf").string(), 0});
    trigger("savePdfAction");
    EXPECT_EQ(testing::readBytes("lagi.pdf"), testing::readBytes("laporan.pdf"));
    fs::create_directory("cli");
    testing::commandOutput("cd cli && cp ../default.txt ../beban.csv . && '" KOLOM_BINARY
                           "' --loads beban.csv --pdf --title '" +
                           fs::current_path().filename().string() + "' -q 2>&1");
    EXPECT_EQ(testing::readBytes("cli/Kolom.pdf"), testing::readBytes("laporan.pdf"));
}

// The report's dialog offers every format of the report: the second entry
// is the HTML page, the same one kolom --html writes for the same design.
TEST_F(DiagramMenuTest, SavesTheReportAsAnHtmlPageThroughTheSameDialog) {
    start();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    files.saves.push_back(SaveChoice{"laporan", 1});
    trigger("savePdfAction");
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_TRUE(fs::exists("laporan.html"));
    const std::string html = testing::readBytes("laporan.html");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
    for (const LoadCase& c : parseLoadCases(kSpreadsheetLoads).cases)
        EXPECT_NE(html.find(c.name), std::string::npos) << c.name;
    fs::create_directory("cli");
    testing::commandOutput("cd cli && cp ../default.txt ../beban.csv . && '" KOLOM_BINARY
                           "' --loads beban.csv --html --title '" +
                           fs::current_path().filename().string() + "' -q 2>&1");
    EXPECT_EQ(testing::readBytes("cli/Kolom.html"), html);
}

QAction* exactAction(Form1& form) {
    return form.findChild<QAction*>(QStringLiteral("exactCurveAction"));
}

// The exact-section curve, checked in the menu, is drawn dashed over the
// standard drawing, checks the cases a second time and goes into the saved
// files; unchecked, the window is as before.
TEST_F(DiagramMenuTest, TheExactCurveIsAnOverlayAndASecondCheckOfEveryCase) {
    startOnTheStandardCurveAlone();
    QAction* exact = exactAction(*form);
    ASSERT_NE(exact, nullptr);
    EXPECT_TRUE(exact->isCheckable());
    EXPECT_FALSE(exact->isChecked());
    EXPECT_EQ(exact->text(), QStringLiteral("Kurva penampang eksak"));
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    const std::vector<LoadCase> cases = parseLoadCases(kSpreadsheetLoads).cases;
    const QImage plain = picture1()->image();
    EXPECT_EQ(plain, expectedDiagram(cases));
    EXPECT_EQ(caseWindow()->table()->model()->columnCount(), 6);

    exact->setChecked(true);
    ASSERT_TRUE(form->state().hasilExact() != nullptr);
    const HasilKurva curve =
        Hitung(form->state().hasilDesign, form->state().hasilProfile(), kExactBasis);
    EXPECT_EQ(form->state().hasilExact()->outline.size(), curve.outline.size());
    QImage overlaid = expectedDiagram({});
    {
        QtSurface s(overlaid);
        Plot_KurvaINT(s, form->state().hasilDesign, *form->state().hasil);
        markExactCurve(s, curve);
        markLoadCases(s, *form->state().hasil, cases, &curve);
    }
    EXPECT_NE(picture1()->image(), plain);
    EXPECT_EQ(picture1()->image(), overlaid);
    saveArtefact(form.get(), "diagram-menu-exact.png");

    // Both utilisations of every case, the verdict on both, and the governing case.
    const QAbstractItemModel* m = caseWindow()->table()->model();
    ASSERT_EQ(m->columnCount(), 7);
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Utilisasi eksak"));
    const HasilKurva& r = *form->state().hasil;
    for (int row = 0; row < 3; ++row) {
        const LoadCase& c = cases[static_cast<std::size_t>(row)];
        const double u = utilisation(r, c.Pu, c.Mu);
        const double e = utilisation(curve, c.Pu, c.Mu);
        // the exact section carries no more than the standard model
        EXPECT_GE(e, u * (1 - 1e-12)) << row;
        EXPECT_EQ(cell(row, 4).toStdString(), ratio(u));
        EXPECT_EQ(cell(row, 5).toStdString(), ratio(e));
        EXPECT_EQ(cell(row, 6).toStdString(), u <= 1 && e <= 1 ? "OK" : "TIDAK OK");
    }
    // The first case's moment is small and near the plateau: the curves differ there.
    EXPECT_NE(cell(0, 5), cell(0, 4));
    EXPECT_TRUE(caseWindow()->summary().contains(
        QString::fromStdString(ratio(utilisation(curve, cases[2].Pu, cases[2].Mu)))))
        << caseWindow()->summary().toStdString();
    // Every column in view: the second check is not behind the scroll bar.
    QApplication::processEvents();
    EXPECT_GE(caseWindow()->table()->viewport()->width(),
              caseWindow()->table()->horizontalHeader()->length());
    saveArtefact(caseWindow(), "diagram-menu-exact-table.png");

    for (const auto& message : prompter.messages) ADD_FAILURE() << message.text;

    // A new computation computes its own exact curve.
    form->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("700"));
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const HasilKurva larger =
        Hitung(form->state().hasilDesign, form->state().hasilProfile(), kExactBasis);
    EXPECT_EQ(cell(2, 5).toStdString(), ratio(utilisation(larger, cases[2].Pu, cases[2].Mu)));

    // Unchecked: the standard drawing and the one check, as before.
    exact->setChecked(false);
    EXPECT_FALSE(form->state().hasilExact() != nullptr);
    EXPECT_EQ(picture1()->image(), expectedDiagram(cases));
    EXPECT_EQ(caseWindow()->table()->model()->columnCount(), 6);
}

TEST_F(DiagramMenuTest, WithTheExactCurveTheSavedFilesAreThoseOfKolomExact) {
    startOnTheStandardCurveAlone();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    exactAction(*form)->setChecked(true);
    files.saves.push_back(SaveChoice{"anotasi.svg", 3});
    trigger("savePictureAction");
    files.saves.push_back(SaveChoice{"plain.png", 0});
    trigger("savePictureAction");
    files.saves.push_back(SaveChoice{"laporan.pdf", 0});
    trigger("savePdfAction");
    EXPECT_TRUE(prompter.messages.empty());

    const DataKolom d = form->state().hasilDesign;
    const ProfileValues p = form->state().hasilProfile();
    const HasilKurva r = *form->state().hasil;
    const HasilKurva e = Hitung(d, p, kExactBasis);
    const std::vector<LoadCase> cases = parseLoadCases(kSpreadsheetLoads).cases;
    EXPECT_EQ(testing::readBytes("anotasi.svg"),
              annotatedSvg(d, r, casesToCheck(r, d, &cases), 1, &e).bytes);
    EXPECT_NE(testing::readBytes("anotasi.svg"),
              annotatedSvg(d, r, casesToCheck(r, d, &cases), 1).bytes);
    // Kolom-beban shows the cases on both curves, the exact one dashed.
    EXPECT_EQ(
        testing::readBytes("plain.png"),
        loadCasePicturePng({{CurveBasis::Standard, r}, {CurveBasis::Exact, e}}, cases, 1).bytes);
    EXPECT_NE(testing::readBytes("plain.png"), pngPictures(d, p, r, 1, &cases)[2].bytes);

    fs::create_directory("cli");
    testing::commandOutput(
        "cd cli && cp ../default.txt ../beban.csv ../kolom.toml . && '" KOLOM_BINARY
        "' --loads beban.csv --pdf --exact --title '" +
        fs::current_path().filename().string() + "' -q 2>&1");
    ASSERT_TRUE(fs::exists("cli/Kolom.pdf"));
    EXPECT_EQ(testing::readBytes("cli/Kolom.pdf"), testing::readBytes("laporan.pdf"));
    const std::string text = testing::commandOutput("pdftotext -layout laporan.pdf - 2>&1");
    EXPECT_NE(text.find("Utilisasi eksak"), std::string::npos);
    testing::commandOutput("pdftoppm -png -r 50 -f 1 -l 3 laporan.pdf '" KOLOM_ARTEFACTS
                           "/diagram-menu-exact-pdf'");

    // Unchecked again, the PDF is the plain one of kolom --pdf.
    exactAction(*form)->setChecked(false);
    files.saves.push_back(SaveChoice{"polos.pdf", 0});
    trigger("savePdfAction");
    testing::commandOutput("cd cli && '" KOLOM_BINARY "' --loads beban.csv --pdf --title '" +
                           fs::current_path().filename().string() + "' -q 2>&1");
    EXPECT_EQ(testing::readBytes("cli/Kolom.pdf"), testing::readBytes("polos.pdf"));
    EXPECT_NE(testing::readBytes("polos.pdf"), testing::readBytes("laporan.pdf"));
}

// Kolom-beban saved from the window judges each case on every curve shown.
// The case lies on a ray from the origin where the exact curve lies inside
// the design curve (near the plateau: the exact section does not count the
// concrete in the bars' place twice), half way between them: utilisation
// t u_sys < 1 < t u_exact for t = 2 / (u_sys + u_exact), so it is OK on the
// standard curve alone and NOT OK once the exact curve is on.
TEST_F(DiagramMenuTest, KolomBebanJudgesEveryCaseOnEveryCurveShown) {
    startOnTheStandardCurveAlone();
    const HasilKurva& r = *form->state().hasil;
    const HasilKurva e =
        Hitung(form->state().hasilDesign, form->state().hasilProfile(), kExactBasis);
    double P = 0, M = 0, us = 0, ue = 0;
    for (const double m : {0.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 400.0, 800.0}) {
        const double s1 = utilisation(r, 3000, m), s2 = utilisation(e, 3000, m);
        if (s2 / s1 > (ue > 0 ? ue / us : 0)) P = 3000, M = m, us = s1, ue = s2;
    }
    ASSERT_GT(ue, 1.01 * us) << "no ray on which the exact section carries less";
    const double t = 2 / (us + ue);
    char row[80];
    std::snprintf(row, sizeof row, "Antara,%.17g,%.17g\r\n", P * t, M * t);
    loadThroughMenu("antara.csv", std::string("Nama,Pu,Mu\r\n") + row);

    const struct {
        bool exact;
        const char* colour;   // of the case's number
        const char* verdict;  // the table's verdict on every curve
        const char* failing;
    } cases[] = {
        {false, "#009600", "OK", "Kasus OK."},
        {true, "#ff0000", "TIDAK OK", "TIDAK OK: 1 dari 1 kasus."},
    };
    int dashed[2] = {0, 0};  // dashed lines of each picture
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exact ? "with the exact curve" : "the design curve alone");
        exactAction(*form)->setChecked(c.exact);
        files.saves.push_back(SaveChoice{"beban.svg", 1});
        trigger("savePictureAction");
        ASSERT_TRUE(prompter.messages.empty());
        const std::string svg = testing::readBytes("beban.svg");
        EXPECT_NE(
            svg.find(std::string("fill=\"") + c.colour + "\" xml:space=\"preserve\"> 1 </text>"),
            std::string::npos);
        for (std::size_t at = svg.find("stroke-dasharray"); at != std::string::npos;
             at = svg.find("stroke-dasharray", at + 1))
            ++dashed[c.exact ? 1 : 0];
        const QAbstractItemModel* m = caseWindow()->table()->model();
        EXPECT_EQ(cell(0, m->columnCount() - 1).toStdString(), c.verdict);
        EXPECT_TRUE(caseWindow()->summary().endsWith(QLatin1String(c.failing)))
            << caseWindow()->summary().toStdString();
    }
    // The exact curve is drawn, dashed, where it is judged.
    EXPECT_GT(dashed[1], dashed[0]);
    // For a person to look at: the case between the curves, red with the exact one on.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(KOLOM_ARTEFACTS)));
    files.saves.push_back(SaveChoice{KOLOM_ARTEFACTS "/kolom-beban-exact.png", 0});
    trigger("savePictureAction");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(DiagramMenuTest, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
    start();
    fs::create_directory("gambar.png");  // a folder where the file should go
    files.saves.push_back(SaveChoice{"gambar.png", 0});
    trigger("savePictureAction");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(fs::is_directory("gambar.png"));
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator("."))
        entries += e.path().filename() != "gambar.png";
    EXPECT_EQ(entries, 2u);  // default.txt and Kolom.out only
}

TEST_F(DiagramMenuTest, WithoutResultsNothingIsAskedOrSaved) {
    testing::writeBytes(
        "default.txt",
        "0,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
    start();
    ASSERT_FALSE(form->state().hasil.has_value());
    const std::size_t told = prompter.messages.size();
    trigger("savePdfAction");
    trigger("savePictureAction");
    EXPECT_TRUE(files.suggested.empty());
    ASSERT_EQ(prompter.messages.size(), told + 2);
    EXPECT_EQ(prompter.messages.back().text, "Belum ada hasil yang tampil.");
}

TEST_F(DiagramMenuTest, DesainAppliesTheChosenCandidateAsIfTypedAndComputes) {
    // the example with d1 = 70: the cover to a D10 tie (40 + 10 + dbar / 2)
    // then admits every bar up to D32 (D36 asks a D13 tie: 71 mm), so the
    // search has candidates to offer
    testing::writeBytes(
        "default.txt",
        "500,70,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
    start();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    ASSERT_EQ(cell(2, 6), QStringLiteral("TIDAK OK"));  // the stored design fails Gempa X
    const DataKolom base = form->state().d;
    const std::vector<LoadCase> cases = parseLoadCases(kSpreadsheetLoads).cases;
    const DesignSearchResult expected = searchDesigns(base, cases, {});
    ASSERT_GE(expected.valid.size(), 2u);

    std::size_t asked = 0;
    form->setDesignChooser([&](const DesignSearchResult& result,
                               const std::vector<LoadCase>& shown) -> std::optional<std::size_t> {
        ++asked;
        EXPECT_EQ(shown.size(), cases.size());
        DesignDialog dialog(result, shown, form.get());
        QTableWidget* t = dialog.table();
        EXPECT_EQ(static_cast<std::size_t>(t->rowCount()),
                  std::min(expected.valid.size(), kDesignRows));
        for (int r = 0; r < t->rowCount(); ++r) {
            const Candidate& c = expected.valid[static_cast<std::size_t>(r)];
            EXPECT_EQ(t->item(r, 1)->text().toStdString(), candidateBars(c));
            EXPECT_EQ(t->item(r, 2)->text().toStdString(), candidateProfile(c));
            EXPECT_EQ(t->item(r, 3)->text().toStdString(),
                      documentNumber(c.steelArea(), 1, true, Language::Indonesian));
        }
        EXPECT_EQ(dialog.chosen(), std::optional<std::size_t>(0));  // the best is offered first
        dialog.show();
        saveArtefact(&dialog, "diagram-menu-design.png");
        t->selectRow(1);  // the second best, so that the choice is seen to count
        dialog.accept();
        return dialog.chosen();
    });
    trigger("designAction");
    ASSERT_EQ(asked, 1u);
    const Candidate& c = expected.valid[1];
    EXPECT_EQ(form->findChild<QLineEdit*>("Text3")->text().toStdString(), boxText(c.nbar));
    EXPECT_EQ(form->findChild<QLineEdit*>("Text4")->text().toStdString(), boxText(c.dbar));
    EXPECT_EQ(form->findChild<QComboBox*>("Combo1")->currentIndex(), c.idx_profil);
    EXPECT_EQ(form->findChild<QPushButton*>("Command1")->text(), QStringLiteral("O K"));
    // Computed as a press of the button: the data file of the applied design.
    EXPECT_EQ(testing::readBytes("default.txt"), saveData(applyCandidate(base, c)));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(cell(r, 6), QStringLiteral("OK")) << r;
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(prompter.inputs.empty());  // a valid candidate raises no question

    // Cancel changes nothing.
    const std::string before = testing::readBytes("default.txt");
    form->setDesignChooser([](const DesignSearchResult&, const std::vector<LoadCase>&) {
        return std::optional<std::size_t>();
    });
    trigger("designAction");
    EXPECT_EQ(testing::readBytes("default.txt"), before);
}

// A stored profile without a grade is never proposed: the search tries bare
// columns only and the dialog says why.
TEST_F(DiagramMenuTest, DesainWithoutAGradeOffersBareColumnsAndSaysWhy) {
    testing::writeBytes(
        "default.txt",
        "500,70,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n-1\r\n#TRUE#\r\n");
    start();
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    std::size_t asked = 0;
    form->setDesignChooser([&](const DesignSearchResult& result,
                               const std::vector<LoadCase>& shown) -> std::optional<std::size_t> {
        ++asked;
        EXPECT_TRUE(result.profilesWithoutGrade);
        EXPECT_FALSE(result.valid.empty());
        for (const Candidate& c : result.valid) EXPECT_EQ(c.idx_profil, kNoProfile);
        const DesignDialog dialog(result, shown, form.get());
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
            return l->text().contains(QStringLiteral("Profil tidak dicoba"));
        }));
        return std::nullopt;
    });
    trigger("designAction");
    EXPECT_EQ(asked, 1u);
    DesignSearchResult none;
    none.profilesWithoutGrade = true;
    EXPECT_NE(noDesignMessage(none, {}).find("pilih mutu di daftar mutu"), std::string::npos);
}

TEST_F(DiagramMenuTest, DesainSaysWhyWhenNothingCarriesTheCases) {
    start();
    trigger("designAction");  // no cases loaded yet
    ASSERT_EQ(prompter.messages.size(), 1u);

    loadThroughMenu("berat.csv", "nama,Pu,Mu\nX,90000,9000\n");
    bool asked = false;
    form->setDesignChooser([&](const DesignSearchResult&, const std::vector<LoadCase>&) {
        asked = true;
        return std::optional<std::size_t>(0);
    });
    const std::string before = testing::readBytes("default.txt");
    trigger("designAction");
    EXPECT_FALSE(asked);
    ASSERT_EQ(prompter.messages.size(), 2u);
    const std::string& text = prompter.messages[1].text;
    EXPECT_EQ(text.rfind("Tidak ada kandidat yang memenuhi semua syarat.", 0), 0u) << text;
    EXPECT_NE(text.find("Kandidat terdekat"), std::string::npos);
    EXPECT_NE(text.find("ada kasus beban dengan utilisasi di atas 1"), std::string::npos);
    EXPECT_EQ(testing::readBytes("default.txt"), before);
    EXPECT_EQ(form->findChild<QPushButton*>("Command1")->text(), QStringLiteral("O K"));
}

// The closest candidate of a search that found none is never called OK: a
// candidate that breaks a rule carries it in its verdict, whatever its
// utilisation; one that only fails a load case is NOT OK by its number.
TEST(DesignMessage, TheClosestCandidateNamesTheRuleItBreaks) {
    const std::vector<LoadCase> cases = {{"1,2D + 1,6L", 2500, 120.5, 1}};
    const struct {
        CandidateFailure failure;
        double utilisation;
        bool computed;
        const char* verdict;  // after "Kandidat terdekat ...: 12 D19, WH 300"
    } table[] = {
        {CandidateFailure::Spacing, 0.412, true,
         ", 1,2D + 1,6L 0,412 TIDAK OK (jarak bersih antar tulangan < 1,5 dbar, < 40 mm atau < "
         "4/3 ukuran agregat (SNI 2847:2019 25.2.3))\n"},
        {CandidateFailure::RatioTooHigh, 0.9996, true,
         ", 1,2D + 1,6L 1,000 TIDAK OK (rasio tulangan As_tot / Ag di atas 8 %, 6 % pada SRPMK "
         "(SNI 2847:2019 10.6.1.1, 18.7.4.1))\n"},
        {CandidateFailure::LoadCase, 1.25, true, ", 1,2D + 1,6L 1,250 TIDAK OK\n"},
        {CandidateFailure::NotComputable, 0, false, "\n"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.verdict);
        DesignSearchResult result;
        result.candidateCount = 1;
        Candidate c;
        c.nbar = 12;
        c.dbar = 19;
        c.idx_profil = 6;
        c.failure = row.failure;
        c.computed = row.computed;
        c.utilisation = row.utilisation;
        result.closest = c;
        result.failures[static_cast<std::size_t>(row.failure)] = 1;
        const std::string text = noDesignMessage(result, cases);
        EXPECT_NE(text.find(std::string("(utilisasi terkecil): 12 D19, WH 300") + row.verdict),
                  std::string::npos)
            << text;
        // Every verdict it gives is TIDAK OK.
        std::string verdicts = text;
        for (std::size_t at = verdicts.find("TIDAK OK"); at != std::string::npos;
             at = verdicts.find("TIDAK OK"))
            verdicts.erase(at, 8);
        EXPECT_EQ(verdicts.find("OK"), std::string::npos) << text;
    }
}

// A four-field file lists each case with both moments and the angle of its
// moment; a moment about the stored (strong) axis alone is the three-field
// case, and a corner load at 45 degrees counts against the weaker pair.
TEST_F(DiagramMenuTest, BiaxialCasesAreListedWithBothMomentsAndTheirAngle) {
    startOnTheStandardCurveAlone();
    loadThroughMenu("biaksial.csv",
                    "Kombinasi;Pu (kN);Mux (kN-m);Muy (kN-m)\r\n"
                    "Kuat;2500;120,5;0\r\n"
                    "Sudut;2500;120,5;120,5\r\n"
                    "Gempa;900;620;-620\r\n");
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_NE(caseWindow(), nullptr);
    const QAbstractItemModel* m = caseWindow()->table()->model();
    ASSERT_EQ(m->rowCount(), 3);
    // No, Nama, Pu, Mux, Muy, Sudut, Utilisasi, Hasil
    ASSERT_EQ(m->columnCount(), 8);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Muy (kN-m)"));
    const double strong = utilisation(*form->state().hasil, 2500, 120.5);
    EXPECT_EQ(cell(0, 6).toStdString(), ratio(strong));
    EXPECT_EQ(cell(0, 5), QStringLiteral("90,0"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("45,0"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("135,0"));
    EXPECT_EQ(cell(2, 7), QStringLiteral("TIDAK OK"));  // 877 kN-m beyond a 600 kN-m column
    // the same Mux with a Muy beside it
    EXPECT_GT(cell(1, 6).replace(',', '.').toDouble(), strong);
    EXPECT_TRUE(caseWindow()->summary().contains(QStringLiteral("3 Gempa")))
        << caseWindow()->summary().toStdString();
    saveArtefact(caseWindow(), "diagram-menu-biaxial-table.png");
    // Squeezed to a row or two beside the form, the table still shows the
    // governing case the summary names (the last row here).
    const auto governingInView = [this] {
        QApplication::processEvents();
        const QTableView* t = caseWindow()->table();
        const int top = t->rowViewportPosition(2);
        return top >= 0 && top + t->rowHeight(2) <= t->viewport()->height();
    };
    caseWindow()->resize(caseWindow()->width(), 110);
    loadThroughMenu("biaksial.csv", testing::readBytes("biaksial.csv"));
    EXPECT_TRUE(governingInView());
    saveArtefact(caseWindow(), "diagram-menu-biaxial-table-small.png");

    // "Diagram Mx–My…" shows the governing case, or the one picked in the table.
    QAction* mxmy = form->findChild<QAction*>(QStringLiteral("biaxialDiagramAction"));
    QMenu* report = form->findChild<QMenu*>(QStringLiteral("reportMenu"));
    ASSERT_NE(mxmy, nullptr);
    ASSERT_NE(report, nullptr);
    emit report->aboutToShow();
    ASSERT_TRUE(mxmy->isEnabled());
    mxmy->trigger();
    auto* mxmyWindow = form->findChild<BiaxialWindow*>();
    ASSERT_NE(mxmyWindow, nullptr);
    saveArtefact(form.get(), "diagram-menu-biaxial-form.png");
    saveArtefact(mxmyWindow, "diagram-menu-biaxial-mxmy.png");
    ASSERT_EQ(mxmyWindow->picture().marks.size(), 1U);
    EXPECT_EQ(mxmyWindow->picture().marks[0].number, 3U);
    caseWindow()->table()->selectRow(1);
    // the open window follows the pick at once, and opening it again keeps it
    ASSERT_EQ(mxmyWindow->picture().marks.size(), 1U);
    EXPECT_EQ(mxmyWindow->picture().marks[0].number, 2U);
    mxmy->trigger();
    ASSERT_EQ(mxmyWindow->picture().marks.size(), 1U);
    EXPECT_EQ(mxmyWindow->picture().marks[0].number, 2U);

    // A three-field file afterwards gives the three-field table again.
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    EXPECT_EQ(caseWindow()->table()->model()->columnCount(), 6);
    EXPECT_TRUE(form->checkedBiaxialCases().empty());
    emit report->aboutToShow();
    EXPECT_FALSE(mxmy->isEnabled());
}

// With the code's curve from kolom.toml and biaxial cases loaded, the report
// saved from the window is the one kolom --pdf writes in the same folder: the
// detailing table of the code and the Mx-My page included.
TEST_F(DiagramMenuTest, WithTheCodeAndBiaxialCasesThePdfIsKolomsToo) {
    testing::writeBytes("kolom.toml", "[dasar]\nkode = \"sni2847-2019\"\n");
    start();
    loadThroughMenu("biaksial.csv", "A;1500;150;20\r\nB;-200;80;-30\r\n");
    files.saves.push_back(SaveChoice{"laporan.pdf", 0});
    trigger("savePdfAction");
    EXPECT_TRUE(prompter.messages.empty());
    fs::create_directory("cli");
    testing::commandOutput(
        "cd cli && cp ../default.txt ../kolom.toml ../biaksial.csv . && '" KOLOM_BINARY
        "' --loads biaksial.csv --pdf --title '" +
        fs::current_path().filename().string() + "' -q 2>&1");
    ASSERT_TRUE(fs::exists("cli/Kolom.pdf"));
    EXPECT_EQ(testing::readBytes("cli/Kolom.pdf"), testing::readBytes("laporan.pdf"));
    const std::string text = testing::commandOutput("pdftotext -layout laporan.pdf - 2>&1");
    EXPECT_NE(text.find("Diagram Mx"), std::string::npos);
    EXPECT_NE(text.find("SNI 2847:2019"), std::string::npos);
}

// An open Mx-My window follows each computation: it draws the case as the
// new run judged it. 900 kN with 300 kN-m each way lies just inside the
// example's column; with a weaker concrete (fc 25 MPa) it lies outside.
TEST_F(DiagramMenuTest, TheMxMyWindowShowsTheCaseAsTheLastComputationJudgedIt) {
    start();
    loadThroughMenu("biaksial.csv", "A;900;300;-300\r\n");
    ASSERT_TRUE(form->checkedBiaxialCases().allOk());
    trigger("biaxialDiagramAction");
    auto* window = form->findChild<BiaxialWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->picture().marks.size(), 1U);
    EXPECT_TRUE(window->picture().marks[0].ok);

    form->findChild<QLineEdit*>("Text6")->setText(QStringLiteral("25"));  // fc
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(form->checkedBiaxialCases().size(), 1U);
    EXPECT_FALSE(form->checkedBiaxialCases().ok(0));
    ASSERT_EQ(window->picture().marks.size(), 1U);
    EXPECT_FALSE(window->picture().marks[0].ok);
}

// With biaxial cases loaded "Simpan gambar…" offers their Mx-My diagram
// first, as kolom --png / --svg writes Kolom-biaksial in the same folder; the
// diagram's own kinds follow it.
TEST_F(DiagramMenuTest, WithBiaxialCasesSimpanGambarOffersKolomsMxMyDiagram) {
    start();
    const std::string loads = "A;1500;150;20\r\nB;-200;80;-30\r\n";
    loadThroughMenu("biaksial.csv", loads);
    files.saves.push_back(SaveChoice{"mxmy", 0});  // no suffix: the filter's
    files.saves.push_back(SaveChoice{"mxmy.svg", 1});
    files.saves.push_back(SaveChoice{"diagram.png", 2});
    for (int k = 0; k < 3; ++k) trigger("savePictureAction");
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(files.offeredFilters.size(), 3U);
    const std::vector<std::string>& offered = files.offeredFilters[0];
    ASSERT_EQ(offered.size(), 6U);
    EXPECT_NE(offered[0].find("Mx–My"), std::string::npos);
    EXPECT_NE(offered[0].find("*.png"), std::string::npos);
    EXPECT_NE(offered[1].find("*.svg"), std::string::npos);
    EXPECT_EQ(std::vector<std::string>(offered.begin() + 2, offered.end()), pictureFilters());
    EXPECT_EQ(files.suggested.back(), "Kolom-biaksial.png");

    fs::create_directory("cli");
    testing::commandOutput("cd cli && cp ../default.txt ../biaksial.csv . && '" KOLOM_BINARY
                           "' --loads biaksial.csv --png --svg -q 2>&1");
    ASSERT_TRUE(fs::exists("cli/Kolom-biaksial.png"));
    EXPECT_EQ(testing::readBytes("mxmy.png"), testing::readBytes("cli/Kolom-biaksial.png"));
    EXPECT_EQ(testing::readBytes("mxmy.svg"), testing::readBytes("cli/Kolom-biaksial.svg"));
    EXPECT_EQ(testing::readBytes("diagram.png"), testing::readBytes("cli/Kolom-diagram.png"));

    // Without biaxial cases the Mx-My kinds are not offered.
    loadThroughMenu("beban.csv", kSpreadsheetLoads);
    files.saves.push_back(SaveChoice{"beban.png", 0});
    trigger("savePictureAction");
    EXPECT_EQ(files.offeredFilters.back(), pictureFilters());
    EXPECT_EQ(files.suggested.back(), "Kolom-beban.png");
}

// "Desain…" with biaxial cases searches with the biaxial check: the design
// applied carries every case on every curve, where the stored one fails one.
// (A 37 mm cover leaves room at d1 70 for the D13 tie that D36 bars ask.)
TEST_F(DiagramMenuTest, DesainWithBiaxialCasesAppliesADesignThatCarriesThem) {
    testing::writeBytes("kolom.toml", "[detail]\nselimut = 37\n");
    testing::writeBytes(
        "default.txt",
        "500,70,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
    start();
    loadThroughMenu("biaksial.csv", "A;1500;150;20\r\nSudut;2000;450;420\r\n");
    ASSERT_FALSE(form->checkedBiaxialCases().allOk());
    std::vector<std::string> names;
    form->setDesignChooser([&](const DesignSearchResult& result,
                               const std::vector<LoadCase>& shown) -> std::optional<std::size_t> {
        for (const LoadCase& c : shown) names.emplace_back(c.name.view());
        EXPECT_FALSE(result.valid.empty());
        return std::optional<std::size_t>(0);
    });
    trigger("designAction");
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Sudut"}));
    EXPECT_EQ(form->findChild<QPushButton*>("Command1")->text(), QStringLiteral("O K"));
    const BiaxialCasesOnCurves& after = form->checkedBiaxialCases();
    ASSERT_EQ(after.size(), 2U);
    EXPECT_TRUE(after.allOk());
    EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace kolom
