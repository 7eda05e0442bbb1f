// The case table beside the form: where it goes for a form anywhere on a
// laptop's or a desktop's screen, and the real window placed on the offscreen
// screen the test runs on (1280 x 800 or 1920 x 1080, from the CTest set-up).

#include "ui/load_case_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/form1.h"

QT_BEGIN_NAMESPACE
// Rectangles by corner and size in the test's messages.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

namespace kolom {
namespace {

namespace fs = std::filesystem;

struct PlaceCase {
    const char* what;
    QRect screen, form;
    QSize table;
    QRect expected;
    bool beside;  // clear of the form
};

// The gap between form and table is 8 pixels; every rectangle inclusive.
TEST(CaseTablePlace, BesideTheFormAndInsideTheScreen) {
    const QRect laptop(0, 0, 1280, 800), desktop(0, 0, 1920, 1080);
    const PlaceCase cases[] = {
        // right: x from 100 + 680 + 8 = 788, 492 wide up to 1279
        {"laptop, room on the right",
         laptop,
         {100, 50, 680, 560},
         {440, 320},
         {788, 50, 440, 320},
         true},
        // 600 wide fits nowhere whole (right 492, below 800 - 618 = 182 high,
        // left 92, above 42): the right shows the most of it, narrowed
        {"laptop, a wide table narrowed on the right",
         laptop,
         {100, 50, 680, 560},
         {600, 320},
         {788, 50, 492, 320},
         true},
        {"desktop, the wide table whole",
         desktop,
         {100, 50, 680, 560},
         {600, 320},
         {788, 50, 600, 320},
         true},
        // a form at the right edge: below it from y 668, its left edge kept
        {"desktop, form at the right edge",
         desktop,
         {1200, 100, 680, 560},
         {600, 320},
         {1200, 668, 600, 320},
         true},
        // below, but the form's left edge would carry the table off the
        // screen: moved left to end at 1919
        {"desktop, below and pushed inside",
         desktop,
         {1500, 100, 420, 560},
         {600, 320},
         {1320, 668, 600, 320},
         true},
        // right of the form, lifted so that its 500 pixels end at 799
        {"laptop, a low form",
         laptop,
         {100, 400, 680, 360},
         {440, 500},
         {788, 300, 440, 500},
         true},
        // neither right (1288) nor below (608 to 799 is 192 high): on the left,
        // ending at 592 - 8 - 1 = 583
        {"laptop, form on the right half",
         laptop,
         {592, 0, 688, 600},
         {440, 320},
         {144, 0, 440, 320},
         true},
        // taller than the screen: as tall as the screen
        {"laptop, a table taller than the screen",
         laptop,
         {0, 0, 680, 560},
         {440, 900},
         {688, 0, 440, 800},
         true},
        {"second screen to the right of the first",
         {1280, 0, 1920, 1080},
         {1380, 50, 680, 560},
         {440, 320},
         {2068, 50, 440, 320},
         true},
        // a maximised form leaves no room: the lower right corner of the screen
        {"laptop, maximised form",
         laptop,
         {0, 0, 1280, 800},
         {440, 320},
         {840, 480, 440, 320},
         false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect got = caseTablePlace(c.form, c.table, c.screen);
        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(c.screen.contains(got));
        EXPECT_EQ(!got.intersects(c.form), c.beside);
    }
}

// A spreadsheet's load cases, all three far from each other.
const std::string kLoads = "nama,Pu,Mu\nLC1,1500,150\nbesar,9000,300\ntarik,-1000,-200\n";

class CaseWindowOnScreen : public ::testing::Test {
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

    LoadCaseWindow* caseWindow() { return form->findChild<LoadCaseWindow*>("loadCaseWindow"); }

    void trigger(const char* action) {
        auto* a = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    fs::path previous;
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    std::unique_ptr<Form1> form;
};

// The form where a user leaves it, at the screen's top left: the table opens
// whole to its right and stays there, clear of the form, when the exact
// curve's two columns widen it.
TEST_F(CaseWindowOnScreen, TheTableOpensBesideTheFormAndWidensClearOfIt) {
    form = std::make_unique<Form1>(prompter);
    form->setFileChooser(files);
    form->Form_Load();
    form->move(0, 0);
    form->show();
    QApplication::processEvents();
    testing::writeBytes("beban.csv", kLoads);
    files.opens.push_back((fs::current_path() / "beban.csv").string());
    trigger("loadCasesAction");
    LoadCaseWindow* table = caseWindow();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    const QRect screen = form->screen()->availableGeometry();
    const QRect formFrame = form->frameGeometry();
    SCOPED_TRACE(::testing::PrintToString(screen));
    const QRect first = table->frameGeometry();
    EXPECT_FALSE(first.intersects(formFrame)) << ::testing::PrintToString(first);
    EXPECT_TRUE(screen.contains(first)) << ::testing::PrintToString(first);
    EXPECT_EQ(first.left(), formFrame.right() + 1 + 8);
    EXPECT_EQ(first.top(), formFrame.top());

    // No, name, Pu, Mu, a utilisation on each curve (the code's from the start) and the verdict
    ASSERT_EQ(table->table()->model()->columnCount(), 7);
    trigger("exactCurveAction");
    ASSERT_EQ(table->table()->model()->columnCount(), 8);
    const QRect widened = table->frameGeometry();
    EXPECT_GT(widened.width(), first.width());
    EXPECT_FALSE(widened.intersects(formFrame)) << ::testing::PrintToString(widened);
    EXPECT_TRUE(screen.contains(widened)) << ::testing::PrintToString(widened);

    // The form and its table together, as the user sees them on this screen.
    const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
    ASSERT_TRUE(QDir().mkpath(dir));
    QImage desk(screen.size(), QImage::Format_RGB32);
    desk.fill(Qt::darkCyan);
    {
        QPainter p(&desk);
        p.drawPixmap(form->geometry().topLeft(), form->grab());
        p.drawPixmap(table->geometry().topLeft(), table->grab());
    }
    EXPECT_TRUE(desk.save(dir + QStringLiteral("/case-table-beside-form-%1x%2.png")
                                    .arg(screen.width())
                                    .arg(screen.height())));
}

// The summary names the governing case as the command line does: the first
// of the highest utilisation, and a case that could not be checked (NaN)
// before any number, for it never passes; then how many fail, or that none does.
TEST(CaseWindowSummary, NamesTheGoverningCaseAsTheCommandLineDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    LoadCaseWindow w(nullptr);
    const std::vector<CurveBasis> standard = {CurveBasis::Standard};
    std::vector<CaseOnCurves> cases = {
        {{"A", 1000, 100, 1}, {0.8}}, {{"B", 2000, 50, 2}, {1.2}}, {{"C", 3000, 20, 3}, {1.2}}};
    w.showCases(standard, cases);
    EXPECT_EQ(w.summary(), QStringLiteral("Kasus penentu: 2 B, utilisasi 1,200. TIDAK OK: 2 dari 3 "
                                          "kasus."));
    cases.push_back({{"D", 500, 10, 4}, {nan}});
    w.showCases(standard, cases);
    EXPECT_EQ(w.summary(), QStringLiteral("Kasus penentu: 4 D, utilisasi ∞. TIDAK OK: 3 dari 4 "
                                          "kasus."));
    // every case within every curve: said so, the governing one still named
    w.showCases({CurveBasis::Standard, CurveBasis::Exact},
                {{{"A", 1000, 100, 1}, {0.8, 0.81}}, {{"B", 2000, 50, 2}, {0.9, 0.95}}});
    EXPECT_EQ(
        w.summary(),
        QStringLiteral("Kasus penentu: 2 B, utilisasi 0,900, eksak 0,950. Semua 2 kasus OK."));
    w.showCases(standard, {{{"A", 1000, 100, 1}, {1.5}}});
    EXPECT_EQ(w.summary(), QStringLiteral("Kasus penentu: 1 A, utilisasi 1,500. TIDAK OK: 1 dari 1 "
                                          "kasus."));
}

}  // namespace
}  // namespace kolom

// The screen comes from QT_QPA_PLATFORM (offscreen with a screen file);
// numbers in the "." form whatever the machine's locale.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
