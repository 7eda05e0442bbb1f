// The window under a comma-decimal locale, set as a user's session sets it:
// LANG in the environment before QApplication starts, which sets the C
// library's locale from it (QLocale::setDefault alone would leave it alone).

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/biaxial_check.h"
#include "analysis/utilisation.h"
#include "input/data_file.h"
#include "input/load_cases.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/report.h"
#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/box_reading.h"
#include "ui/flex_grid.h"
#include "ui/form1.h"
#include "ui/load_case_window.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

// Fractions in every kind of item: a cover, a strength, a factor, a load.
const std::string kDesign =
    "500,60.5,12,19\r\n400,30.5\r\n.65,.8\r\n3\r\n1500.5,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n";

TEST(WindowUnderACommaLocale, StartUpAnEditAndAPressKeepEveryFraction) {
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",")
        << "QApplication did not take the comma-decimal locale from the environment";
    const fs::path previous = fs::current_path();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fs::current_path(folder.path().toStdString());
    std::ofstream(std::string(kDataFileName), std::ios::binary) << kDesign;

    ScriptedPrompter prompter;
    auto form = std::make_unique<Form1>(prompter);
    form->Form_Load();
    form->show();
    auto box = [&](const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); };

    // Start-up: read as written, computed from it, and written back unchanged.
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(box("Text2")->text(), "60.5");
    EXPECT_EQ(box("Text6")->text(), "30.5");
    EXPECT_EQ(box("Text8")->text(), "1500.5");
    EXPECT_EQ(box("Text10")->text(), "0.65");
    EXPECT_EQ(form->state().d.fc, 30.5);
    EXPECT_EQ(testing::readBytes(kDataFileName), kDesign);
    const DataKolom d = form->state().d;
    EXPECT_EQ(testing::readBytes(kReportFileName),
              formatReport(d, profileFor(d), Hitung(d, profileFor(d))));
    // Only the grid shows the locale's decimal separator.
    const auto* grid = form->findChild<FlexGrid*>(QLatin1String("MSFlexGrid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->textMatrix(6, 1).indexOf(QLatin1Char(',')), -1)
        << grid->textMatrix(6, 1).toStdString();

    // An edit typed with a decimal point, then a press.
    QLineEdit* fc = box("Text6");
    fc->selectAll();
    QTest::keyClick(fc, Qt::Key_Backspace);
    QTest::keyClicks(fc, QStringLiteral("32.75"));
    EXPECT_EQ(form->state().d.fc, 32.75);
    QTest::mouseClick(form->findChild<QPushButton*>(QLatin1String("Command1")), Qt::LeftButton);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 30),
              "500,60.5,12,19\r\n400,32.75\r\n.65");
    const DataKolom edited = form->state().d;
    EXPECT_EQ(testing::readBytes(kReportFileName),
              formatReport(edited, profileFor(edited), Hitung(edited, profileFor(edited))));

    form.reset();
    fs::current_path(previous);
}

// The window's reading of a box, under the comma-decimal C library: a comma
// is the decimal point when the text has no point, points group thousands
// before a decimal comma or more than once, a single group has two readings,
// and whether the text was read whole.
TEST(WindowUnderACommaLocale, ABoxReadsTheDecimalCommaAndSaysWhatItDidNotRead) {
    const double none = -1;  // no other reading
    const struct {
        const char* text;
        double value;
        bool whole;
        double other;
    } cases[] = {
        {"27,5", 27.5, true, none},
        {"0,75", 0.75, true, none},
        {"-0,5e1", -5, true, none},
        {"27.5", 27.5, true, none},
        {" 4 5\t0,5 ", 450.5, true, none},
        {"12,", 12, true, none},
        {"1e999", HUGE_VAL, true, none},
        // thousands grouped by points before a decimal comma, or twice
        {"2.500,5", 2500.5, true, none},
        {"1.500,0", 1500, true, none},
        {"-12.345.678,25", -12345678.25, true, none},
        {"1.000,", 1000, true, none},
        {"1.000.000", 1000000, true, none},
        {"2 . 500 , 5", 2500.5, true, none},  // blanks are never part of a box
        // one group alone has two readings: the rule's, and not whole
        {"1.500", 1.5, false, 1500},
        {"-1.500", -1.5, false, -1500},
        {"12,500", 12.5, false, 12500},
        {"400.000", 400, false, 400000},
        // not a grouping: a group of two or four, a group after a leading 0
        {"0.500", 0.5, true, none},
        {"1.50", 1.5, true, none},
        {"1.5000", 1.5, true, none},
        {"1000.000", 1000, true, none},
        {"0.500,5", 0.5, false, none},
        {"1.50,5", 1.5, false, none},
        {"1.000.00", 1, false, none},
        {"2,500.5", 2, false, none},  // the English grouping is not the window's
        {"1,000,000", 1, false, none},
        {"1.000,5e3", 1, false, none},
        {"1,2,3", 1.2, false, none},
        {"30 MPa", 30, false, none},
        {"2,5 kN", 2.5, false, none},
        {"12.e3", 12, false, none},
        {"5e", 5, false, none},
        {"abc", 0, false, none},
        {"", 0, false, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        const BoxReading r = readBox(c.text);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.whole, c.whole);
        EXPECT_EQ(r.otherReading.value_or(none), c.other);
    }
}

