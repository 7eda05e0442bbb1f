// Every number the window writes for a person in the one form of its
// language: Indonesian 3.510,1, English 3,510.1 (the case tables, the list of
// checks, the tooltips, the design dialog, the Mx-My window, the messages).
// The boxes keep the box rule's text, the results grid and the profile labels
// the locale's separator with their own patterns. Screenshots in both
// languages are saved for a person to look at.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/screenshot.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/biaxial_window.h"
#include "ui/check_list.h"
#include "ui/design_dialog.h"
#include "ui/flex_grid.h"
#include "ui/form1.h"
#include "ui/load_case_window.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

// Loads of the example with thousands and fractions; "dekat" fails the exact
// and the code's curves only.
const std::string kThreeFields = "nama,Pu,Mu\r\nG1,1500.25,150\r\ndekat,5220,261\r\n";
const std::string kFourFields = "nama,Pu,Mux,Muy\r\nB1,3510.1,120.5,60\r\nB2,-1500,100,0\r\n";

// A number written the other language's way: a decimal point (or comma) after
// digits, never a thousands group (a single digit or two, or a leading 0);
// clauses ("25.2.3", "I2.1e") and ratios ("2847:2019") are not numbers.
const std::regex kEnglishDecimal(R"((^|[^\w.:,])(0\.\d|\d+\.\d{1,2}(?![\d\w.])))");
const std::regex kIndonesianDecimal(R"((^|[^\w.:,])(0,\d|\d+,\d{1,2}(?![\d\w,])))");

class WindowNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        ASSERT_TRUE(folder.isValid());
        fs::current_path(folder.path().toStdString());
        language = qgetenv("LANGUAGE");
    }
    void TearDown() override {
        form.reset();
        qputenv("LANGUAGE", language);
        fs::current_path(previous);
    }

    void start() {
        testing::writeBytes("kolom.toml", "[dasar]\nkode = \"sni2847-2019\"\n");
        form = std::make_unique<Form1>(prompter);
        form->setFileChooser(files);
        form->setDialogRunner([](QDialog& d) {
            d.accept();
            return true;
        });
        form->Form_Load();
        form->move(0, 0);
        form->show();
    }
    void trigger(const char* action) {
        auto* a = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        QApplication::processEvents();
    }
    void load(const std::string& name, const std::string& bytes) {
        testing::writeBytes(name, bytes);
        files.opens.push_back((fs::current_path() / name).string());
        trigger("loadCasesAction");
    }
    LoadCaseWindow* caseWindow() { return form->findChild<LoadCaseWindow*>("loadCaseWindow"); }

    // Every text the window shows a person, but the boxes' own text, the
    // results grid and the profile labels.
    QStringList shownTexts() {
        QStringList texts;
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->toolTip().isEmpty()) texts << w->toolTip();
            if (const auto* l = qobject_cast<const QLabel*>(w);
                l && l->objectName() != "Label7" && l->objectName() != "Label8")
                texts << l->text();
        }
        const auto* list = form->findChild<CheckList*>("checkList");
        if (list != nullptr) texts << list->texts();
        if (LoadCaseWindow* t = caseWindow()) {
            texts << t->summary();
            const QAbstractItemModel* m = t->table()->model();
            for (int c = 0; c < m->columnCount(); ++c) {
                texts << m->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < m->rowCount(); ++r) texts << m->data(m->index(r, c)).toString();
            }
        }
        for (const MessageCall& m : prompter.messages) texts << QString::fromStdString(m.text);
        return texts;
    }

    void expectOneForm(const QStringList& texts, bool english) {
        for (const QString& t : texts) {
            const std::string s = t.toStdString();
            EXPECT_FALSE(std::regex_search(s, english ? kIndonesianDecimal : kEnglishDecimal)) << s;
        }
    }

    // The form and its case table side by side on a desk, as a user sees them.
    void saveDesk(const QString& name) {
        QApplication::processEvents();
        LoadCaseWindow* table = caseWindow();
        const QRect both = form->frameGeometry().united(table->frameGeometry());
        QImage desk(both.size(), QImage::Format_RGB32);
        desk.fill(Qt::darkCyan);
        {
            QPainter p(&desk);
            p.drawPixmap(form->geometry().topLeft() - both.topLeft(), form->grab());
            p.drawPixmap(table->geometry().topLeft() - both.topLeft(), table->grab());
        }
        testing::saveArtefact(desk, name);
    }

    QTemporaryDir folder;
    fs::path previous;
    QByteArray language;
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    std::unique_ptr<Form1> form;
};

