#include "ui/form1.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "analysis/direction_check.h"
#include "analysis/utilisation.h"
#include "export/qt_export.h"
#include "graphics/drawings.h"
#include "io/atomic_files.h"
#include "model/design_rules.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/printable_text.h"
#include "report/report.h"
#include "report/utilisation_text.h"
#include "run/pipeline.h"
#include "translation/translate.h"
#include "ui/check_list.h"
#include "ui/diagram_files.h"
#include "ui/drawing_view.h"
#include "ui/flex_grid.h"
#include "ui/form1_locale.h"
#include "ui/results_grid.h"
#include "ui/startup_data.h"
#include "ui/window_numbers.h"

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
    biaxial_->setSource([this] { return biaxialSelection(); });
    const StartupData start = readStartupData(kFolder);
    state_.keepDataFile = start.keepDataFile;
    if (start.note) qInfo("kolom-gui: %s", start.note->c_str());
    if (start.message) tell(*start.message);
    loadProjectSettings();
    bacaData(start.content);
    fillBoxes(start.content);
    if (start.compute) Hitung();
}

void Form1::fillBoxes(const DataFileContent& content) {
    for (std::size_t k = 0; k < kBoxOrder.size(); ++k) {
        const Field f = kBoxOrder[k];
        std::string text = boxTextOf(content.fields[k]);
        // The box shows the field as it now stands where its text would read
        // otherwise: the square section's bar-count question may have
        // replaced the count already, and a text item of the file means what
        // the file's rule reads in it, not what a decimal comma would.
        if (readBox(text).value != fieldValue(state_.d, f)) text = boxText(fieldValue(state_.d, f));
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

    // The curves of the settings on screen; a further curve that cannot be
    // computed is left out and said below, the standard one refuses the run.
    RunRequest request;
    request.design = state_.d;
    request.settings = state_.project;
    request.exact = state_.exactCurve;
    request.dataFileName = dataFileName_;
    request.furtherCurvesOptional = true;
    // The loaded cases are checked by the run on the curves it computes.
    if (!state_.loadCases.empty()) request.loadCases = state_.loadCases;
    if (!state_.biaxialCases.empty()) request.biaxialCases = state_.biaxialCases;
    RunResult run = computeRun(std::move(request), qtExporter());
    if (run.refusal) {
        // Only results that are on screen may be called those of the last
        // computation; at start-up there are none.
        tell(kolom::tr("Rancangan ini tidak dapat dihitung: %1.", {run.refusal->reason}) + "\n\n" +
             (state_.hasil ? kolom::tr("Hasil yang tampil adalah hasil perhitungan terakhir.")
                           : kolom::tr("Belum ada hasil yang tampil.")));
        ChangeInterface();
        return;
    }

    // The copy of the unused file goes first, before default.txt replaces it.
    RunFiles files = std::move(run.files);
    if (kept) files.add(RunFileKind::Backup, *kept);
    // Changed settings go with the design they were computed for, right behind it.
    std::optional<ProjectFileWrite> project;
    if (state_.projectChanged) {
        project = projectFileWrite(kFolder, state_.project);
        if (project->error) {
            tell(*project->error);
            ChangeInterface();
            return;
        }
        if (project->backup) files.add(RunFileKind::Backup, *project->backup);
        files.add(RunFileKind::Design, project->file);
    }
    const std::optional<std::string> failure = writeRunFiles(kFolder, files, writeFault_);
    if (!failure) {
        state_.keepDataFile = false;
        state_.projectChanged = false;
    }

    state_.hasilDesign = state_.d;
    showRunCurves(run);
    std::vector<CurveBasis> checkedOn;
    for (const RunCurve& c : run.curves) checkedOn.push_back(c.basis);
    showCheckedCases({std::move(run.checked), std::move(run.biaxial), run.allCasesOk,
                      std::move(run.casesUnchecked)},
                     std::move(checkedOn));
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
    for (const std::string& warning : designWarnings(state_.d, state_.profile()))
        tell(kolom::tr("Peringatan: %1.", {warning}));
    if (kept) {
        tell(kolom::tr("Berkas data yang tidak dapat dipakai saat mulai disimpan sebagai %1.",
                       {kept->name}));
    }
    if (project && project->backup) tell(projectBackupMessage(*project));
}

void Form1::Plot_Penampang() {
    askSquareBarCount();
    refreshChecks();
    picture2_->draw(
        [this](DrawingSurface& s) { kolom::Plot_Penampang(s, state_.d, state_.profile()); });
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
    const CasesOnCurves checked(state_.checkedCases);
    const std::vector<LoadCase> marked = casesShown(checked);
    // their verdicts as the check gave them (a bare circle's in its weakest direction)
    const std::vector<CheckedCase> verdicts = casesMarked(checked);
    picture1_->draw([this, &marked, &verdicts](DrawingSurface& s) {
        const HasilKurva* exact = state_.hasilExact();
        const CurveList codes = state_.codeCurves();
        if (!codes.empty() && !marked.empty()) {
            // Each case judged on every curve shown, the codes' among them.
            plotLoadCases(s, curvesShown(*state_.hasil, &state_.furtherCurves), marked, &verdicts);
            return;
        }
        kolom::Plot_KurvaINT(s, state_.hasilDesign, *state_.hasil);
        if (exact) markExactCurve(s, *exact);
        for (const RunCurve& c : codes) dashedOutline(s, designOutlineOf(c));
        if (!marked.empty()) markLoadCases(s, *state_.hasil, marked, exact, &verdicts);
    });
}

// Like the diagram, the tooltip shows the load point of the last computation.
std::string Form1::loadPointTip() const {
    if (!state_.hasil) return {};
    const DataKolom& d = state_.hasilDesign;
    // as the run checks it: a circle without a profile in its weakest direction
    const CurveList curves = shownCurves();
    std::vector<DirectedUtilisation> u;
    try {
        u = loadOnSection(d, profileFor(d), curves, d.Pu, d.Mu, state_.project.basis);
    } catch (const Refused&) {
        u.assign(curves.size(), {std::nan(""), std::nullopt});
    }
    std::string tip = kolom::tr("Titik beban Pu = %1 kN, Mu = %2 kN-m: utilisasi %3",
                                {windowValue(d.Pu), windowValue(d.Mu),
                                 windowUtilisation(u.front().utilisation)}) +
                      weakestDirectionText(u.front().turn);
    // On every further curve too, in the words of the command line's summary.
    for (std::size_t k = 1; k < curves.size(); ++k) {
        tip += "\n" +
               kolom::tr("Titik beban terhadap %1: utilisasi %2",
                         {basisInfo(curves[k].basis).texts().inSentence,
                          windowUtilisation(u[k].utilisation)}) +
               weakestDirectionText(u[k].turn);
    }
    return tip;
}

void Form1::showUtilisation() {
    picture1_->setToolTip(QString::fromStdString(loadPointTip()));
    for (const Field f : {Field::Pu, Field::Mu})
        markBox(f, readBox(boxes_[static_cast<std::size_t>(f)]->text().toStdString()));
}

void Form1::markBox(Field f, const BoxReading& reading) {
    QLineEdit* box = boxes_[static_cast<std::size_t>(f)];
    std::string tip;
    if (reading.otherReading) {
        tip = kolom::tr("dibaca sebagai %1 (bukan %2)",
                        {windowValue(reading.value), windowValue(*reading.otherReading)});
    } else if (!reading.whole) {
        tip = kolom::tr("dibaca sebagai %1", {windowValue(reading.value)});
    }
    if (f == Field::Pu || f == Field::Mu) {
        const std::string load = loadPointTip();
        if (!load.empty()) tip += (tip.empty() ? "" : "\n") + load;
    }
    box->setToolTip(QString::fromStdString(tip));
    box->setProperty("readWhole", reading.whole);
    const QString frame =
        reading.whole ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d01818; }");
    if (box->styleSheet() != frame) box->setStyleSheet(frame);
}