// Typed the Indonesian way into the boxes: each computes with what it shows,
// a box not read whole is marked with the value used, and default.txt holds
// that value in the file's own form.
TEST(WindowUnderACommaLocale, TypedCommasAreComputedAndUnreadTextIsMarked) {
    const fs::path previous = fs::current_path();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fs::current_path(folder.path().toStdString());
    std::ofstream(std::string(kDataFileName), std::ios::binary) << kDesign;
    ScriptedPrompter prompter;
    auto form = std::make_unique<Form1>(prompter);
    form->Form_Load();
    form->show();
    auto box = [&](const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); };
    auto type = [&](const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
    };
    auto marked = [&](const char* name) { return !box(name)->property("readWhole").toBool(); };
    for (const char* name : {"Text1", "Text6", "Text8", "Text10"})
        EXPECT_FALSE(marked(name)) << name;

    const struct {
        const char* box;
        const char* text;
        Field field;
        double value;
        const char* tip;  // empty: read whole, not marked
    } cases[] = {
        {"Text6", "1.500", Field::fc, 1.5, "dibaca sebagai 1,5 (bukan 1500)"},
        {"Text6", "30 MPa", Field::fc, 30, "dibaca sebagai 30"},
        {"Text6", "2.500,5", Field::fc, 2500.5, ""},
        {"Text2", "abc", Field::d1, 0, "dibaca sebagai 0"},
        {"Text6", "27,5", Field::fc, 27.5, ""},
        {"Text2", "60,5", Field::d1, 60.5, ""},
        {"Text10", "0,7", Field::phi_kolom, 0.7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.text);
        type(c.box, QString::fromUtf8(c.text));
        EXPECT_EQ(box(c.box)->text().toStdString(), c.text);  // the text stays as typed
        EXPECT_EQ(fieldValue(form->state().d, c.field), c.value);
        EXPECT_EQ(marked(c.box), *c.tip != 0);
        EXPECT_EQ(box(c.box)->toolTip().toStdString(), c.tip);
        if (std::string(c.text) == "1.500") {
            const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
            ASSERT_TRUE(QDir().mkpath(dir));
            EXPECT_TRUE(form->grab().save(dir + "/window-marked-box.png"));
        }
    }

    // A load box keeps the load point of the last computation beside its note.
    type("Text8", "1600 kN");
    EXPECT_TRUE(marked("Text8"));
    EXPECT_EQ(box("Text8")->toolTip().toStdString(),
              "dibaca sebagai 1600\n" + box("Text9")->toolTip().toStdString());

    QTest::mouseClick(form->findChild<QPushButton*>(QLatin1String("Command1")), Qt::LeftButton);
    EXPECT_TRUE(prompter.messages.empty());
    // asked first, and answered to go on
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0].text,
              "Kotak Pu: \"1600 kN\" dibaca sebagai 1600. Hitung dengan nilai itu?");
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 44),
              "500,60.5,12,19\r\n400,27.5\r\n.7,.8\r\n3\r\n1600,150");
    const DataKolom d = form->state().d;
    EXPECT_EQ(testing::readBytes(kReportFileName),
              formatReport(d, profileFor(d), Hitung(d, profileFor(d))));
    EXPECT_TRUE(marked("Text8"));  // still not read whole, now with the new load point
    const std::string tip = box("Text8")->toolTip().toStdString();
    EXPECT_EQ(tip.rfind("dibaca sebagai 1600\nTitik beban Pu = 1600 kN,", 0), 0u) << tip;

    form.reset();
    fs::current_path(previous);
}

