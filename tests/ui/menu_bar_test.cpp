// The menu bar as a user works it: every command reachable from its menu, by
// its shortcut and (for the commands on the results) from the diagram's
// context menu, with the same action; designs opened from and saved to other
// folders through scripted file dialogs, the files landing in the design's
// folder and nowhere else; the last designs kept between runs in settings
// pointed at a temporary folder; the guide and the about box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/version.h"
#include "input/data_file.h"
#include "support/example.h"
#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/drawing_view.h"
#include "ui/form1.h"
#include "ui/load_case_window.h"
#include "ui/qt_prompter.h"
#include "ui/recent_designs.h"
#include "ui/twips.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;
using kolom::testing::fixture;
using kolom::testing::kExampleFile;
using kolom::testing::readBytes;
using kolom::testing::writeBytes;

const char* const kStale = "Tekan untuk hitung ulang !!";

// A design other than the example: h 600 with 16 bars of 22 mm, profile 4.
const std::string kOtherDesign =
    "600,50,16,22\r\n400,30\r\n.65,.8\r\n2\r\n2000,300\r\n#TRUE#\r\n4\r\n1\r\n#TRUE#\r\n";

const std::string kLoads = "Kombinasi;Pu (kN);Mu (kN-m)\r\n1,4D;4200;80\r\n";

// Every file of a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out[e.path().filename().string()] = readBytes(e.path());
    return out;
}

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(other.isValid());
        ASSERT_TRUE(settings.isValid());
        // The last designs go to a folder of this test, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        fs::current_path(homePath());
    }
    void TearDown() override {
        form.reset();
        fs::current_path(previous);
    }

    fs::path homePath() const { return home.path().toStdString(); }
    fs::path otherPath() const { return other.path().toStdString(); }

    Form1& start() {
        form = std::make_unique<Form1>(prompter);
        form->setFileChooser(files);
        form->Form_Load();
        form->show();
        return *form;
    }

    // The window shown and active, so that shortcuts and mnemonics reach it.
    void activate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QAction* action(const char* name) {
        auto* a = form->findChild<QAction*>(QLatin1String(name));
        if (a == nullptr) ADD_FAILURE() << "no action " << name;
        return a;
    }
    QMenu* menu(const char* name) {
        auto* m = form->findChild<QMenu*>(QLatin1String(name));
        if (m == nullptr) ADD_FAILURE() << "no menu " << name;
        return m;
    }
    std::string caption() {
        return form->findChild<QPushButton*>("Command1")->text().toStdString();
    }
    void type(const char* box, const QString& text) {
        auto* b = form->findChild<QLineEdit*>(QLatin1String(box));
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
    }
    void loadCases() {
        writeBytes(homePath() / "beban.csv", kLoads);
        files.opens.push_back((homePath() / "beban.csv").string());
        action("loadCasesAction")->trigger();
        ASSERT_EQ(form->state().loadCases.size(), 1u);
    }
    LoadCaseWindow* caseWindow() { return form->findChild<LoadCaseWindow*>("loadCaseWindow"); }

    void saveArtefact(QWidget* w, const QString& name) {
        QApplication::processEvents();
        const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
        ASSERT_TRUE(QDir().mkpath(dir));
        EXPECT_TRUE(w->grab().save(dir + "/" + name));
    }

    fs::path previous;
    QTemporaryDir home, other, settings;
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    std::unique_ptr<Form1> form;
};

