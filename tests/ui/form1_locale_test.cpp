// The window under a comma-decimal locale, set as a user's session sets it:
// LANG in the environment before QApplication starts, which sets the C
// library's locale from it (QLocale::setDefault alone would leave it alone).

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/utilisation.h"
#include "model/data_file.h"
#include "model/load_cases.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/report.h"
#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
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

// A load file as a spreadsheet saves it here: ";" between fields, decimal
// commas. It is read as kolom --loads reads it, and the table shows the
// locale's separator.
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