// A load file as a spreadsheet saves it here: ";" between fields, decimal
// commas. It is read as kolom --loads reads it, and the table writes the
// fractions in the window's Indonesian form.
TEST(WindowUnderACommaLocale, LoadCasesFromASpreadsheetKeepTheirFractions) {
    const fs::path previous = fs::current_path();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fs::current_path(folder.path().toStdString());
    const std::string loads = "Nama;Pu;Mu\r\nK1;2500,25;120,5\r\nK2;900;620,75\r\n";
    std::ofstream("beban.csv", std::ios::binary) << loads;

    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    auto form = std::make_unique<Form1>(prompter);
    form->setFileChooser(files);
    form->Form_Load();
    files.opens.push_back((fs::current_path() / "beban.csv").string());
    form->findChild<QAction*>(QLatin1String("loadCasesAction"))->trigger();
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(form->state().loadCases.size(), 2u);
    EXPECT_EQ(form->state().loadCases[0].Pu, 2500.25);
    EXPECT_EQ(form->state().loadCases[1].Mu, 620.75);

    auto* window = form->findChild<LoadCaseWindow*>(QLatin1String("loadCaseWindow"));
    ASSERT_NE(window, nullptr);
    const QAbstractItemModel* m = window->table()->model();
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("120,5"));
    const double u = utilisation(*form->state().hasil, 900, 620.75);
    QString ratio = QString::fromStdString(fixedNumber(u, 3, false));
    EXPECT_EQ(m->data(m->index(1, 4)).toString(), ratio.replace('.', ','));

    form.reset();
    fs::current_path(previous);
}

// A four-field sheet saved in a comma locale: the window reads its fractions,
// shows them with the comma, and the Mx-My picture it saves is byte for byte
// the one kolom writes (which never leaves the C locale).
TEST(WindowUnderACommaLocale, BiaxialCasesKeepTheirFractionsAndDrawAsKolomDoes) {
    const fs::path previous = fs::current_path();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fs::current_path(folder.path().toStdString());
    std::ofstream(std::string(kDataFileName), std::ios::binary) << kDesign;
    const std::string loads =
        "Kombinasi;Pu;Mux;Muy\r\nK1;2500,25;120,5;-40,75\r\nK2;900;0;310,5\r\n";
    std::ofstream("biaksial.csv", std::ios::binary) << loads;

    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    auto form = std::make_unique<Form1>(prompter);
    form->setFileChooser(files);
    form->Form_Load();
    files.opens.push_back((fs::current_path() / "biaksial.csv").string());
    form->findChild<QAction*>(QLatin1String("loadCasesAction"))->trigger();
    EXPECT_TRUE(prompter.messages.empty());
    const BiaxialCasesOnCurves& checked = form->checkedBiaxialCases();
    ASSERT_EQ(checked.size(), 2U);
    EXPECT_EQ(checked.load(0).Pu, 2500.25);
    EXPECT_EQ(checked.load(0).Muy, -40.75);
    EXPECT_EQ(checked.load(1).Muy, 310.5);

    auto* window = form->findChild<LoadCaseWindow*>(QLatin1String("loadCaseWindow"));
    ASSERT_NE(window, nullptr);
    const QAbstractItemModel* m = window->table()->model();
    // No, Nama, Pu, Mux, Muy, Sudut, Utilisasi, Hasil
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("120,5"));
    EXPECT_EQ(m->data(m->index(1, 5)).toString(), QStringLiteral("0,0"));  // along +Muy

    files.saves.push_back(SaveChoice{"mxmy.svg", 1});
    form->findChild<QAction*>(QLatin1String("savePictureAction"))->trigger();
    EXPECT_TRUE(prompter.messages.empty());
    fs::create_directory("cli");
    testing::commandOutput(
        "cd cli && cp ../default.txt ../biaksial.csv . && LC_ALL=C '" KOLOM_BINARY
        "' --loads biaksial.csv --svg -q 2>&1");
    ASSERT_TRUE(fs::exists("cli/Kolom-biaksial.svg"));
    EXPECT_EQ(testing::readBytes("mxmy.svg"), testing::readBytes("cli/Kolom-biaksial.svg"));

    form.reset();
    fs::current_path(previous);
}

}  // namespace
}  // namespace kolom

int main(int argc, char** argv) {
    // As a session in Indonesia sets it, before the toolkit starts.
    ::setenv("LOCPATH", KOLOM_TEST_LOCALES, 1);
    ::setenv("LANG", "id_ID.UTF-8", 1);
    ::setenv("LC_ALL", "id_ID.UTF-8", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
