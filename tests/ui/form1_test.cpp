#include "ui/form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "analysis/design_search.h"
#include "input/data_file.h"
#include "report/report.h"
#include "support/example.h"
#include "support/files.h"
#include "support/screenshot.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/check_list.h"
#include "ui/drawing_view.h"
#include "ui/flex_grid.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

using kolom::testing::kExampleFile;
const char* const kStale = "Tekan untuk hitung ulang !!";

// Runs the real window in a fresh temporary working folder.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        moveToFreshFolder();
    }
    void TearDown() override {
        form.reset();
        fs::current_path(previous);
    }

    // For each case of a table: no window, no answers, no files.
    void moveToFreshFolder() {
        form.reset();
        prompter = {};
        files = {};
        fs::current_path(previous);
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        fs::current_path(folder->path().toStdString());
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

    template <typename W>
    W* control(const char* name) {
        W* w = form->findChild<W*>(QLatin1String(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }
    std::string caption() { return control<QPushButton>("Command1")->text().toStdString(); }
    std::string boxText(const char* name) { return control<QLineEdit>(name)->text().toStdString(); }
    FlexGrid* grid() { return control<FlexGrid>("MSFlexGrid1"); }
    DrawingView* picture(const char* name) { return control<DrawingView>(name); }

    // Replaces a box's text by typing, as a user does.
    void type(const char* box, const QString& text) {
        QLineEdit* b = control<QLineEdit>(box);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
    }
    void click(const char* name) {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }

    std::vector<std::string> gridTexts() {
        std::vector<std::string> texts;
        for (int r = 0; r < grid()->rows(); ++r) {
            for (int c = 0; c < grid()->cols(); ++c) {
                texts.push_back(grid()->textMatrix(r, c).toStdString());
            }
        }
        return texts;
    }

    std::unique_ptr<QTemporaryDir> folder;
    fs::path previous;
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    std::unique_ptr<Form1> form;
};

TEST_F(WindowTest, StartsFromTheExampleWithCurrentResultsAndBothFilesWritten) {
    start();
    EXPECT_EQ(form->windowTitle(), "Diagram Interaksi Kolom SENTAVIR Bujur Sangkar & Lingkaran");
    EXPECT_EQ(caption(), "O K");
    EXPECT_TRUE(prompter.inputs.empty());
    EXPECT_TRUE(prompter.messages.empty());

    const char* boxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                           "Text7", "Text8", "Text9", "Text10", "Text11"};
    const char* texts[] = {"500", "60", "12", "19", "400", "30", "3", "1500", "150", "0.65", "0.8"};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(boxText(boxes[k]), texts[k]) << boxes[k];
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option3")->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "WH 300");
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "BJ 37");
    EXPECT_EQ(control<QLabel>("Label7")->text(), "H=300  tw=10");
    EXPECT_EQ(control<QLabel>("Label8")->text(), "B=300  tf=15");

    // Rows 1, 6, 10 and 11 of the example's curve: squash load, balanced
    // point, pure bending and full tension.
    ASSERT_EQ(grid()->rows(), 12);
    EXPECT_EQ(grid()->textMatrix(0, 1), "   Pn (kN)");
    EXPECT_EQ(grid()->textMatrix(1, 1), "10158.8");
    EXPECT_EQ(grid()->textMatrix(1, 2), ".0     ");
    EXPECT_EQ(grid()->textMatrix(6, 0), "6");
    EXPECT_EQ(grid()->textMatrix(6, 1), "2964.1");
    EXPECT_EQ(grid()->textMatrix(6, 2), "919.2     ");
    EXPECT_EQ(grid()->textMatrix(10, 1), ".0");
    EXPECT_EQ(grid()->textMatrix(11, 0), "11");
    EXPECT_EQ(grid()->textMatrix(11, 1), "-4168.9");
    EXPECT_EQ(grid()->columnWidth(1), 65);  // eleven points: the narrow columns

    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
    const std::string report = testing::readBytes(kReportFileName);
    EXPECT_NE(report.find("    6          2,964.1         919.2      Kondisi Balans\r\n"),
              std::string::npos);
    EXPECT_EQ(report, kolom::testing::fixture("Kolom.out"));
    // The shape, the profile and the axis each redraw the section once, then
    // the computation draws both pictures.
    EXPECT_EQ(picture("Picture2")->drawCount(), 4);
    EXPECT_EQ(picture("Picture1")->drawCount(), 1);
}

TEST_F(WindowTest, StartsFromTheStoredDesignAndRewritesIt) {
    // All fifteen items on one line, Pu as a text the box rule reads as 12.
    testing::writeBytes(kDataFileName,
                        "400,50,6,19,400,30,.65,.8,0,\"12abc\",0,#FALSE#,2,0,#FALSE#\r\n");
    start();
    EXPECT_EQ(caption(), "O K");
    EXPECT_TRUE(prompter.messages.empty());  // WH 150 fits the circle
    EXPECT_TRUE(control<QRadioButton>("Option2")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option4")->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "WH 150");
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "BJ 34");
    EXPECT_EQ(control<QLabel>("Label7")->text(), "H=150  tw=7");
    EXPECT_EQ(boxText("Text3"), "6");
    EXPECT_EQ(boxText("Text8"), "12abc");
    EXPECT_EQ(form->state().d.Pu, 12);
    EXPECT_EQ(grid()->rows(), 6);  // no extra points: five
    EXPECT_EQ(grid()->columnWidth(1), 71);
    EXPECT_EQ(testing::readBytes(kDataFileName),
              "400,50,6,19\r\n400,30\r\n.65,.8\r\n0\r\n12,0\r\n#FALSE#\r\n2\r\n0\r\n#FALSE#\r\n");
}

