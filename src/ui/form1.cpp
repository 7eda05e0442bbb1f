#include "ui/form1.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "analysis/utilisation.h"
#include "graphics/drawings.h"
#include "io/atomic_files.h"
#include "model/design_rules.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/translate.h"
#include "report/report.h"
#include "report/utilisation_text.h"
#include "ui/diagram_files.h"
#include "ui/drawing_view.h"
#include "ui/flex_grid.h"
#include "ui/form1_locale.h"
#include "ui/results_grid.h"
#include "ui/startup_data.h"

namespace kolom {

namespace {

// Both files live in the working folder.
const std::filesystem::path kFolder = ".";
constexpr const char* kMessageTitle = "kolom";

}  // namespace

void Form1::Form_Load() {
    setWindowTitle(QStringLiteral("Diagram Interaksi Kolom SENTAVIR") +
                   QStringLiteral(" Bujur Sangkar & Lingkaran"));
    placePicture2();
    tabel_profil();
    const StartupData start = readStartupData(kFolder);
    state_.keepDataFile = start.keepDataFile;
    if (start.note) qInfo("kolom-gui: %s", start.note->c_str());
    if (start.message) tell(*start.message);
    bacaData(start.content);
    fillBoxes(start.content);
    if (start.compute) Hitung();
}

void Form1::fillBoxes(const DataFileContent& content) {
    for (std::size_t k = 0; k < kBoxOrder.size(); ++k) {
        const Field f = kBoxOrder[k];
        std::string text = boxTextOf(content.fields[k]);
        // The square section's bar-count question may have replaced the
        // count already; the box shows the field as it now stands.
        if (boxRule(text) != fieldValue(state_.d, f)) text = boxText(fieldValue(state_.d, f));
        setBoxText(f, text);
    }
}

void Form1::Hitung() {
    std::optional<OutputFile> kept;
    if (state_.keepDataFile) {
        DataFileCopy copy = copyOfUnusedDataFile(kFolder);
        if (copy.error) {
            tell(*copy.error);
            ChangeInterface();
            return;
        }
        kept = std::move(copy.copy);  // nothing when the file has gone meanwhile
    }

    HasilKurva hasil;
    try {
        hasil = kolom::Hitung(state_.d, state_.profile);
    } catch (const Refused& e) {
        // Only results that are on screen may be called those of the last
        // computation; at start-up there are none.
        tell(kolom::tr("Rancangan ini tidak dapat dihitung: %1.", {e.what()}) + "\n\n" +
             (state_.hasil ? kolom::tr("Hasil yang tampil adalah hasil perhitungan terakhir.")
                           : kolom::tr("Belum ada hasil yang tampil.")));
        ChangeInterface();
        return;
    }

    // The copy goes first: a write that fails part-way puts every file back.
    std::vector<OutputFile> files;
    if (kept) files.push_back(*kept);
    for (OutputFile& f : runFiles(state_.d, state_.profile, hasil)) files.push_back(std::move(f));
    const std::optional<std::string> failure = writeRunFiles(kFolder, files);
    if (!failure) state_.keepDataFile = false;

    state_.hasil = std::move(hasil);
    state_.hasilDesign = state_.d;
    state_.hasilProfile = state_.profile;
    computeExactCurve();
    checkLoadedCases();
    Tabulasi(*grid_, state_.hasil->TitikKurva, decimalSeparator());
    Plot_Penampang();
    Plot_KurvaINT();
    showUtilisation();

    if (failure) {
        // The results on screen are new, the files are not: a press retries.
        // The writer's message says which files are new and which were kept.
        tell(*failure + ".");
        ChangeInterface();
        return;
    }
    command1_->setText(QLatin1String(kCurrentCaption));
    for (const std::string& warning : designWarnings(state_.d, state_.profile))
        tell(kolom::tr("Peringatan: %1.", {warning}));
    if (kept) {
        tell(kolom::tr("Berkas data yang tidak dapat dipakai saat mulai disimpan sebagai %1.",
                       {kept->name}));
    }
}

void Form1::Plot_Penampang() {
    askSquareBarCount();
    picture2_->draw(
        [this](DrawingSurface& s) { kolom::Plot_Penampang(s, state_.d, state_.profile); });
}

// The bars of a square lie on the perimeter of a grid, so their count must be
// a multiple of 4. The confirmed answer replaces the count without rewriting
// the box; a count that is not finite has no nearer multiple and is not asked.
void Form1::askSquareBarCount() {
    if (state_.d.bentuk != Bentuk::Persegi || !std::isfinite(state_.d.nbar)) return;
    if (const auto q = squareBarCountQuestion(state_.d.nbar)) {
        state_.d.nbar = boxRule(prompter_.inputBox(q->prompt, q->title, q->offered));
    }
}

void Form1::Plot_KurvaINT() {
    if (!state_.hasil) return;
    // The loaded load cases are marked over the diagram, which is drawn as always.
    const std::vector<LoadCase> marked =
        casesShown(state_.checkedCases, state_.hasilExact ? &*state_.hasilExact : nullptr);
    picture1_->draw([this, &marked](DrawingSurface& s) {
        kolom::Plot_KurvaINT(s, state_.hasilDesign, *state_.hasil);
        if (state_.hasilExact) markExactCurve(s, *state_.hasilExact);
        if (!marked.empty())
            markLoadCases(s, *state_.hasil, marked,
                          state_.hasilExact ? &*state_.hasilExact : nullptr);
    });
}

// Like the diagram, the tooltip shows the load point of the last computation.
void Form1::showUtilisation() {
    const double u = utilisation(*state_.hasil, state_.d.Pu, state_.d.Mu);
    const QString tip = QString::fromStdString(
        kolom::tr("Titik beban Pu = %1 kN, Mu = %2 kN-m: utilisasi %3",
                  {boxText(state_.d.Pu), boxText(state_.d.Mu), utilisationText(u)}));
    boxes_[static_cast<std::size_t>(Field::Pu)]->setToolTip(tip);
    boxes_[static_cast<std::size_t>(Field::Mu)]->setToolTip(tip);
    picture1_->setToolTip(tip);
}

void Form1::ChangeInterface() { command1_->setText(QLatin1String(kStaleCaption)); }

void Form1::boxChanged(Field f) {
    const double value = boxRule(boxes_[static_cast<std::size_t>(f)]->text().toStdString());
    fieldRef(state_.d, f) = value;
    if (editMarksStale(f, value)) ChangeInterface();
}

// The checks may each ask for a corrected value; an answer goes into its box,
// whose handler stores it, and the next check sees it.
void Form1::Command1_Click() {
    using Check = std::optional<CheckPrompt> (*)(const DataKolom&);
    for (const Check check : {&checkCover, &checkColumnSize, &checkBarCount}) {
        if (const auto c = check(state_.d)) {
            setBoxText(c->field, prompter_.inputBox(c->prompt, c->title, c->offered));
        }
    }
    setBoxText(Field::nbar, boxText(state_.d.nbar));
    Hitung();
}

void Form1::setBoxText(Field f, const std::string& text) {
    QLineEdit* box = boxes_[static_cast<std::size_t>(f)];
    {
        const QSignalBlocker block(box);
        box->setText(QString::fromStdString(text));
    }
    boxChanged(f);
}

void Form1::tell(const std::string& message) { prompter_.messageBox(message, kMessageTitle); }

}  // namespace kolom