// The five menus with their mnemonics and their commands in order, the same
// titles in English with English mnemonics.
TEST_F(MenuBarTest, MenusCarryTheirCommandsAndMnemonicsInBothLanguages) {
    const struct {
        const char* menu;
        const char* indonesian;
        const char* english;
        std::vector<std::string> actions;
    } menus[] = {
        {"fileMenu", "&Berkas", "&File", {"openDesignAction", "saveDesignAsAction", "quitAction"}},
        {"loadsMenu", "B&eban", "&Loads", {"loadCasesAction", "clearLoadCasesAction"}},
        {"reportMenu",
         "&Laporan",
         "&Report",
         {"savePdfAction", "savePictureAction", "biaxialDiagramAction", "reportDataAction"}},
        {"designMenu",
         "&Desain",
         "&Design",
         {"designAction", "exactCurveAction", "basisAction", "detailAction"}},
        {"helpMenu", "Ba&ntuan", "&Help", {"helpAction", "aboutAction"}},
    };
    const QByteArray previousLanguage = qgetenv("LANGUAGE");
    for (const char* language : {"", "en_GB:id"}) {
        SCOPED_TRACE(language);
        qputenv("LANGUAGE", language);
        start();
        const QList<QAction*> bar = form->findChild<QMenuBar*>("menuBar")->actions();
        ASSERT_EQ(bar.size(), 5);
        std::set<QChar> mnemonics;
        for (std::size_t k = 0; k < std::size(menus); ++k) {
            const auto& m = menus[k];
            QMenu* shown = menu(m.menu);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(bar[static_cast<int>(k)]->menu(), shown);
            const QString title = shown->title();
            EXPECT_EQ(title.toStdString(), *language ? m.english : m.indonesian);
            mnemonics.insert(title.at(title.indexOf('&') + 1).toLower());
            std::vector<std::string> names;
            for (QAction* a : shown->actions()) {
                if (!a->isSeparator()) names.push_back(a->objectName().toStdString());
            }
            EXPECT_EQ(names, m.actions) << m.menu;
        }
        EXPECT_EQ(mnemonics.size(), 5u) << "two menus share a mnemonic";
        if (*language) {
            EXPECT_EQ(action("quitAction")->text().toStdString(), "Exit");
            EXPECT_EQ(action("basisAction")->text().toStdString(), "De&sign basis…");
            EXPECT_EQ(action("reportDataAction")->text().toStdString(), "Report &data…");
            saveArtefact(form->findChild<QMenuBar*>("menuBar"), QStringLiteral("menu-bar-en.png"));
        }
        form.reset();
    }
    qputenv("LANGUAGE", previousLanguage);
}

// Alt and the underlined letter open the menu, as on every desktop.
TEST_F(MenuBarTest, AltAndTheMnemonicOpenEachMenu) {
    start();
    activate();
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_B, "fileMenu"},   {Qt::Key_E, "loadsMenu"}, {Qt::Key_L, "reportMenu"},
        {Qt::Key_D, "designMenu"}, {Qt::Key_N, "helpMenu"},
    };
    for (const auto& [key, name] : keys) {
        QTest::keyClick(form.get(), key, Qt::AltModifier);
        QMenu* m = menu(name);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }, 1000)) << name;
        saveArtefact(m, QStringLiteral("menu-%1.png").arg(QLatin1String(name)));
        m->hide();
        QApplication::processEvents();
    }
}

TEST_F(MenuBarTest, ShortcutsTriggerTheirCommands) {
    start();
    activate();
    const struct {
        QKeySequence keys;
        const char* action;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), "openDesignAction"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "saveDesignAsAction"},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "savePdfAction"},
        {QKeySequence(Qt::Key_F1), "helpAction"},
    };
    for (const auto& c : cases) {
        QAction* a = action(c.action);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), c.keys) << c.action;
        QSignalSpy spy(a, &QAction::triggered);
        QTest::keySequence(form.get(), c.keys);
        EXPECT_EQ(spy.count(), 1) << c.action;
        activate();
    }
    // Each one reached its dialog: two file questions answered with Cancel
    // (the open dialog records nothing, the save dialogs their suggestion).
    EXPECT_EQ(files.suggested, (std::vector<std::string>{"default.txt", "Kolom.pdf"}));
    EXPECT_TRUE(form->findChild<QDialog*>("helpWindow")->isVisible());
    EXPECT_EQ(action("quitAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// The context menu holds the very actions of the bar: one object, one
// handler, one checked state.
TEST_F(MenuBarTest, TheDiagramsContextMenuSharesTheBarsActions) {
    start();
    QList<QAction*> inBar;
    for (QMenu* m : form->findChild<QMenuBar*>("menuBar")->findChildren<QMenu*>())
        inBar += m->actions();
    for (QAction* m : form->findChild<QMenuBar*>("menuBar")->actions())
        inBar += m->menu()->actions();
    std::vector<std::string> names;
    for (QAction* a : menu("diagramMenu")->actions()) {
        names.push_back(a->objectName().toStdString());
        EXPECT_TRUE(inBar.contains(a)) << a->objectName().toStdString();
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"loadCasesAction", "clearLoadCasesAction", "savePdfAction",
                                        "savePictureAction", "biaxialDiagramAction", "designAction",
                                        "exactCurveAction"}));
    // Checked from the bar, the curve is on, and the context menu shows it.
    action("exactCurveAction")->trigger();
    EXPECT_TRUE(form->state().hasilExact() != nullptr);
    for (QAction* a : menu("diagramMenu")->actions()) {
        if (a->objectName() == QLatin1String("exactCurveAction")) {
            EXPECT_TRUE(a->isChecked());
        }
    }
}