// Text items of the data file mean what the command line reads in them: the
// window's decimal comma is for typing only. A text the rule does not read
// whole stays in its box, marked with the value read.
TEST_F(WindowTest, DataFileTextsKeepTheFilesReadingAndAreMarkedWhenNotWhole) {
    testing::writeBytes(kDataFileName,
                        "500,60,12,19\r\n400,\"27,5\"\r\n.65,.8\r\n3\r\n\"1500 kN\",150\r\n"
                        "#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
    start();
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(form->state().d.fc, 27);
    EXPECT_EQ(boxText("Text6"), "27");
    EXPECT_TRUE(control<QLineEdit>("Text6")->property("readWhole").toBool());
    EXPECT_EQ(control<QLineEdit>("Text6")->toolTip(), "");
    EXPECT_EQ(boxText("Text8"), "1500 kN");
    EXPECT_FALSE(control<QLineEdit>("Text8")->property("readWhole").toBool());
    EXPECT_EQ(control<QLineEdit>("Text8")->toolTip().toStdString().rfind(
                  "dibaca sebagai 1500\nTitik beban Pu = 1500 kN, Mu = 150 kN-m: ", 0),
              0u)
        << control<QLineEdit>("Text8")->toolTip().toStdString();
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 22), "500,60,12,19\r\n400,27\r\n");
}

TEST_F(WindowTest, AsksForASquareBarCountAtStartUp) {
    testing::writeBytes(
        kDataFileName,
        "500,60,10,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
    prompter.answers = {"8"};
    start();
    ASSERT_EQ(prompter.inputs.size(), 1u);
    EXPECT_EQ(prompter.inputs[0].title, "Evaluasi jumlah tulangan yang dipasang");
    EXPECT_EQ(prompter.inputs[0].prompt, "Jumlah tulangan harus kelipatan 4 ");
    EXPECT_EQ(prompter.inputs[0].defaultAnswer, "8");
    EXPECT_EQ(boxText("Text3"), "8");
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 14), "500,60,8,19\r\n4");
}

// The window asks before it draws the section; the answer replaces the count
// through the box rule, and the box shows the stored count.
TEST_F(WindowTest, TheSquareBarCountAnswerGoesThroughTheBoxRule) {
    const struct {
        std::string nbar, offered, answer;
        double stored;
    } cases[] = {
        {"10", "8", " 1 2", 12},  // blanks removed
        {"14", "16", "16", 16},   // the multiple above
        {"6", "8", "", 0},        // cancelled
        {"6", "8", "abc", 0},     // not a number
    };
    for (const auto& c : cases) {
        moveToFreshFolder();
        testing::writeBytes(kDataFileName,
                            "500,60," + c.nbar +
                                ",19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#"
                                "TRUE#\r\n");
        prompter.answers = {c.answer};
        start();
        ASSERT_GE(prompter.inputs.size(), 1u) << c.nbar;
        EXPECT_EQ(prompter.inputs[0].defaultAnswer, c.offered);
        EXPECT_EQ(form->state().d.nbar, c.stored) << c.answer;
    }
}

TEST_F(WindowTest, OnlyASquareWithoutAMultipleOfFourIsAsked) {
    for (const std::string shape : {"#FALSE#", "#TRUE#"}) {
        moveToFreshFolder();
        // Six bars in a circle, twelve in a square: nothing to ask.
        const std::string nbar = shape == "#FALSE#" ? "6" : "12";
        testing::writeBytes(kDataFileName, "500,60," + nbar +
                                               ",19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n" +
                                               shape + "\r\n6\r\n1\r\n#TRUE#\r\n");
        start();
        EXPECT_TRUE(prompter.inputs.empty()) << shape;
        EXPECT_EQ(form->state().d.nbar, std::stod(nbar));
    }
}

TEST_F(WindowTest, EditsStoreTheValueAndMarkResultsStaleByTheBoxRule) {
    const struct {
        const char* box;
        const char* text;
        Field field;
        double value;
        bool stale;
    } cases[] = {
        {"Text1", "", Field::h, 0, true},           {"Text1", "450", Field::h, 450, true},
        {"Text2", "", Field::d1, 0, false},         {"Text2", "-5", Field::d1, -5, false},
        {"Text2", "45", Field::d1, 45, true},       {"Text3", "12abc", Field::nbar, 12, true},
        {"Text4", "0", Field::dbar, 0, false},      {"Text5", "0", Field::fy, 0, false},
        {"Text6", "-1", Field::fc, -1, false},      {"Text6", "35", Field::fc, 35, true},
        {"Text7", "0", Field::n_tambahan, 0, true}, {"Text8", "-500", Field::Pu, -500, false},
        {"Text9", "0", Field::Mu, 0, false},        {"Text9", "75", Field::Mu, 75, true},
        {"Text10", "0", Field::phi_kolom, 0, true}, {"Text11", "", Field::phi_balok, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- \"" + c.text + "\"");
        moveToFreshFolder();
        start();
        const auto grid0 = gridTexts();
        const int diagrams = picture("Picture1")->drawCount();
        const int sections = picture("Picture2")->drawCount();

        type(c.box, QString::fromLatin1(c.text));
        EXPECT_EQ(boxText(c.box), c.text);  // the text stays as typed
        EXPECT_EQ(fieldValue(form->state().d, c.field), c.value);
        EXPECT_EQ(caption(), c.stale ? kStale : "O K");
        EXPECT_EQ(gridTexts(), grid0);
        EXPECT_EQ(picture("Picture1")->drawCount(), diagrams);
        EXPECT_EQ(picture("Picture2")->drawCount(), sections);
        EXPECT_TRUE(prompter.inputs.empty());
        form->close();  // closing saves nothing
        EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
    }
}

TEST_F(WindowTest, LingkaranAfterEditingText1RedrawsTheSectionButNotTheDiagram) {
    start();
    const auto grid0 = gridTexts();
    const QImage diagram = picture("Picture1")->image();
    const int diagrams = picture("Picture1")->drawCount();
    type("Text1", "600");
    const QImage section = picture("Picture2")->image();
    const int sections = picture("Picture2")->drawCount();

    click("Option2");
    EXPECT_EQ(form->state().d.bentuk, Bentuk::Lingkaran);
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(picture("Picture2")->drawCount(), sections + 1);
    EXPECT_NE(picture("Picture2")->image(), section);
    EXPECT_EQ(picture("Picture1")->drawCount(), diagrams);
    EXPECT_EQ(picture("Picture1")->image(), diagram);
    EXPECT_EQ(gridTexts(), grid0);
}