void Form1::ChangeInterface() { command1_->setText(QLatin1String(kStaleCaption)); }

// With the code's curve asked for, a spiral round a square is listed at once,
// as the other checks are; the computation then leaves that curve out.
void Form1::refreshChecks() {
    std::vector<std::string> more;
    for (const CurveBasis code : state_.project.codes) {
        if (const auto why = basisInfo(code).refusal(state_.d, state_.project.basis))
            more.push_back(
                kolom::tr("%1 tidak dapat dihitung: %2",
                          {basisInfo(code).texts().reportName, kolom::translated(*why)}));
    }
    checkList_->showChecks(state_.d, state_.project.detailing, more, !state_.project.codes.empty());
}

void Form1::boxChanged(Field f) {
    const BoxReading reading = readBox(boxes_[static_cast<std::size_t>(f)]->text().toStdString());
    fieldRef(state_.d, f) = reading.value;
    markBox(f, reading);
    refreshChecks();
    if (editMarksStale(f, reading.value)) ChangeInterface();
}

namespace {

// A box as its label on the form names it.
std::string boxLabel(Field f) {
    switch (f) {
        case Field::nbar:
            return "Jumlah Tul.";
        case Field::dbar:
            return "Dia. Tul.";
        case Field::n_tambahan:
            return "Titik tambahan";
        case Field::phi_kolom:
            return "Faktor Reduksi (kolom)";
        case Field::phi_balok:
            return "Faktor Reduksi (balok)";
        default:
            return std::string(fieldName(f));
    }
}

}  // namespace

// The question before a computation with boxes whose text was not read
// whole, or could be read two ways: each such box, its text and the value
// the computation would take; nothing when every box was read whole.
std::optional<std::string> Form1::markedBoxesQuestion() const {
    std::vector<std::string> said;
    for (const Field f : kBoxOrder) {
        const std::string text = boxes_[static_cast<std::size_t>(f)]->text().toStdString();
        const BoxReading r = readBox(text);
        if (r.whole) continue;
        const std::string shown = printableText(text);
        said.push_back(r.otherReading ? kolom::tr("Kotak %1: \"%2\" dibaca sebagai %3 (bukan %4).",
                                                  {boxLabel(f), shown, windowValue(r.value),
                                                   windowValue(*r.otherReading)})
                                      : kolom::tr("Kotak %1: \"%2\" dibaca sebagai %3.",
                                                  {boxLabel(f), shown, windowValue(r.value)}));
    }
    if (said.empty()) return std::nullopt;
    if (said.size() == 1) return said.front() + " " + kolom::tr("Hitung dengan nilai itu?");
    std::string text;
    for (const std::string& line : said) text += line + "\n";
    return text + kolom::tr("Hitung dengan nilai-nilai itu?");
}

// A box not read whole is asked about first: cancelled, the boxes stay as
// typed and nothing is computed. Then the checks may each ask for a
// corrected value; an answer goes into its box, whose handler stores it, and
// the next check sees it.
void Form1::Command1_Click() {
    if (const auto question = markedBoxesQuestion();
        question && !prompter_.question(*question, kMessageTitle))
        return;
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