// The form keeps its layout's size and places below the bar, with the strip
// of checks below it; the window is all three and cannot be resized.
TEST_F(MenuBarTest, TheWindowIsTheFormAndTheBarAndFixed) {
    start();
    QApplication::processEvents();
    const auto* bar = form->findChild<QMenuBar*>("menuBar");
    const int h = bar->height();
    EXPECT_GT(h, 0);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, pixels(10020), h));
    // Below the layout, the strip of checks; the layout's controls keep their places.
    EXPECT_EQ(form->size(), QSize(pixels(10020), pixels(7695 + 900 + 60) + h));
    EXPECT_EQ(form->findChild<QWidget*>("checkList")->geometry(),
              twipsRect(45, 7695, 9915, 900).translated(0, h));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->findChild<QWidget*>("Command1")->geometry(),
              twipsRect(7245, 7245, 2715, 375).translated(0, h));
    EXPECT_EQ(form->findChild<QWidget*>("Frame7")->geometry(),
              twipsRect(45, 6525, 3120, 1095).translated(0, h));
    // The inset still sits 50 twips below the diagram's top edge.
    EXPECT_EQ(form->findChild<QWidget*>("Picture2")->y(),
              form->findChild<QWidget*>("Picture1")->y() + pixels(50));
    saveArtefact(form.get(), QStringLiteral("form1-menu-bar.png"));
}

// A data file of any name in another folder: the window reads it, computes,
// writes it and Kolom.out there, and nothing in the old folder; the old
// design's load cases and results do not come along.
TEST_F(MenuBarTest, OpeningADesignWorksInItsFolder) {
    writeBytes(homePath() / kDataFileName, kOtherDesign);
    start();
    ASSERT_EQ(caption(), "O K");
    loadCases();
    action("exactCurveAction")->trigger();
    const auto before = contents(homePath());

    const fs::path design = otherPath() / "kolom-B.txt";
    writeBytes(design, kExampleFile);
    files.opens.push_back(design.string());
    action("openDesignAction")->trigger();

    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(form->designFile(), design);
    EXPECT_EQ(form->state().d.h, 500);
    EXPECT_EQ(form->state().d.nbar, 12);
    EXPECT_TRUE(form->state().loadCases.empty());
    EXPECT_TRUE(form->state().checkedCases.empty());
    EXPECT_FALSE(caseWindow()->isVisible());
    // The exact curve is a view the user asked for: it stays, of the new design.
    ASSERT_TRUE(form->state().hasilExact() != nullptr);
    EXPECT_EQ(form->state().hasilDesign.h, 500);
    EXPECT_EQ(contents(otherPath()),
              (std::map<std::string, std::string>{{"Kolom.out", fixture("Kolom.out")},
                                                  {"kolom-B.txt", kExampleFile}}));
    EXPECT_EQ(contents(homePath()), before);
    EXPECT_EQ(recentDesigns().value(0), QString::fromStdString(design.string()));

    // The next press writes there too.
    writeBytes(otherPath() / "Kolom.out", "old");
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(readBytes(otherPath() / "Kolom.out"), fixture("Kolom.out"));
    EXPECT_EQ(contents(homePath()), before);
}