TEST_F(WindowTest, EveryPressRecomputesAndRewritesBothFiles) {
    start();
    type("Text3", "12abc");
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        fs::remove(kDataFileName);
        fs::remove(kReportFileName);
        const int diagrams = picture("Picture1")->drawCount();
        click("Command1");
        EXPECT_EQ(caption(), "O K");
        EXPECT_EQ(boxText("Text3"), "12");  // rewritten in plain form
        EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
        EXPECT_TRUE(fs::is_regular_file(kReportFileName));
        EXPECT_EQ(picture("Picture1")->drawCount(), diagrams + 1);
    }
    EXPECT_TRUE(prompter.inputs.empty());
}

TEST_F(WindowTest, ChecksOfferACorrectionThatGoesIntoItsBox) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> edits;
        bool circle;
        const char* title;
        const char* prompt;
        const char* offered;
        const char* box;
    } cases[] = {
        {"cover D19",
         {{"Text4", "19"}, {"Text2", "25"}},
         false,
         "Evaluasi jarak titik berat tulangan ketepi ",
         "Jarak titik berat tulangan terlalu kecil sebaiknya berjarak >=  30 mm",
         "30",
         "Text2"},
        {"cover D17",
         {{"Text4", "17"}, {"Text2", "25"}},
         false,
         "Evaluasi jarak titik berat tulangan ketepi ",
         "Jarak titik berat tulangan terlalu kecil sebaiknya berjarak >=  28 mm",
         "28",
         "Text2"},
        {"size",
         {{"Text1", "250"}, {"Text2", "60"}},
         false,
         "Evaluasi ukuran kolom ",
         "Ukuran kolom terlalu kecil sebaiknya >=  300 mm",
         "300",
         "Text1"},
        {"square 10",
         {{"Text3", "10"}},
         false,
         "Evaluasi jumlah tulangan yang dipasang",
         "Jumlah tulangan harus kelipatan 4 ",
         "8",
         "Text3"},
        {"square 14",
         {{"Text3", "14"}},
         false,
         "Evaluasi jumlah tulangan yang dipasang",
         "Jumlah tulangan harus kelipatan 4 ",
         "16",
         "Text3"},
        {"circle 3",
         {{"Text3", "3"}},
         true,
         "Evaluasi jumlah tulangan yang dipasang",
         "Jumlah tulangan minimum 4 ",
         "4",
         "Text3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        moveToFreshFolder();
        start();
        if (c.circle) click("Option2");
        for (const auto& [box, text] : c.edits) type(box, QString::fromLatin1(text));
        ASSERT_TRUE(prompter.inputs.empty());

        click("Command1");
        ASSERT_EQ(prompter.inputs.size(), 1u);
        EXPECT_EQ(prompter.inputs[0].title, c.title);
        EXPECT_EQ(prompter.inputs[0].prompt, c.prompt);
        EXPECT_EQ(prompter.inputs[0].defaultAnswer, c.offered);
        EXPECT_EQ(boxText(c.box), c.offered);  // accepted as offered
        EXPECT_EQ(caption(), "O K");
    }
}

TEST_F(WindowTest, CancelInTheCoverDialogEmptiesText2AndSkipsTheSizeCheck) {
    start();
    type("Text2", "25");
    prompter.answers = {""};
    click("Command1");
    ASSERT_EQ(prompter.inputs.size(), 1u);
    EXPECT_EQ(prompter.inputs[0].title, "Evaluasi jarak titik berat tulangan ketepi ");
    EXPECT_EQ(boxText("Text2"), "");
    EXPECT_EQ(form->state().d.d1, 0);
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 13), "500,0,12,19\r\n");
}

TEST_F(WindowTest, RefusedComputeKeepsTheLastResultsAndMarksThemStale) {
    start();
    type("Text4", "");
    EXPECT_EQ(caption(), "O K");  // a bar diameter of 0 does not mark the results stale
    const auto grid0 = gridTexts();
    const std::string report = testing::readBytes(kReportFileName);
    const int diagrams = picture("Picture1")->drawCount();

    click("Command1");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("Dia. Tul. (mm) = 0"), std::string::npos)
        << prompter.messages[0].text;
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(gridTexts(), grid0);
    EXPECT_EQ(picture("Picture1")->drawCount(), diagrams);
    EXPECT_EQ(testing::readBytes(kReportFileName), report);
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
}

// A square's bar count that is not a multiple of 4 is refused, as on the
// command line: the window asks first, and a count kept is refused.
TEST_F(WindowTest, ASquareBarCountKeptAfterTheQuestionIsRefused) {
    start();
    type("Text3", "10");
    prompter.answers = {"10"};
    click("Command1");
    ASSERT_EQ(prompter.inputs.size(), 1u);
    EXPECT_EQ(prompter.inputs[0].prompt, "Jumlah tulangan harus kelipatan 4 ");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find(
                  "Jumlah tulangan harus kelipatan 4 (Jumlah Tul. = 10; penampang persegi memuat 4 "
                  "sampai 396 tulangan; usulan: Jumlah Tul. = 8)"),
              std::string::npos)
        << prompter.messages[0].text;
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
}

TEST_F(WindowTest, RefusedDataFileOpensTheExampleAndIsKeptAsBakAtTheFirstSave) {
    const std::string refused = "500,60,12,19\r\n400,30\r\n";  // ends before the fifteenth item
    testing::writeBytes(kDataFileName, refused);
    start();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("default.txt"), std::string::npos);
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(boxText("Text7"), "3");  // the example
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(picture("Picture1")->drawCount(), 0);
    EXPECT_FALSE(fs::exists(kReportFileName));
    EXPECT_EQ(testing::readBytes(kDataFileName), refused);

    click("Command1");
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(testing::readBytes("default.txt.bak"), refused);
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_NE(prompter.messages[1].text.find("default.txt.bak"), std::string::npos);

    click("Command1");  // kept once only
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_FALSE(fs::exists("default.txt.bak.1"));
    EXPECT_EQ(testing::readBytes("default.txt.bak"), refused);
}