// The patterns find what they are for, and nothing else.
TEST(WindowNumberPatterns, FindTheOtherLanguagesDecimalsOnly) {
    for (const char* s : {"jarak bersih = 30.5 mm", "utilisasi 0.363 OK", "(0.988)", "-25.10 mm"})
        EXPECT_TRUE(std::regex_search(s, kEnglishDecimal)) << s;
    for (const char* s : {"10.158,8 kN", "SNI 2847:2019 25.2.3", "I2.1a(1)", "Tabel 22.2.2.4.3",
                          "rasio 0,29 %", "1.500", "WH 300"})
        EXPECT_FALSE(std::regex_search(s, kEnglishDecimal)) << s;
    for (const char* s : {"clear distance = 30,5 mm", "utilisation 0,363 OK", "Pu = 3510,1 kN"})
        EXPECT_TRUE(std::regex_search(s, kIndonesianDecimal)) << s;
    for (const char* s : {"10,158.8 kN", "1,2D + 1,6L", "D19, WH 300", "0.29 %"})
        EXPECT_FALSE(std::regex_search(s, kIndonesianDecimal)) << s;
}

TEST_F(WindowNumbers, EveryTextInTheFormOfItsLanguage) {
    const struct {
        const char* language;
        bool english;
        // the case table's loads and utilisation, the summary's verdict,
        // the heading of the checks, a warning's number, the Mx-My header
        const char *pu, *ratio, *verdict, *checks, *gap, *mxMy;
    } runs[] = {
        {"id", false, "5.220,0", "0,988", "TIDAK OK: 1 dari 2 kasus.",
         "Pemeriksaan (Persegi, h = 500 mm, 12 D19, WH 300, Sumbu Kuat): TIDAK OK, 1 aturan "
         "peraturan "
         "dilanggar, tidak ada peringatan.",
         "jarak bersih = 30,5 mm",
         "Kasus 1 (B1): Pu = 3.510,1 kN, Mux = 120,5 kN-m, Muy = 60,0 kN-m"},
        {"en", true, "5,220.0", "0.988", "NOT OK: 1 of 2 cases.",
         "Checks (Persegi, h = 500 mm, 12 D19, WH 300, Sumbu Kuat): NOT OK, 1 rule of the code "
         "broken, no warnings.",
         "clear distance = 30.5 mm",
         "Case 1 (B1): Pu = 3,510.1 kN, Mux = 120.5 kN-m, Muy = 60.0 kN-m"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.language);
        qputenv("LANGUAGE", r.language);
        prompter = {};
        start();
        trigger("exactCurveAction");
        load("beban.csv", kThreeFields);
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front().text;
        const QAbstractItemModel* m = caseWindow()->table()->model();
        EXPECT_EQ(m->data(m->index(1, 2)).toString().toStdString(), r.pu);
        EXPECT_EQ(m->data(m->index(1, 4)).toString().toStdString(), r.ratio);
        EXPECT_TRUE(caseWindow()->summary().endsWith(QString::fromUtf8(r.verdict)))
            << caseWindow()->summary().toStdString();
        const QStringList checks = form->findChild<CheckList*>("checkList")->texts();
        ASSERT_GE(checks.size(), 2);
        EXPECT_EQ(checks[0].toStdString(), r.checks);
        EXPECT_TRUE(checks[1].contains(QString::fromUtf8(r.gap))) << checks[1].toStdString();
        // the grid keeps its pattern and the locale's separator (C here)
        EXPECT_EQ(form->findChild<FlexGrid*>("MSFlexGrid1")->textMatrix(1, 1).toStdString(),
                  "10158.8");
        expectOneForm(shownTexts(), r.english);
        saveDesk(QStringLiteral("window-numbers-%1.png").arg(r.language));

        // The design dialog: steel areas, bar ratios and the governing case.
        QStringList dialogTexts;
        form->setDesignChooser([&](const DesignSearchResult& result,
                                   const std::vector<LoadCase>& cases) {
            DesignDialog dialog(result, cases, form.get());
            dialogTexts << dialog.findChild<QLabel*>()->text();
            const QTableWidget* t = dialog.table();
            for (int row = 0; row < t->rowCount(); ++row) {
                for (int c = 0; c < t->columnCount(); ++c) dialogTexts << t->item(row, c)->text();
            }
            dialog.show();
            testing::saveArtefact(dialog.grab().toImage(),
                                  QStringLiteral("window-numbers-design-%1.png").arg(r.language));
            return std::optional<std::size_t>();
        });
        load("ringan.csv", "nama,Pu,Mu\r\nG1,1500.25,150\r\n");
        trigger("designAction");
        ASSERT_FALSE(dialogTexts.isEmpty());
        expectOneForm(dialogTexts, r.english);

        // The Mx-My window and the biaxial table.
        load("biaksial.csv", kFourFields);
        trigger("biaxialDiagramAction");
        auto* mxMy = form->findChild<BiaxialWindow*>();
        ASSERT_NE(mxMy, nullptr);
        caseWindow()->table()->selectRow(0);
        QApplication::processEvents();
        EXPECT_EQ(mxMy->picture().subtitle, r.mxMy);
        expectOneForm(shownTexts() << QString::fromStdString(mxMy->picture().title)
                                   << QString::fromStdString(mxMy->picture().subtitle),
                      r.english);
        testing::saveArtefact(mxMy->grab().toImage(),
                              QStringLiteral("window-numbers-mxmy-%1.png").arg(r.language));
        saveDesk(QStringLiteral("window-numbers-biaxial-%1.png").arg(r.language));
        form.reset();
    }
}

}  // namespace
}  // namespace kolom