// A file the reader refuses is not opened: it keeps its bytes, nothing is
// written beside it, and the window goes on with the design it had.
TEST_F(MenuBarTest, ARefusedFileIsNeitherOpenedNorChanged) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"ends before the fifteenth item", "500,60,12,19\r\n400,30\r\n"},
        {"a truth value for the profile",
         "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n#TRUE#\r\n1\r\n#TRUE#"
         "\r\n"},
    };
    writeBytes(homePath() / kDataFileName, kOtherDesign);
    start();
    loadCases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        const fs::path bad = otherPath() / "rusak.txt";
        writeBytes(bad, c.bytes);
        files.opens.push_back(bad.string());
        action("openDesignAction")->trigger();
        ASSERT_EQ(prompter.messages.size(), 1u);
        const std::string& m = prompter.messages[0].text;
        EXPECT_EQ(m.rfind(bad.string() + " tidak dapat dibuka: ", 0), 0u) << m;
        EXPECT_NE(m.find("berkas itu tidak diubah"), std::string::npos) << m;
        EXPECT_TRUE(prompter.questions.empty());
        EXPECT_EQ(contents(otherPath()),
                  (std::map<std::string, std::string>{{"rusak.txt", c.bytes}}));
        EXPECT_EQ(form->designFile(), homePath() / kDataFileName);
        EXPECT_EQ(form->state().d.h, 600);
        EXPECT_EQ(form->state().loadCases.size(), 1u);
        EXPECT_EQ(caption(), "O K");
        EXPECT_TRUE(recentDesigns().isEmpty());
    }
}

// "Simpan rancangan sebagai" computes the design as the boxes hold it and
// writes it with its report to the new place, to a folder as default.txt or
// to a file of the name chosen; the old folder is left as it was.
TEST_F(MenuBarTest, SaveAsWritesTheNewPlaceAndNothingInTheOld) {
    const struct {
        const char* chosen;  // in the other folder; "" for the folder itself
        const char* written;
    } cases[] = {{"", "default.txt"}, {"rancangan-2.txt", "rancangan-2.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        form.reset();
        fs::current_path(homePath());  // the last case's window moved to the other folder
        for (const auto& e : fs::directory_iterator(otherPath())) fs::remove(e.path());
        writeBytes(homePath() / kDataFileName, kOtherDesign);
        start();
        loadCases();
        // The edited design: the example's values typed over the other's.
        for (const auto& [box, text] :
             std::vector<std::pair<const char*, const char*>>{{"Text1", "500"},
                                                              {"Text2", "60"},
                                                              {"Text3", "12"},
                                                              {"Text4", "19"},
                                                              {"Text7", "3"},
                                                              {"Text8", "1500"},
                                                              {"Text9", "150"}}) {
            type(box, QLatin1String(text));
        }
        form->findChild<QComboBox*>("Combo1")->setCurrentIndex(6);
        emit form->findChild<QComboBox*>("Combo1")->activated(6);
        ASSERT_EQ(caption(), kStale);
        const auto before = contents(homePath());

        files.saves.push_back(SaveChoice{(otherPath() / c.chosen).string(), 0});
        action("saveDesignAsAction")->trigger();

        EXPECT_EQ(caption(), "O K");
        EXPECT_EQ(form->designFile(), otherPath() / c.written);
        EXPECT_EQ(contents(otherPath()),
                  (std::map<std::string, std::string>{{"Kolom.out", fixture("Kolom.out")},
                                                      {c.written, kExampleFile}}));
        EXPECT_EQ(contents(homePath()), before);
        // The same design goes on: its load cases stay.
        EXPECT_EQ(form->state().loadCases.size(), 1u);
        EXPECT_EQ(recentDesigns().value(0),
                  QString::fromStdString((otherPath() / c.written).string()));
    }
}

// A design that cannot be computed is not saved anywhere, and the window
// stays with the file it had.
TEST_F(MenuBarTest, SaveAsOfADesignThatCannotBeComputedKeepsTheOldPlace) {
    start();
    type("Text1", "0");
    prompter.answers = {"0", "0", "0"};  // every check answered 0: h stays 0
    files.saves.push_back(SaveChoice{(otherPath() / "baru.txt").string(), 0});
    action("saveDesignAsAction")->trigger();
    EXPECT_TRUE(fs::is_empty(otherPath()));
    EXPECT_EQ(form->designFile(), homePath() / kDataFileName);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().text.rfind("Rancangan tidak disimpan sebagai ", 0), 0u)
        << prompter.messages.back().text;
    EXPECT_EQ(readBytes(homePath() / kDataFileName), kExampleFile);
}