// With a copy kept already, the second copy of a refused file is renamed into
// place before default.txt replaces the file it copies, then the report.
TEST_F(WindowTest, TheSecondCopyOfARefusedFileIsRenamedFirst) {
    const std::string refused = "500,60,12,19\r\n400,30\r\n";
    testing::writeBytes(kDataFileName, refused);
    testing::writeBytes("default.txt.bak", "older copy");
    start();
    std::vector<std::string> renamed;
    form->setWriteFault([&](WriteStep step, std::size_t, const std::string& name) {
        if (step == WriteStep::Rename) renamed.push_back(name);
        return true;
    });
    click("Command1");
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(renamed, (std::vector<std::string>{"default.txt.bak.1", "default.txt", "Kolom.out"}));
    EXPECT_EQ(testing::readBytes("default.txt.bak.1"), refused);
    EXPECT_EQ(testing::readBytes("default.txt.bak"), "older copy");
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
}

// The window reads the file as the command line does: a UTF-8 mark is
// skipped, and a file saved as UTF-16 is refused with how to save it.
TEST_F(WindowTest, ByteOrderMarkIsSkippedAndUtf16IsRefused) {
    testing::writeBytes(kDataFileName, "\xEF\xBB\xBF" + kExampleFile);
    start();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(boxText("Text1"), "500");
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);  // saved without the mark

    moveToFreshFolder();
    std::string utf16 = "\xFF\xFE";
    for (const char c : kExampleFile) utf16 += std::string{c, '\0'};
    testing::writeBytes(kDataFileName, utf16);
    start();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("UTF-16"), std::string::npos);
    EXPECT_NE(prompter.messages[0].text.find("ANSI atau UTF-8"), std::string::npos);
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(testing::readBytes(kDataFileName), utf16);
}

TEST_F(WindowTest, UnreadableDataFileIsNeverComputedOver) {
    fs::create_directory(kDataFileName);  // exists, cannot be read, also by root
    start();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(caption(), kStale);

    click("Command1");
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_NE(prompter.messages[1].text.find("tidak ada yang dihitung"), std::string::npos);
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(fs::exists(kReportFileName));
    EXPECT_TRUE(fs::is_directory(kDataFileName));
}

TEST_F(WindowTest, FailedWriteLeavesBothOldFilesAndShowsTheNewResults) {
    start();
    const std::string report = testing::readBytes(kReportFileName);
    fs::remove(kReportFileName);
    fs::create_directory(kReportFileName);
    const auto grid0 = gridTexts();
    type("Text1", "450");

    click("Command1");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("Kolom.out"), std::string::npos);
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
    EXPECT_NE(gridTexts(), grid0);
    EXPECT_EQ(caption(), kStale);

    fs::remove(kReportFileName);
    click("Command1");
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 14), "450,60,12,19\r\n");
    EXPECT_NE(testing::readBytes(kReportFileName), report);
}

TEST_F(WindowTest, ChoosingAProfileShowsItAndWarnsWhenItIsTooLarge) {
    // Square 300 with d1 40 and D16 leaves 56 mm: WH 175 fits, WH 200 does not.
    testing::writeBytes(
        kDataFileName,
        "300,40,12,16\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n3\r\n1\r\n#TRUE#\r\n");
    start();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(control<QLabel>("Label7")->text(), "H=175  tw=7.5");
    EXPECT_EQ(control<QLabel>("Label8")->text(), "B=175  tf=11");
    QComboBox* combo1 = control<QComboBox>("Combo1");
    const int sections = picture("Picture2")->drawCount();

    QTest::keyClick(combo1, Qt::Key_Down);
    EXPECT_EQ(form->state().d.idx_profil, 4);
    EXPECT_EQ(form->state().profile().H, 200);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Profil terlalu besar ");
    EXPECT_EQ(prompter.messages[0].title, "Evaluasi ukuran profil terhadap kolom");
    EXPECT_EQ(control<QLabel>("Label7")->text(), "H=200  tw=8");
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(picture("Picture2")->drawCount(), sections + 1);

    QTest::keyClick(combo1, Qt::Key_Up);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(picture("Picture2")->drawCount(), sections + 2);

    // A grade changes the yield stress only: no redraw.
    QTest::keyClick(control<QComboBox>("Combo2"), Qt::Key_Down);
    EXPECT_EQ(form->state().profile().fyp, 250);
    EXPECT_EQ(picture("Picture2")->drawCount(), sections + 2);
}

TEST_F(WindowTest, FocusMovesInTheLayoutsOrder) {
    start();
    const std::vector<std::string> expected = {
        "Text1",    "Text2",   "Text3",    "Text5",       "Text6",  "Text4",   "Picture1",
        "Picture2", "Text7",   "Command1", "MSFlexGrid1", "Text8",  "Text9",   "Text11",
        "Text10",   "Option1", "Option2",  "Combo1",      "Combo2", "Option3", "Option4"};
    std::vector<std::string> order;
    QWidget* w = control<QLineEdit>("Text1");
    for (std::size_t step = 0; step < 500 && order.size() < expected.size(); ++step) {
        const std::string name = w->objectName().toStdString();
        if ((w->focusPolicy() & Qt::TabFocus) &&
            std::find(expected.begin(), expected.end(), name) != expected.end() &&
            std::find(order.begin(), order.end(), name) == order.end()) {
            order.push_back(name);
        }
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, expected);
}

