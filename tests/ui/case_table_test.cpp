// The case table beside the form as a user reads it: a column for each curve
// of the run, titled by its curve and holding that curve's utilisation, with
// every curve on or off, for both kinds of load file; each value the one
// kolom writes for the same design, settings and cases into Kolom-beban.csv.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/document_number.h"
#include "model/number_scan.h"
#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/form1.h"
#include "ui/load_case_window.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

// Cases of the example design where the curves part: "dekat" lies inside
// the design curve and outside the exact and the code's (0,988 against about
// 1,018), "lentur" is the code's lowest, "tarik" in tension.
const std::string kThreeFields =
    "nama,Pu,Mu\r\ntekan,3000,20\r\nlentur,1000,550\r\ntarik,-1500,100\r\ndekat,5220,261\r\n";
const std::string kFourFields =
    "nama;Pu;Mux;Muy\r\ntekan;3000;20;10\r\nlentur;800;320;240\r\ntarik;-1500;100;0\r\n"
    "dekat;5220;0;261\r\n";

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) {
        if (!f.empty() && f.back() == '\r') f.pop_back();
        out.push_back(f);
    }
    return out;
}

// Kolom-beban.csv as rows of fields, the header first.
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) rows.push_back(fieldsOf(line));
    return rows;
}

// What the window titles the column of each curve the CSV names.
const std::map<std::string, QString> kWindowTitle = {
    {"utilisation", QStringLiteral("Utilisasi")},
    {"utilisation exact", QStringLiteral("Utilisasi eksak")},
    {"utilisation sni2847-2019", QStringLiteral("Utilisasi SNI 2847:2019")},
};

class CaseTableTest : public ::testing::Test {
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

    void start() {
        form = std::make_unique<Form1>(prompter);
        form->setFileChooser(files);
        form->Form_Load();
        form->show();
    }

    void trigger(const char* action) {
        auto* a = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    LoadCaseWindow* caseWindow() { return form->findChild<LoadCaseWindow*>("loadCaseWindow"); }

    QTemporaryDir folder;
    fs::path previous;
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    std::unique_ptr<Form1> form;
};

TEST_F(CaseTableTest, EachCurvesColumnHoldsThatCurvesUtilisationWithEveryCurveOnOrOff) {
    struct Combination {
        bool fourFields, exact, code;
    };
    std::vector<Combination> combinations;
    for (const bool fourFields : {false, true}) {
        for (const bool exact : {false, true}) {
            for (const bool code : {false, true}) combinations.push_back({fourFields, exact, code});
        }
    }
    for (const Combination& c : combinations) {
        SCOPED_TRACE(std::string(c.fourFields ? "four fields" : "three fields") +
                     (c.exact ? ", exact on" : "") + (c.code ? ", code on" : ""));
        // the code in force is the default; the standard curve alone is asked for
        testing::writeBytes("kolom.toml", c.code ? "[dasar]\nkode = \"sni2847-2019\"\n"
                                                 : "[dasar]\nkode = \"sistem\"\n");
        start();
        if (c.exact) trigger("exactCurveAction");
        const std::string name = c.fourFields ? "biaksial.csv" : "beban.csv";
        testing::writeBytes(name, c.fourFields ? kFourFields : kThreeFields);
        files.opens.push_back((fs::current_path() / name).string());
        trigger("loadCasesAction");
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front().text;
        ASSERT_NE(caseWindow(), nullptr);

        // kolom on the same design, settings and cases
        fs::remove_all("cli");
        fs::create_directory("cli");
        testing::commandOutput("cd cli && cp ../default.txt ../" + name +
                               " ../kolom.toml . && '" KOLOM_BINARY "' --loads " + name +
                               (c.exact ? " --exact" : "") + " --csv -q 2>&1");
        const auto rows = csvRows(testing::readBytes("cli/Kolom-beban.csv"));
        ASSERT_EQ(rows.size(), 5U);
        const std::vector<std::string>& header = rows[0];
        const std::size_t own = c.fourFields ? 5 : 4;  // no, name and the loads
        const std::size_t curves = header.size() - own - 1;
        ASSERT_EQ(curves, 1U + (c.exact ? 1U : 0U) + (c.code ? 1U : 0U));

        const QAbstractItemModel* m = caseWindow()->table()->model();
        // the window has the angle of the moment beside the loads
        const int first = c.fourFields ? 6 : 4;
        ASSERT_EQ(m->columnCount(), first + static_cast<int>(curves) + 1);
        ASSERT_EQ(m->rowCount(), 4);
        for (std::size_t j = 0; j < curves; ++j) {
            const int column = first + static_cast<int>(j);
            ASSERT_TRUE(kWindowTitle.contains(header[own + j])) << header[own + j];
            EXPECT_EQ(m->headerData(column, Qt::Horizontal).toString(),
                      kWindowTitle.at(header[own + j]));
            for (int r = 0; r < 4; ++r) {
                const double u = *scanDecimal(rows[static_cast<std::size_t>(r) + 1][own + j]);
                EXPECT_EQ(m->data(m->index(r, column)).toString().toStdString(),
                          documentNumber(u, 3, true, Language::Indonesian))
                    << header[own + j] << ", row " << r;
            }
        }
        const int verdict = first + static_cast<int>(curves);
        EXPECT_EQ(m->headerData(verdict, Qt::Horizontal).toString(), QStringLiteral("Hasil"));
        std::size_t failing = 0;
        for (int r = 0; r < 4; ++r) {
            const std::string& v = rows[static_cast<std::size_t>(r) + 1].back();
            EXPECT_EQ(m->data(m->index(r, verdict)).toString().toStdString(), v) << r;
            failing += v == "OK" ? 0 : 1;
        }
        // "dekat" passes the design curve alone and fails any other.
        const std::string dekat = rows[4].back();
        EXPECT_EQ(dekat, c.exact || c.code ? "TIDAK OK" : "OK");
        const QString summary = caseWindow()->summary();
        EXPECT_TRUE(summary.endsWith(
            failing == 0 ? QStringLiteral("Semua 4 kasus OK.")
                         : QStringLiteral("TIDAK OK: %1 dari 4 kasus.").arg(failing)))
            << summary.toStdString();
        form.reset();
    }
}

}  // namespace
}  // namespace kolom