// Saved over the data file that start-up refused, the design keeps that
// file as default.txt.bak first, as the button does; saved elsewhere, the
// refused file is left alone.
TEST_F(MenuBarTest, SaveAsNeverLosesTheDataFileRefusedAtStartUp) {
    const std::string refused = "500,60,12,19\r\n400,30\r\n";
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "over the refused file" : "into another folder");
        form.reset();
        fs::current_path(homePath());
        for (const auto& e : fs::directory_iterator(homePath())) fs::remove(e.path());
        for (const auto& e : fs::directory_iterator(otherPath())) fs::remove(e.path());
        writeBytes(homePath() / kDataFileName, refused);
        start();
        ASSERT_EQ(caption(), kStale);
        prompter.messages.clear();
        const fs::path target = (over ? homePath() : otherPath()) / kDataFileName;
        files.saves.push_back(SaveChoice{target.string(), 0});
        action("saveDesignAsAction")->trigger();
        EXPECT_EQ(caption(), "O K");
        EXPECT_EQ(readBytes(target), kExampleFile);
        if (over) {
            EXPECT_EQ(readBytes(homePath() / "default.txt.bak"), refused);
        } else {
            EXPECT_EQ(contents(homePath()),
                      (std::map<std::string, std::string>{{"default.txt", refused}}));
        }
    }
}

// An opened design that cannot be computed shows no results at all, never
// the previous design's, and nothing is written beside it.
TEST_F(MenuBarTest, AnOpenedDesignThatCannotBeComputedShowsNoOldResults) {
    start();
    loadCases();
    const std::string zeroSize =
        "0,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n";
    writeBytes(otherPath() / "nol.txt", zeroSize);
    files.opens.push_back((otherPath() / "nol.txt").string());
    action("openDesignAction")->trigger();
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_NE(prompter.messages.back().text.find("Belum ada hasil yang tampil."), std::string::npos)
        << prompter.messages.back().text;
    EXPECT_FALSE(form->state().hasil.has_value());
    EXPECT_TRUE(form->state().loadCases.empty());
    EXPECT_FALSE(form->findChild<QWidget*>("MSFlexGrid1")->isVisible());
    EXPECT_TRUE(form->findChild<QWidget*>("Picture1")->toolTip().isEmpty());
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(form->designFile(), otherPath() / "nol.txt");
    EXPECT_EQ(contents(otherPath()), (std::map<std::string, std::string>{{"nol.txt", zeroSize}}));
    // Every results command now says there are none.
    prompter.messages.clear();
    action("savePdfAction")->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Belum ada hasil yang tampil.");
}