// A picture of the window after start-up for a person to look at, which
// shows the diagram and the section as they were drawn, each to its scale.
TEST_F(WindowTest, TheScreenshotAfterStartUpShowsBothDrawings) {
    start();
    QApplication::processEvents();
    const QImage shot =
        testing::expectScreenshotShowsDrawings(*form, QStringLiteral("form1-startup.png"));
    ASSERT_FALSE(shot.isNull());
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);

    // The section of the example, 500 mm square, on a 1.08 h = 540 mm field
    // from -270 mm: 12 D19 on a 4 x 4 grid at a = 250 - 60 = 190 mm from the
    // centre, pitch 2 a / 3 = 126.67 mm; the tie's side at 190 + 19 / 2 =
    // 199.5 mm, the concrete's at 250 mm.
    DrawingView* section = picture("Picture2");
    ASSERT_NE(section, nullptr);
    const QSizeF field = section->image().size();
    auto inSection = [&](double x, double y) {
        return testing::drawnAt(*form, *section, field, x, y, -270, -270, 270, 270);
    };
    const std::array<double, 4> grid = {-190, -190 + 126.67, 190 - 126.67, 190};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            const bool bar = i == 0 || i == 3 || j == 0 || j == 3;
            EXPECT_EQ(testing::colourNear(shot, inSection(grid[i], grid[j]), red, 1), bar)
                << "bar position " << i << "," << j;
        }
    }
    // midway down each side, where no bar is
    for (const double side : {-1.0, 1.0}) {
        EXPECT_TRUE(testing::colourNear(shot, inSection(250 * side, 0), black)) << side;
        EXPECT_TRUE(testing::colourNear(shot, inSection(0, 250 * side), black)) << side;
        EXPECT_TRUE(testing::colourNear(shot, inSection(199.5 * side, 0), blue)) << side;
        EXPECT_FALSE(testing::colourNear(shot, inSection(225 * side, 0), black, 1)) << side;
    }

    // The diagram: the moment from -5 % of the largest Mn to 105 %, the load
    // from 5 % above the largest Pn to 5 % below the least. Every point but
    // the first lies on the curve; the load (1500 kN, 150 kN-m) is a red
    // circle of radius 1.8 % of the moment range.
    DrawingView* diagram = picture("Picture1");
    ASSERT_NE(diagram, nullptr);
    ASSERT_TRUE(form->state().hasil.has_value());
    const std::vector<BarisTitikKurva>& rows = form->state().hasil->TitikKurva;
    double Pmax = 0, Pmin = 0, Mmax = 0;
    for (const BarisTitikKurva& r : rows) {
        Pmax = std::max(Pmax, r.Pn);
        Pmin = std::min(Pmin, r.Pn);
        Mmax = std::max(Mmax, r.Mn);
    }
    const double dP = Pmax - Pmin;
    auto inDiagram = [&](double M, double P) {
        return testing::drawnAt(*form, *diagram, diagram->image().size(), M, P, -0.05 * Mmax,
                                Pmax + 0.05 * dP, 1.05 * Mmax, Pmin - 0.05 * dP);
    };
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_TRUE(testing::colourNear(shot, inDiagram(rows[k].Mn, rows[k].Pn), black))
            << "point " << k + 1;
    }
    EXPECT_TRUE(testing::colourNear(shot, inDiagram(150 + 0.018 * Mmax, 1500), red));
    EXPECT_TRUE(testing::colourNear(shot, inDiagram(150 - 0.018 * Mmax, 1500), red));
    // beyond the curve, past the balanced point's moment at the top load
    EXPECT_FALSE(testing::colourNear(shot, inDiagram(Mmax, Pmax), black, 3));
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

TEST_F(WindowTest, LoadPointUtilisationIsTheTooltipOfTheLastComputation) {
    start();
    // on every curve of the run: the code's is there by default
    const QString tip =
        "Titik beban Pu = 1500 kN, Mu = 150 kN-m: utilisasi 0,362 OK\n"
        "Titik beban terhadap kurva SNI 2847:2019: utilisasi 0,376 OK";
    EXPECT_EQ(control<QLineEdit>("Text8")->toolTip(), tip);
    EXPECT_EQ(control<QLineEdit>("Text9")->toolTip(), tip);
    EXPECT_EQ(picture("Picture1")->toolTip(), tip);
    type("Text8", "9000");
    EXPECT_EQ(control<QLineEdit>("Text8")->toolTip(), tip);  // unchanged until computed
    click("Command1");
    EXPECT_EQ(picture("Picture1")->toolTip().toStdString().substr(0, 30),
              "Titik beban Pu = 9000 kN, Mu =");
    EXPECT_NE(picture("Picture1")->toolTip().indexOf(" TIDAK OK"), -1);
}

// The window's own messages follow the locale variables: English where they
// name it, Indonesian otherwise, the C locale included. The fixed texts of
// the layout never change.
TEST_F(WindowTest, AddedMessagesFollowTheLanguageAndFixedTextsDoNot) {
    const struct {
        const char* language;  // LANGUAGE; LANG stays C
        const char* refusal;
        const char* tooltip;
        const char* misread;  // the tooltip of a box not read whole
    } cases[] = {
        {"", "Rancangan ini tidak dapat dihitung: ", "Titik beban Pu = 1500 kN, Mu = 150 kN-m: ",
         "dibaca sebagai 0"},
        {"en_GB:id", "The design cannot be computed: ", "Load point Pu = 1500 kN, Mu = 150 kN-m: ",
         "read as 0"},
        {"de:id", "Rancangan ini tidak dapat dihitung: ", "Titik beban Pu = 1500 kN",
         "dibaca sebagai 0"},
    };
    const QByteArray previousLanguage = qgetenv("LANGUAGE");
    const QByteArray previousLang = qgetenv("LANG");
    qputenv("LANG", "C");
    for (const auto& c : cases) {
        moveToFreshFolder();
        qputenv("LANGUAGE", c.language);
        start();
        EXPECT_EQ(picture("Picture1")->toolTip().toStdString().rfind(c.tooltip, 0), 0u)
            << c.language << ": " << picture("Picture1")->toolTip().toStdString();
        type("Text4", "");
        EXPECT_EQ(control<QLineEdit>("Text4")->toolTip().toStdString(), c.misread) << c.language;
        click("Command1");
        ASSERT_EQ(prompter.messages.size(), 1u) << c.language;
        EXPECT_EQ(prompter.messages[0].text.rfind(c.refusal, 0), 0u)
            << c.language << ": " << prompter.messages[0].text;
        EXPECT_EQ(caption(), kStale);
        EXPECT_EQ(control<QLabel>("Label1")->text(), "h - kolom (mm)");
        EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);
    }
    qputenv("LANGUAGE", previousLanguage);
    qputenv("LANG", previousLang);
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// Zero factors leave no design curve: the compute is refused, never "0.000 OK".
TEST_F(WindowTest, AZeroFactorIsRefusedAndTheMessageClaimsOnlyResultsShown) {
    start();
    type("Text10", "0");
    click("Command1");
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string& text = prompter.messages[0].text;
    EXPECT_NE(text.find("Faktor Reduksi (kolom) = 0: faktor reduksi"), std::string::npos) << text;
    EXPECT_NE(text.find("hasil perhitungan terakhir"), std::string::npos) << text;
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(testing::readBytes(kDataFileName), kExampleFile);

    // At start-up there are no results to speak of.
    moveToFreshFolder();
    const std::string zero =
        "500,60,12,19\r\n400,30\r\n.65,0\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n";
    testing::writeBytes(kDataFileName, zero);
    start();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("Faktor Reduksi (balok) = 0"), std::string::npos);
    EXPECT_EQ(prompter.messages[0].text.find("terakhir"), std::string::npos);
    EXPECT_NE(prompter.messages[0].text.find("Belum ada hasil yang tampil"), std::string::npos);
    EXPECT_EQ(grid()->textMatrix(1, 1), "");
    EXPECT_EQ(testing::readBytes(kDataFileName), zero);
    EXPECT_FALSE(fs::exists(kReportFileName));
}

