// The design's settings in the window as a user works them: a kolom.toml
// beside the design read at start-up, the three settings dialogs and the
// design search's choices filled in and confirmed or cancelled, the files
// each writes (and in which order), a refused kolom.toml kept, and the cover
// block of the PDF saved from the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/design_basis.h"
#include "model/document_number.h"
#include "model/tabel_profil.h"
#include "report/utilisation_text.h"
#include "support/example.h"
#include "support/files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "ui/check_list.h"
#include "ui/diagram_files.h"
#include "ui/drawing_view.h"
#include "ui/form1.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;
using kolom::testing::kExampleFile;
using kolom::testing::readBytes;
using kolom::testing::writeBytes;

const std::string kLoads =
    "Kombinasi;Pu (kN);Mu (kN-m)\r\n1,2D + 1,6L;2500;120,5\r\nGempa X;900;620\r\n";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        ASSERT_TRUE(folder.isValid());
        fs::current_path(folder.path().toStdString());
        writeBytes("default.txt", kExampleFile);
    }
    void TearDown() override {
        form.reset();
        fs::current_path(previous);
    }

    Form1& start() {
        form = std::make_unique<Form1>(prompter);
        form->setFileChooser(files);
        form->setDialogRunner([this](QDialog& d) {
            ++dialogsShown;
            d.adjustSize();
            const bool ok = fill ? fill(d) : false;
            QPushButton* button = d.findChild<QDialogButtonBox*>()->button(
                ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            button->click();
            return d.result() == QDialog::Accepted;
        });
        form->setWriteFault([this](WriteStep step, std::size_t, const std::string& name) {
            if (step == WriteStep::Rename) renamed.push_back(name);
            return name != failWriteOf;
        });
        form->Form_Load();
        form->show();
        return *form;
    }

    void trigger(const char* action) {
        QAction* a = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    void loadCases(const std::string& bytes = kLoads) {
        writeBytes("beban.csv", bytes);
        files.opens.push_back((fs::current_path() / "beban.csv").string());
        trigger("loadCasesAction");
    }

    QStringList checks() { return form->findChild<CheckList*>()->texts(); }
    bool checksMention(const char* part) {
        const QStringList rows = checks();
        return std::any_of(rows.begin(), rows.end(),
                           [&](const QString& t) { return t.contains(QLatin1String(part)); });
    }

    static void saveArtefact(QWidget* w, const char* name) {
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
    // Fills the dialog shown and says whether to press OK (else Batal).
    std::function<bool(QDialog&)> fill;
    int dialogsShown = 0;
    std::vector<std::string> renamed;
    std::string failWriteOf;
};

template <class W>
W* child(QDialog& d, const char* name) {
    W* w = d.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The example has d1 = 60 mm and D19 bars: a cover of 45 mm to a D10 tie
// needs 45 + 10 + 19 / 2 = 64.5 mm, so the cover rule (20.6.1.3.1) fails; the
// default 40 mm needs 59.5 mm and passes.
const char* const kCoverClause = "20.6.1.3.1";

TEST_F(SettingsWindowTest, AKolomTomlAtStartUpSetsTheCurvesAndTheChecks) {
    // Without kolom.toml the code in force: its curve, its rules in the
    // checks, and the basis dialog starts on it.
    start();
    ASSERT_FALSE(form->state().codeCurves().empty());
    EXPECT_EQ(form->state().codeCurves().front().basis, CurveBasis::Sni2847);
    EXPECT_FALSE(checksMention(kCoverClause));
    EXPECT_TRUE(checksMention("TIDAK OK: jarak bersih profil ke tulangan"))
        << checks().join('\n').toStdString();
    fill = [](QDialog& d) {
        EXPECT_TRUE(child<QCheckBox>(d, "code:sni2847-2019")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "code:aci318m-19")->isChecked());
        return false;
    };
    trigger("basisAction");
    EXPECT_EQ(dialogsShown, 1);
    dialogsShown = 0;
    fill = nullptr;
    form.reset();

    // "sistem" is the standard curve alone, the code's rules warnings
    writeBytes("kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    start();
    EXPECT_TRUE(form->state().codeCurves().empty());
    EXPECT_FALSE(checksMention("TIDAK OK"));
    EXPECT_TRUE(checksMention("jarak bersih profil ke tulangan"));
    form.reset();

    const std::string toml =
        "# proyek A\n[dasar]\nkode = \"sni2847-2019\"\n[detail]\nselimut = 45\n";
    writeBytes("kolom.toml", toml);
    start();
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_FALSE(form->state().codeCurves().empty());
    EXPECT_EQ(form->state().codeCurves().front().basis, CurveBasis::Sni2847);
    EXPECT_TRUE(checksMention(kCoverClause)) << checks().join('\n').toStdString();
    // Read, not written: nothing changed.
    EXPECT_EQ(readBytes("kolom.toml"), toml);
    // The load point's tooltip names its utilisation on the code's curve too.
    const std::string tip = form->findChild<DrawingView*>("Picture1")->toolTip().toStdString();
    EXPECT_TRUE(
        contains(tip, "\nTitik beban terhadap kurva SNI 2847:2019: utilisasi " +
                          documentNumber(utilisation(form->state().codeCurves().front(), 1500, 150),
                                         3, true, Language::Indonesian) +
                          " OK"))
        << tip;

    // Every case on both curves, the code's second, as kolom lists them.
    loadCases();
    ASSERT_EQ(form->state().checkedCases.size(), 2U);
    for (const CaseOnCurves& c : form->state().checkedCases) {
        ASSERT_EQ(c.utilisation.size(), 2U);
        EXPECT_EQ(c.utilisation[1],
                  utilisation(form->state().codeCurves().front(), c.load.Pu, c.load.Mu));
    }
    saveArtefact(form.get(), "settings-code-curve-window.png");
    form.reset();
    // Without cases, the code's curve dashed beside the others.
    start();
    saveArtefact(form.get(), "settings-code-curve-diagram.png");
}

// Each dialog, confirmed, writes kolom.toml in the same write as default.txt
// and Kolom.out, right behind default.txt; cancelled, it writes nothing.
TEST_F(SettingsWindowTest, EachDialogWritesKolomTomlWithTheOtherFilesOrNothing) {
    struct Case {
        const char* action;
        std::function<void(QDialog&)> edit;
        std::vector<std::string> written;  // lines of kolom.toml
        const char* screenshot;
    };
    const Case cases[] = {
        {"basisAction",
         [](QDialog& d) {
             // A square is never wound with a spiral; ties or spiral only
             // with the code's curve.
             EXPECT_TRUE(child<QRadioButton>(d, "tiedOption")->isEnabled());
             EXPECT_FALSE(child<QRadioButton>(d, "spiralOption")->isEnabled());
             child<QCheckBox>(d, "code:sni2847-2019")->setChecked(false);
             EXPECT_FALSE(child<QRadioButton>(d, "tiedOption")->isEnabled());
             EXPECT_FALSE(child<QRadioButton>(d, "spiralOption")->isEnabled());
         },
         {"kode = \"sistem\"", "tulangan_transversal = \"sengkang\""},
         "settings-basis-dialog.png"},
        {"detailAction",
         [](QDialog& d) {
             child<QLineEdit>(d, "coverBox")->setText("45");
             // empty until given: the tie follows the bars
             EXPECT_TRUE(child<QLineEdit>(d, "tieBox")->text().isEmpty());
             child<QLineEdit>(d, "tieBox")->setText("13");
             child<QLineEdit>(d, "aggregateBox")->setText("12,5");  // a decimal comma
             child<QCheckBox>(d, "srpmkBox")->setChecked(true);
         },
         {"selimut = 45", "sengkang = 13", "agregat = 12.5", "srpmk = true"},
         "settings-detail-dialog.png"},
        {"reportDataAction",
         [](QDialog& d) {
             child<QLineEdit>(d, "proyek_nama")->setText("Gedung \"Sinar\"");
             child<QLineEdit>(d, "proyek_elemen")->setText("K1");
         },
         {"nama = \"Gedung \\\"Sinar\\\"\"", "elemen = \"K1\""},
         "settings-report-data-dialog.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        start();
        const std::optional<std::string> before =
            fs::exists("kolom.toml") ? std::optional(readBytes("kolom.toml")) : std::nullopt;
        renamed.clear();
        fill = [&](QDialog& d) {
            c.edit(d);
            saveArtefact(&d, c.screenshot);
            return false;
        };
        trigger(c.action);
        EXPECT_EQ(dialogsShown, 1);
        EXPECT_TRUE(renamed.empty());
        EXPECT_EQ(fs::exists("kolom.toml") ? std::optional(readBytes("kolom.toml")) : std::nullopt,
                  before);

        fill = [&](QDialog& d) {
            c.edit(d);
            return true;
        };
        trigger(c.action);
        EXPECT_EQ(renamed, (std::vector<std::string>{"default.txt", "kolom.toml", "Kolom.out"}));
        const std::string text = readBytes("kolom.toml");
        for (const std::string& line : c.written)
            EXPECT_TRUE(contains(text, line + "\n")) << line << " in\n" << text;
        EXPECT_TRUE(prompter.messages.empty());
        EXPECT_EQ(form->findChild<QPushButton*>("Command1")->text(), "O K");
        dialogsShown = 0;
        fill = nullptr;
        form.reset();
    }

    // Each dialog kept what the ones before it wrote; at start-up the window
    // has the standard curve alone and the cover rule is a warning.
    start();
    EXPECT_TRUE(form->state().codeCurves().empty());
    EXPECT_TRUE(checksMention(kCoverClause));
    EXPECT_FALSE(checksMention("TIDAK OK"));
    EXPECT_EQ(form->state().project.identification.elemen, "K1");
}

// A size the rules cannot use is said in the dialog, which stays open and
// changes nothing.
TEST_F(SettingsWindowTest, TheDetailDialogRefusesASizeItCannotUse) {
    start();
    for (const char* text : {"0", "-5", "abc", "40x", "1000.5"}) {
        SCOPED_TRACE(text);
        fill = [&](QDialog& d) {
            child<QLineEdit>(d, "tieBox")->setText(QLatin1String(text));
            return true;
        };
        trigger("detailAction");
        EXPECT_FALSE(fs::exists("kolom.toml"));
        EXPECT_FALSE(form->state().project.detailing.sengkang);
    }
}

// A kolom.toml the reader refuses is never lost: the window says why, works
// with the defaults and leaves the file alone, also through a computation;
// the first changed setting keeps it as kolom.toml.bak, and the new file keeps
// its comments and unknown keys.
TEST_F(SettingsWindowTest, ARefusedKolomTomlIsKeptUntilASettingChanges) {
    const std::string refused =
        "# dari proyek lama\r\n[dasar]\r\nkode = \"aci318\"  # diganti nanti\r\nwarna = 3\r\n";
    writeBytes("kolom.toml", refused);
    start();
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_TRUE(contains(prompter.messages[0].text, "kolom.toml")) << prompter.messages[0].text;
    EXPECT_TRUE(contains(prompter.messages[0].text, "dasar.kode")) << prompter.messages[0].text;
    // the defaults: the code in force
    EXPECT_EQ(form->state().project.codes, std::vector{CurveBasis::Sni2847});
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(readBytes("kolom.toml"), refused);

    prompter.messages.clear();
    renamed.clear();
    fill = [](QDialog& d) {
        child<QCheckBox>(d, "code:sni2847-2019")->setChecked(false);
        return true;
    };
    trigger("basisAction");
    EXPECT_EQ(renamed, (std::vector<std::string>{"kolom.toml.bak", "default.txt", "kolom.toml",
                                                 "Kolom.out"}));
    EXPECT_EQ(readBytes("kolom.toml.bak"), refused);
    const std::string rewritten = readBytes("kolom.toml");
    EXPECT_EQ(rewritten.rfind("# dari proyek lama\r\n[dasar]\r\nkode = \"sistem\"  # diganti "
                              "nanti\r\nwarna = 3\r\n",
                              0),
              0U)
        << rewritten;
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_TRUE(contains(prompter.messages[0].text, "kolom.toml.bak"));
}

// A kolom.toml the window cannot change line by line with certainty (here a
// table written inline) is kept as kolom.toml.bak and written anew from its
// values and the window's; a value the reader refuses stays only in the
// backup. A message box says both.
TEST_F(SettingsWindowTest, AKolomTomlWrittenAnewIsKeptAndSaidSo) {
    const std::string old =
        "# lama\ndasar = { kode = \"sistem\" }\n[proyek]\nnama = \"Gedung A\"\nnomor = 7\n"
        "[lain]\nx = [1, 2]\n";
    writeBytes("kolom.toml", old);
    start();
    ASSERT_EQ(prompter.messages.size(), 1U);  // refused at start-up: proyek.nomor
    EXPECT_TRUE(contains(prompter.messages[0].text, "proyek.nomor")) << prompter.messages[0].text;
    prompter.messages.clear();
    renamed.clear();
    // a real change: the window works with the defaults, the code in force
    fill = [](QDialog& d) {
        child<QCheckBox>(d, "code:sni2847-2019")->setChecked(false);
        return true;
    };
    trigger("basisAction");
    EXPECT_EQ(renamed, (std::vector<std::string>{"kolom.toml.bak", "default.txt", "kolom.toml",
                                                 "Kolom.out"}));
    EXPECT_EQ(readBytes("kolom.toml.bak"), old);
    const std::string text = readBytes("kolom.toml");
    EXPECT_TRUE(contains(text, "x = [1, 2]\n")) << text;
    EXPECT_FALSE(contains(text, "nomor")) << text;
    ASSERT_EQ(prompter.messages.size(), 1U);
    const std::string& said = prompter.messages[0].text;
    EXPECT_TRUE(contains(said, "ditulis baru")) << said;
    EXPECT_TRUE(contains(said, "berkas lama disimpan sebagai kolom.toml.bak")) << said;
    EXPECT_TRUE(contains(said, "hanya ada di kolom.toml.bak: proyek.nomor")) << said;
    // and the window reads its own file back as it left it
    form.reset();
    prompter.messages.clear();
    start();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(form->state().project.codes.empty());
}

// A kolom.toml the window cannot read (a link to nothing) is said at start-up
// as such and is never replaced: a changed setting is not saved over it.
TEST_F(SettingsWindowTest, AKolomTomlThatCannotBeReadIsNeverReplaced) {
    fs::create_symlink("hilang.toml", "kolom.toml");
    start();
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_TRUE(contains(prompter.messages[0].text, "tautan simbolik ke hilang.toml"))
        << prompter.messages[0].text;
    EXPECT_TRUE(contains(prompter.messages[0].text, "tidak dapat disimpan"))
        << prompter.messages[0].text;
    prompter.messages.clear();
    renamed.clear();
    // a real change: the window works with the defaults, the code in force
    fill = [](QDialog& d) {
        child<QCheckBox>(d, "code:sni2847-2019")->setChecked(false);
        return true;
    };
    trigger("basisAction");
    EXPECT_TRUE(renamed.empty());
    EXPECT_TRUE(fs::is_symlink("kolom.toml"));
    EXPECT_FALSE(fs::exists("hilang.toml"));
    EXPECT_FALSE(fs::exists("kolom.toml.bak"));
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_TRUE(contains(prompter.messages[0].text, "tidak dapat disimpan"))
        << prompter.messages[0].text;
}

// A write that fails part-way leaves the settings to be written again by the
// next computation.
TEST_F(SettingsWindowTest, ASettingNotWrittenIsWrittenByTheNextComputation) {
    start();
    failWriteOf = "kolom.toml";
    fill = [](QDialog& d) {
        child<QLineEdit>(d, "coverBox")->setText("45");
        return true;
    };
    trigger("detailAction");
    EXPECT_FALSE(fs::exists("kolom.toml"));
    EXPECT_EQ(prompter.messages.size(), 1U);
    failWriteOf.clear();
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(contains(readBytes("kolom.toml"), "selimut = 45\n"));
}

// The Dasar desain dialog lists every registered code, ticked as kolom.toml
// names them; OK writes back what was ticked and nothing else, and the run
// keeps a curve for each, in the registry's order.
TEST_F(SettingsWindowTest, TheBasisDialogListsTheRegisteredCodesAndWritesTheChoice) {
    writeBytes("kolom.toml", "[dasar]\nkode = \"aci318m-19\"\n");
    start();
    ASSERT_EQ(form->state().codeCurves().size(), 1U);
    EXPECT_EQ(form->state().codeCurves().front().basis, CurveBasis::Aci318m19);
    // unchanged, OK keeps the code read
    std::vector<std::string> listed;
    fill = [&listed](QDialog& d) {
        for (const std::string_view name : codeNames()) {
            auto* box = child<QCheckBox>(d, ("code:" + std::string(name)).c_str());
            const CurveBasis b = *codeBasis(name);
            EXPECT_TRUE(
                box->text().contains(QString::fromStdString(basisInfo(b).texts().reportName)));
            EXPECT_EQ(box->isChecked(), b == CurveBasis::Aci318m19) << name;
            listed.emplace_back(name);
        }
        return true;
    };
    trigger("basisAction");
    EXPECT_EQ(listed, (std::vector<std::string>{"sni2847-2019", "aci318m-19"}));
    EXPECT_EQ(form->state().project.codes, std::vector{CurveBasis::Aci318m19});
    EXPECT_TRUE(contains(readBytes("kolom.toml"), "kode = \"aci318m-19\"\n"))
        << readBytes("kolom.toml");

    // both ticked: a list, and the run's curves in the registry's order
    fill = [](QDialog& d) {
        child<QCheckBox>(d, "code:sni2847-2019")->setChecked(true);
        saveArtefact(&d, "settings-basis-dialog-two-codes.png");
        return true;
    };
    trigger("basisAction");
    EXPECT_TRUE(contains(readBytes("kolom.toml"), "kode = [\"sni2847-2019\", \"aci318m-19\"]\n"))
        << readBytes("kolom.toml");
    ASSERT_EQ(form->state().codeCurves().size(), 2U);
    EXPECT_EQ(form->state().codeCurves()[0].basis, CurveBasis::Sni2847);
    EXPECT_EQ(form->state().codeCurves()[1].basis, CurveBasis::Aci318m19);
    loadCases();
    for (const CaseOnCurves& c : form->state().checkedCases) EXPECT_EQ(c.utilisation.size(), 3U);
    saveArtefact(form.get(), "settings-two-code-curves-window.png");
    form.reset();
    // read back as written
    start();
    EXPECT_EQ(form->state().project.codes,
              (std::vector{CurveBasis::Sni2847, CurveBasis::Aci318m19}));
}

// A spiral is offered for a circle only; a square later under a spiral
// setting is listed among the checks at once and leaves the code's curve out,
// without a question.
TEST_F(SettingsWindowTest, ASpiralIsForACircleAndASquareUnderOneIsListed) {
    start();
    form->findChild<QRadioButton*>("Option2")->click();
    form->findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(form->state().d.bentuk, Bentuk::Lingkaran);
    fill = [](QDialog& d) {
        child<QCheckBox>(d, "code:sni2847-2019")->setChecked(true);
        EXPECT_TRUE(child<QRadioButton>(d, "spiralOption")->isEnabled());
        child<QRadioButton>(d, "spiralOption")->setChecked(true);
        return true;
    };
    trigger("basisAction");
    EXPECT_TRUE(contains(readBytes("kolom.toml"), "tulangan_transversal = \"spiral\"\n"));
    ASSERT_FALSE(form->state().codeCurves().empty());
    EXPECT_FALSE(checksMention("spiral"));

    prompter.messages.clear();
    form->findChild<QRadioButton*>("Option1")->click();
    EXPECT_TRUE(checksMention("22.4.2.1")) << checks().join('\n').toStdString();
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(form->state().codeCurves().empty());
    for (const MessageCall& m : prompter.messages)
        EXPECT_FALSE(contains(m.text, "spiral")) << m.text;
}

// Opening a design in another folder reads that folder's kolom.toml.
TEST_F(SettingsWindowTest, OpeningADesignReadsItsFoldersSettings) {
    start();
    EXPECT_FALSE(form->state().codeCurves().empty());  // the code in force, without kolom.toml
    fs::create_directory("lain");
    writeBytes("lain/default.txt", kExampleFile);
    writeBytes("lain/kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    files.opens.push_back((fs::current_path() / "lain" / "default.txt").string());
    trigger("openDesignAction");
    EXPECT_TRUE(form->state().codeCurves().empty());
    EXPECT_EQ(form->state().project.codes, std::vector<CurveBasis>{});

    // Saved into a third folder, the design takes its settings along.
    const fs::path third = fs::current_path().parent_path() / "ketiga";
    fs::create_directory(third);
    files.saves.push_back(SaveChoice{(third / "default.txt").string(), 0});
    trigger("saveDesignAsAction");
    EXPECT_TRUE(contains(readBytes(third / "kolom.toml"), "kode = \"sistem\"\n"));
}

// The cover block entered in the window is the PDF's: every field on its
// cover, the project's name as the title.
TEST_F(SettingsWindowTest, ThePdfSavedFromTheWindowCarriesTheCoverFieldsEntered) {
    start();
    const std::vector<std::pair<const char*, const char*>> entered = {
        {"proyek_nama", "Gedung Sinar Harapan"},
        {"proyek_lokasi", "Jl. Merdeka 5, Bandung"},
        {"proyek_elemen", "K1"},
        {"proyek_perencana", "Ir. Budi Santoso"},
        {"proyek_pemeriksa", "Ir. Sari Dewi"},
        {"proyek_revisi", "B"},
        {"proyek_tanggal", "2026-12-24"},
    };
    fill = [&](QDialog& d) {
        for (const auto& [name, text] : entered)
            child<QLineEdit>(d, name)->setText(QString::fromUtf8(text));
        return true;
    };
    trigger("reportDataAction");
    files.saves.push_back(SaveChoice{(fs::current_path() / "laporan.pdf").string(), 0});
    trigger("savePdfAction");
    ASSERT_TRUE(fs::exists("laporan.pdf"));
    const std::string text = testing::commandOutput("pdftotext -layout laporan.pdf - 2>&1");
    for (const auto& [name, value] : entered) EXPECT_TRUE(contains(text, value)) << name;
    testing::commandOutput("pdftoppm -png -r 50 -f 1 -l 1 laporan.pdf '" KOLOM_ARTEFACTS
                           "/settings-pdf-cover'");
}

// The search tries only the bars and profiles chosen, on the curves chosen.
TEST_F(SettingsWindowTest, TheDesignSearchTriesWhatItsDialogChose) {
    start();
    loadCases("Kombinasi;Pu (kN);Mu (kN-m)\r\n1,2D + 1,6L;2500;120,5\r\n");
    fill = [](QDialog& d) {
        for (QCheckBox* c : d.findChildren<QCheckBox*>()) c->setChecked(false);
        child<QCheckBox>(d, "bar16")->setChecked(true);
        child<QCheckBox>(d, "bar19")->setChecked(true);
        child<QCheckBox>(d, "profileNone")->setChecked(true);
        child<QRadioButton>(d, "searchCodes")->setChecked(true);
        saveArtefact(&d, "settings-design-options-dialog.png");
        return true;
    };
    std::optional<DesignSearchResult> seen;
    form->setDesignChooser([&](const DesignSearchResult& r, const std::vector<LoadCase>&) {
        seen = r;
        return std::nullopt;
    });
    trigger("designAction");
    ASSERT_TRUE(seen) << (prompter.messages.empty() ? "" : prompter.messages[0].text);
    ASSERT_FALSE(seen->valid.empty());
    for (const Candidate& c : seen->valid) {
        EXPECT_TRUE(c.dbar == 16 || c.dbar == 19) << c.dbar;
        EXPECT_EQ(c.idx_profil, kNoProfile);
        // the standard curve's, the exact section's and the code's curve
        EXPECT_EQ(c.onCurves.size(), 3U);
    }

    // D22 alone needs d1 >= 40 + 10 + 22 / 2 = 61 mm of the example's 60: no
    // candidate keeps the cover rule, and the window says so.
    seen.reset();
    fill = [](QDialog& d) {
        for (QCheckBox* c : d.findChildren<QCheckBox*>())
            if (c->objectName().startsWith(QLatin1String("bar")))
                c->setChecked(c->objectName() == QLatin1String("bar22"));
        return true;
    };
    prompter.messages.clear();
    trigger("designAction");
    EXPECT_FALSE(seen);
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_TRUE(contains(prompter.messages[0].text, kCoverClause)) << prompter.messages[0].text;

    // Nothing chosen: said in the dialog, nothing searched.
    prompter.messages.clear();
    fill = [](QDialog& d) {
        for (QCheckBox* c : d.findChildren<QCheckBox*>())
            if (c->objectName().startsWith(QLatin1String("bar"))) c->setChecked(false);
        return true;
    };
    trigger("designAction");
    EXPECT_FALSE(seen);
    EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace kolom