// Inputs not yet computed are not saved by opening or closing; the window
// asks first, and "Batal" keeps everything as it is.
TEST_F(MenuBarTest, UncomputedInputsAreNeverDroppedWithoutAsking) {
    start();
    writeBytes(otherPath() / kDataFileName, kOtherDesign);
    type("Text1", "550");

    prompter.confirmations = {false};
    files.opens.push_back((otherPath() / kDataFileName).string());
    action("openDesignAction")->trigger();
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_NE(prompter.questions[0].text.find("belum disimpan ke " +
                                              (homePath() / kDataFileName).string()),
              std::string::npos)
        << prompter.questions[0].text;
    EXPECT_EQ(form->state().d.h, 550);
    EXPECT_EQ(form->designFile(), homePath() / kDataFileName);

    prompter.confirmations = {false};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(prompter.questions.size(), 2u);

    // Going on drops the edit and saves nothing of it.
    prompter.confirmations = {true};
    files.opens.push_back((otherPath() / kDataFileName).string());
    action("openDesignAction")->trigger();
    EXPECT_EQ(form->state().d.h, 600);
    EXPECT_EQ(readBytes(homePath() / kDataFileName), kExampleFile);
    // Current results: no question.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(prompter.questions.size(), 3u);
}

// Five designs, newest first, in the Berkas menu of the next run; one that
// has gone is said so and taken off the list.
TEST_F(MenuBarTest, TheLastFiveDesignsOutliveTheWindow) {
    start();
    std::vector<fs::path> designs;
    for (int k = 1; k <= 6; ++k) {
        designs.push_back(otherPath() / ("r" + std::to_string(k) + ".txt"));
        writeBytes(designs.back(), kExampleFile);
        files.opens.push_back(designs.back().string());
        action("openDesignAction")->trigger();
    }
    form.reset();

    fs::current_path(homePath());
    start();  // the next run, started in the first folder
    QMenu* file = menu("fileMenu");
    emit file->aboutToShow();
    QStringList shown;
    for (int n = 1; n <= 6; ++n) {
        if (auto* a = form->findChild<QAction*>(QStringLiteral("recentDesign%1").arg(n)))
            shown << a->text();
    }
    QStringList expected;
    for (int k = 6; k >= 2; --k) {
        expected << QStringLiteral("&%1 %2").arg(7 - k).arg(
            QString::fromStdString(designs[static_cast<std::size_t>(k - 1)].string()));
    }
    EXPECT_EQ(shown, expected);
    // The entries sit between the commands and Keluar.
    const QList<QAction*> order = file->actions();
    EXPECT_LT(order.indexOf(action("saveDesignAsAction")),
              order.indexOf(form->findChild<QAction*>("recentDesign1")));
    EXPECT_LT(order.indexOf(form->findChild<QAction*>("recentDesign5")),
              order.indexOf(action("quitAction")));

    file->popup(form->mapToGlobal(QPoint(0, 0)));
    saveArtefact(file, QStringLiteral("menu-fileMenu-recent.png"));
    file->hide();

    fs::remove(designs[4]);  // r5.txt, the second entry
    form->findChild<QAction*>("recentDesign2")->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              "Rancangan " + designs[4].string() +
                  " tidak ada lagi; rancangan itu dihapus dari daftar rancangan terakhir.");
    EXPECT_EQ(recentDesigns().size(), 4);
    EXPECT_FALSE(recentDesigns().contains(QString::fromStdString(designs[4].string())));
    EXPECT_EQ(form->designFile(), homePath() / kDataFileName);

    // An entry that does open (the third, r4.txt) moves to the top.
    form->findChild<QAction*>("recentDesign3")->trigger();
    EXPECT_EQ(form->designFile(), designs[3]);
    EXPECT_EQ(recentDesigns().value(0), QString::fromStdString(designs[3].string()));
}

TEST_F(MenuBarTest, HapusBebanTakesTheCasesOffTheDiagram) {
    start();
    const QImage plain = form->findChild<DrawingView*>("Picture1")->image();
    action("clearLoadCasesAction")->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Belum ada kasus beban yang dimuat.");

    loadCases();
    ASSERT_TRUE(caseWindow()->isVisible());
    EXPECT_NE(form->findChild<DrawingView*>("Picture1")->image(), plain);
    action("clearLoadCasesAction")->trigger();
    EXPECT_TRUE(form->state().loadCases.empty());
    EXPECT_TRUE(form->state().checkedCases.empty());
    EXPECT_FALSE(caseWindow()->isVisible());
    EXPECT_EQ(form->findChild<DrawingView*>("Picture1")->image(), plain);
    // Desain then asks for cases again.
    action("designAction")->trigger();
    EXPECT_EQ(prompter.messages.back().text.rfind("Muat kasus beban dari CSV lebih dahulu", 0), 0u);
}