TEST_F(WindowTest, DetailingWarningsAreShownAfterTheCompute) {
    start();
    type("Text11", "1.1");
    click("Command1");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(
        prompter.messages[0].text,
        "Peringatan: Faktor Reduksi (balok) = 1,1 lebih besar dari 1: faktor reduksi ini menaikkan "
        "kapasitas desain di atas kapasitas nominal.");
    EXPECT_EQ(caption(), "O K");  // computed, and the files written
    EXPECT_NE(testing::readBytes(kDataFileName).find(".65,1.1"), std::string::npos);
}

// The list of checks below the form follows every change that the checks
// read, at once and without a question: the example's WH 300 fits the square
// of 500 mm but not the circle, (500 - 300 x 1.414) / 2 = 37.9 mm < d1 + dbar
// = 79 mm; in a circle of 600 mm it leaves 87.9 mm and fits; WH 200 leaves
// (500 - 282.8) / 2 = 108.6 mm and fits. The clear gap from the bars to the
// profile (SNI 1729:2020 I2.1e, at least 38 mm): in the square the face bars
// stand 250 - 60 - 9.5 - 150 = 30.5 mm from the flange; in the circle the bar
// at 45 degrees has its centre at 190 / 1.414 = 134.35 mm, inside the 150 mm
// corner, so -(150 - 134.35) - 9.5 = -25.1 mm; at h = 600 it is 240 / 1.414 =
// 169.7 mm, 1.414 x 19.7 - 9.5 = 18.4 mm from the corner; WH 200's corner at
// 100 mm leaves 1.414 x 34.35 - 9.5 = 39.1 mm, enough. The code in force is
// the window's from the start: a broken rule of it fails the column, so the
// heading says TIDAK OK and names how many, and the rule is a failed row.
TEST_F(WindowTest, TheListOfChecksFollowsEveryChangeWithoutAQuestion) {
    start();
    auto* list = control<CheckList>("checkList");
    ASSERT_NE(list, nullptr);
    const std::string tooLarge =
        "Evaluasi ukuran profil terhadap kolom: Profil terlalu besar (WH 300 pada h = 500 mm)";
    const struct {
        const char* step;
        std::function<void()> act;
        std::vector<std::string> rows;  // each row starts so; the heading first
    } steps[] = {
        {"the example",
         [] {},
         {"Pemeriksaan (Persegi, h = 500 mm, 12 D19, WH 300, Sumbu Kuat): TIDAK OK, 1 aturan "
          "peraturan dilanggar, tidak ada peringatan.",
          "TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak "
          "bersih = 30,5 mm"}},
        {"Lingkaran",
         [&] { click("Option2"); },
         {"Pemeriksaan (Lingkaran, h = 500 mm, 12 D19, WH 300, Sumbu Kuat): TIDAK OK, 1 aturan "
          "peraturan dilanggar, 1 peringatan.",
          "TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak "
          "bersih = -25,1 mm",
          tooLarge}},
        {"h 600",
         [&] { type("Text1", "600"); },
         {"Pemeriksaan (Lingkaran, h = 600 mm, 12 D19, WH 300, Sumbu Kuat): TIDAK OK, 1 aturan "
          "peraturan dilanggar, tidak ada peringatan.",
          "TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak "
          "bersih = 18,4 mm"}},
        {"h 500 again",
         [&] { type("Text1", "500"); },
         {"Pemeriksaan (Lingkaran, h = 500 mm, 12 D19, WH 300, Sumbu Kuat): TIDAK OK, 1 aturan "
          "peraturan dilanggar, 1 peringatan.",
          "TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak "
          "bersih = -25,1 mm",
          tooLarge}},
        {"Sumbu Lemah",
         [&] { click("Option4"); },
         {"Pemeriksaan (Lingkaran, h = 500 mm, 12 D19, WH 300, Sumbu Lemah): TIDAK OK, 1 aturan "
          "peraturan dilanggar, 1 peringatan.",
          "TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak "
          "bersih = -25,1 mm",
          tooLarge}},
        {"WH 200",
         [&] {
             auto* combo = control<QComboBox>("Combo1");
             combo->setCurrentIndex(4);
             emit combo->activated(4);
         },
         {"Pemeriksaan (Lingkaran, h = 500 mm, 12 D19, WH 200, Sumbu Lemah): tidak ada "
          "peringatan."}},
        {"fy 0 refuses",
         [&] { type("Text5", "0"); },
         {"Pemeriksaan (Lingkaran, h = 500 mm, 12 D19, WH 200, Sumbu Lemah): 1 peringatan.",
          "Tidak dapat dihitung: fy (MPa) = 0: tegangan leleh tulangan harus lebih besar dari 0."}},
        {"Persegi",
         [&] { click("Option1"); },
         {"Pemeriksaan (Persegi, h = 500 mm, 12 D19, WH 200, Sumbu Lemah): 1 peringatan.",
          "Tidak dapat dihitung: fy (MPa) = 0"}},
    };
    bool first = true;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        const QStringList rows = list->texts();
        ASSERT_EQ(rows.size(), static_cast<int>(step.rows.size())) << rows.join('|').toStdString();
        for (std::size_t k = 0; k < step.rows.size(); ++k) {
            EXPECT_TRUE(rows[static_cast<int>(k)].startsWith(QString::fromStdString(step.rows[k])))
                << rows[static_cast<int>(k)].toStdString();
        }
        EXPECT_TRUE(prompter.inputs.empty());
        EXPECT_TRUE(prompter.messages.empty());
        EXPECT_EQ(caption(), first ? "O K" : kStale);
        first = false;
    }
}

// A small circle breaks four rules at once, each its own row: WH 300 needs
// (280 - 424.3) / 2 < 79 mm; h = 280 mm is less than 5 x d1 = 300 mm; twelve
// bars on a circle of radius 80 mm stand 2 x 80 x sin 15 = 41.4 mm apart, a
// clear 22.4 mm < 40 mm (SNI 2847:2019 25.2.3); the bar at 45 degrees has its
// centre at 56.57 mm, inside the 150 mm corner: -(150 - 56.57) - 9.5 =
// -102.9 mm < 38 mm (SNI 1729:2020 I2.1e). On the standard curve alone
// (kolom.toml: kode = "sistem") every one of them is a warning.
TEST_F(WindowTest, TheListOfChecksOfASmallCircleNamesEachRule) {
    testing::writeBytes(kDataFileName,
                        "280,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n"
                        "#TRUE#\r\n");
    testing::writeBytes("kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    start();
    prompter = {};  // the start-up's own questions are not the list's
    click("Option2");
    const QStringList rows = control<CheckList>("checkList")->texts();
    EXPECT_EQ(rows, QStringList({
                        "Pemeriksaan (Lingkaran, h = 280 mm, 12 D19, WH 300, Sumbu Kuat): 4 "
                        "peringatan.",
                        "Evaluasi ukuran profil terhadap kolom: Profil terlalu besar (WH 300 pada "
                        "h = 280 mm)",
                        "Evaluasi ukuran kolom: Ukuran kolom terlalu kecil sebaiknya >= 300 mm "
                        "(usulan: h - kolom (mm) = 300; nilai yang tersimpan tetap dipakai)",
                        "jarak bersih antar tulangan tidak memenuhi SNI 2847:2019 25.2.3: jarak "
                        "bersih = 22,4 mm, syarat >= 40,0 mm",
                        "jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: "
                        "jarak bersih = -102,9 mm, syarat >= 38,0 mm",
                    }))
        << rows.join('|').toStdString();
    EXPECT_TRUE(prompter.inputs.empty());
    EXPECT_TRUE(prompter.messages.empty());
    QApplication::processEvents();
    testing::expectScreenshotShowsDrawings(*form, QStringLiteral("form1-checks-small-circle.png"));

    // Under the code in force (no kolom.toml) the two rules of its table fail
    // the column: rows of their own, before the window's warnings.
    moveToFreshFolder();
    testing::writeBytes(kDataFileName,
                        "280,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n"
                        "#TRUE#\r\n");
    start();
    prompter = {};
    click("Option2");
    EXPECT_EQ(control<CheckList>("checkList")->texts(),
              QStringList({
                  "Pemeriksaan (Lingkaran, h = 280 mm, 12 D19, WH 300, Sumbu Kuat): TIDAK OK, 2 "
                  "aturan peraturan dilanggar, 2 peringatan.",
                  "TIDAK OK: jarak bersih antar tulangan tidak memenuhi SNI 2847:2019 25.2.3: "
                  "jarak bersih = 22,4 mm, syarat >= 40,0 mm",
                  "TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: "
                  "jarak bersih = -102,9 mm, syarat >= 38,0 mm",
                  "Evaluasi ukuran profil terhadap kolom: Profil terlalu besar (WH 300 pada "
                  "h = 280 mm)",
                  "Evaluasi ukuran kolom: Ukuran kolom terlalu kecil sebaiknya >= 300 mm "
                  "(usulan: h - kolom (mm) = 300; nilai yang tersimpan tetap dipakai)",
              }))
        << control<CheckList>("checkList")->texts().join('|').toStdString();
    QApplication::processEvents();
    testing::expectScreenshotShowsDrawings(*form,
                                           QStringLiteral("form1-checks-small-circle-code.png"));
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// Desain… applies a candidate wholly: the window computes, draws and saves the
// candidate's own profile with the grade on screen, so that Kolom.out and
// default.txt describe one design. The example starts with WH 300 in BJ 37;
// here with d1 = 70, so that the cover to a D10 tie (40 + 10 + dbar / 2)
// admits every bar up to D36. A WH 300 is never detailable in this 500 mm
// column: its flange at 150 mm from the centre leaves the face bars
// 180 - 150 - dbar / 2 < 38 mm (SNI 1729:2020 I2.1e), so the other grade is
// tried with the WH 250: 180 - 125 - dbar / 2 >= 38 up to D34.
TEST_F(WindowTest, DesainAppliesEachKindOfCandidateWholly) {
    struct Case {
        const char* name;
        int gradeSteps;  // Down presses in Combo2 before the search
        int profile;     // the candidate's profile index
        double Aprop;    // mm2, by hand: 2 B tf + (H - 2 tf) tw
        const char* label7;
        const char* profileLine;  // in the report's header
    };
    const Case cases[] = {
        {"no profile", 0, -1, 0, "H=0  tw=0", "Baja Profil  : WF 0x0x0x0, fy 240 MPa"},
        // 2 * 250 * 14 + 222 * 9
        {"another profile", 0, 5, 8998, "H=250  tw=9",
         "Baja Profil  : WF 250x250x9x14, fy 240 MPa"},
        // 2 * 250 * 14 + 222 * 9, in BJ 41
        {"another grade", 1, 5, 8998, "H=250  tw=9", "Baja Profil  : WF 250x250x9x14, fy 250 MPa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveToFreshFolder();
        testing::writeBytes("beban.csv", "Nama;Pu;Mu\r\nK1;2500;120,5\r\nK2;900;620\r\n");
        testing::writeBytes("default.txt",
                            "500,70,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n"
                            "#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n");
        start();
        files.opens.push_back((fs::current_path() / "beban.csv").string());
        control<QAction>("loadCasesAction")->trigger();
        for (int k = 0; k < c.gradeSteps; ++k)
            QTest::keyClick(control<QComboBox>("Combo2"), Qt::Key_Down);

        bool offered = false;
        form->setDesignChooser([&](const DesignSearchResult& result,
                                   const std::vector<LoadCase>&) -> std::optional<std::size_t> {
            for (std::size_t k = 0; k < result.valid.size(); ++k) {
                if (result.valid[k].idx_profil == c.profile) {
                    offered = true;
                    return k;
                }
            }
            return std::nullopt;
        });
        control<QAction>("designAction")->trigger();
        ASSERT_TRUE(offered);
        EXPECT_TRUE(prompter.messages.empty());
        EXPECT_EQ(caption(), "O K");
        EXPECT_EQ(form->state().d.idx_profil, c.profile);
        EXPECT_EQ(control<QLabel>("Label7")->text().toStdString(), c.label7);
        ASSERT_TRUE(form->state().hasil);
        EXPECT_NEAR(form->state().hasil->totals.Aprop, c.Aprop, 1e-9);

        // The report is that of the design the data file now holds.
        const std::string report = testing::readBytes(kReportFileName);
        EXPECT_NE(report.find(c.profileLine), std::string::npos) << report.substr(0, 400);
        const auto saved = bacaData(testing::readBytes(kDataFileName));
        ASSERT_TRUE(std::holds_alternative<DataFileContent>(saved));
        const DataKolom d = recordFromContent(std::get<DataFileContent>(saved));
        EXPECT_EQ(d.idx_profil, c.profile);
        EXPECT_EQ(report, formatReport(d, profileFor(d), Hitung(d, profileFor(d))));
    }
}

}  // namespace
}  // namespace kolom

namespace kolom {
namespace {

// A box typed the Indonesian way with thousands grouped is read as meant and
// computes at once; a box whose text has two readings, or is not read to its
// end, is asked about before the press computes: every such box with what it
// was read as. Cancelled, nothing is computed and the boxes stay as typed;
// confirmed, the computation takes the values read.
TEST_F(WindowTest, APressWithAMarkedBoxAsksFirstAndCancelledComputesNothing) {
    start();
    type("Text8", "2.500,5");
    EXPECT_TRUE(control<QLineEdit>("Text8")->property("readWhole").toBool());
    click("Command1");
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(form->state().hasilDesign.Pu, 2500.5);
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 45),
              "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n2500.5,150\r\n");
    const std::string computed = testing::readBytes(kDataFileName);
    const std::string report = testing::readBytes(kReportFileName);

    type("Text6", "30 MPa");
    type("Text8", "1.500");
    EXPECT_FALSE(control<QLineEdit>("Text8")->property("readWhole").toBool());
    EXPECT_EQ(control<QLineEdit>("Text8")->toolTip().toStdString().rfind(
                  "dibaca sebagai 1,5 (bukan 1500)\n", 0),
              0U);
    prompter.confirmations = {false};
    click("Command1");
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0].text,
              "Kotak fc: \"30 MPa\" dibaca sebagai 30.\n"
              "Kotak Pu: \"1.500\" dibaca sebagai 1,5 (bukan 1500).\n"
              "Hitung dengan nilai-nilai itu?");
    testing::saveArtefact(form->grab().toImage(), "window-asked-boxes.png");
    // Batal: no check asked, nothing computed or written, the boxes as typed
    EXPECT_TRUE(prompter.inputs.empty());
    EXPECT_EQ(caption(), kStale);
    EXPECT_EQ(boxText("Text6"), "30 MPa");
    EXPECT_EQ(boxText("Text8"), "1.500");
    EXPECT_EQ(form->state().hasilDesign.Pu, 2500.5);
    EXPECT_EQ(testing::readBytes(kDataFileName), computed);
    EXPECT_EQ(testing::readBytes(kReportFileName), report);

    // Confirmed: computed with the values read.
    prompter.confirmations = {true};
    click("Command1");
    EXPECT_EQ(prompter.questions.size(), 2U);
    EXPECT_EQ(caption(), "O K");
    EXPECT_EQ(form->state().hasilDesign.fc, 30);
    EXPECT_EQ(form->state().hasilDesign.Pu, 1.5);
    EXPECT_EQ(testing::readBytes(kDataFileName).substr(0, 40),
              "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1.5,150");

    // In English, and one box alone.
    const QByteArray previousLanguage = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "en");
    type("Text6", "30");
    type("Text9", "12,500");
    click("Command1");
    qputenv("LANGUAGE", previousLanguage);
    ASSERT_EQ(prompter.questions.size(), 3U);
    EXPECT_EQ(prompter.questions[2].text,
              "Box Pu: \"1.500\" read as 1.5 (not 1500).\n"
              "Box Mu: \"12,500\" read as 12.5 (not 12500).\n"
              "Compute with those values?");
    type("Text8", "1500");
    type("Text9", "150 kN-m");
    click("Command1");
    ASSERT_EQ(prompter.questions.size(), 4U);
    EXPECT_EQ(prompter.questions[3].text,
              "Kotak Mu: \"150 kN-m\" dibaca sebagai 150. Hitung dengan nilai itu?");
}

}  // namespace
}  // namespace kolom