// The guide explains the boxes with their units, the menus and the files, in
// a window that scrolls; the about box names the version and the licence.
TEST_F(MenuBarTest, TheGuideAndTheAboutBox) {
    start();
    action("helpAction")->trigger();
    auto* help = form->findChild<QDialog*>("helpWindow");
    ASSERT_NE(help, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(help->isVisible());
    auto* text = help->findChild<QTextBrowser*>("guideText");
    ASSERT_NE(text, nullptr);
    const QString guide = text->toPlainText();
    for (const char* word :
         {"Dimensi dan Tulangan", "(mm)", "(MPa)", "kN-m", "Berkas", "Beban", "Laporan", "Desain",
          "Bantuan", "Ctrl+O", "Ctrl+Shift+S", "Ctrl+P", "Kolom.out", "default.txt",
          "default.txt.bak", "O K", "0,65", "Daftar pemeriksaan", "kurva rencana"}) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(word))) << word;
    }
    EXPECT_GE(help->width(), 400);
    EXPECT_GE(help->height(), 300);
    EXPECT_GE(text->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    saveArtefact(help, QStringLiteral("help-window.png"));

    action("aboutAction")->trigger();
    auto* about = form->findChild<QDialog*>("aboutBox");
    ASSERT_NE(about, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(about->isVisible());
    QString all;
    for (QLabel* l : about->findChildren<QLabel*>()) all += l->text();
    EXPECT_TRUE(all.contains(QLatin1String(kVersion))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Lisensi MIT"))) << all.toStdString();
    saveArtefact(about, QStringLiteral("about-box.png"));
}

// The window's own question box: "Lanjutkan" goes on; "Batal", Escape and
// Enter (its default) keep what is on screen.
TEST_F(MenuBarTest, TheQuestionGoesOnOnlyWithLanjutkan) {
    const struct {
        const char* answer;  // a button's text, or a key
        bool goesOn;
    } cases[] = {{"Lanjutkan", true}, {"Batal", false}, {"Escape", false}, {"Enter", false}};
    QtPrompter dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (std::string(c.answer) == "Lanjutkan") saveArtefact(box, "question-box.png");
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QLatin1String(c.answer)) {
                    answered = true;
                    b->click();
                    return;
                }
            }
            answered = true;
            QTest::keyClick(box,
                            std::string(c.answer) == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.question("Masukan yang tampil belum dihitung.", "kolom"), c.goesOn);
        EXPECT_TRUE(answered);
    }
}

// An installation shows the licence that cmake/install.cmake installs, the
// copyright file of share/doc/kolom beside bin/ (the .deb's
// /usr/share/doc/kolom/copyright for /usr/bin/kolom-gui).
TEST_F(MenuBarTest, TheAboutBoxShowsTheInstalledLicence) {
    const fs::path share =
        fs::path(QCoreApplication::applicationDirPath().toStdString()) / "../share";
    const fs::path doc = share / "doc/kolom";
    ASSERT_FALSE(fs::exists(share));  // the build tree has none of its own
    fs::create_directories(doc);
    writeBytes(doc / "copyright",
               "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
               "Upstream-Name: kolom\n\nLicense: MIT\n Permission is hereby granted\n");
    start();
    action("aboutAction")->trigger();
    auto* about = form->findChild<QDialog*>("aboutBox");
    ASSERT_NE(about, nullptr);
    auto* licence = about->findChild<QPlainTextEdit*>("licenceText");
    fs::remove_all(share);
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->toPlainText().startsWith(QStringLiteral("Format: ")));
    EXPECT_TRUE(licence->toPlainText().contains(QStringLiteral("License: MIT")));
    EXPECT_TRUE(licence->isReadOnly());
}

}  // namespace
}  // namespace kolom
