// The commands on the results: load cases from a CSV file, marked on the
// diagram and listed with their utilisation beside the form; the diagram as a
// picture and the calculation report, for the results on screen; the design
// search and the exact-section curve. The menu bar and the diagram's context
// menu reach them through one action each (form1_menus.cpp).

#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

#include "export/report_export.h"
#include "export/report_formats.h"
#include "model/number_text.h"
#include "translation/translate.h"
#include "ui/design_dialog.h"
#include "ui/diagram_files.h"
#include "ui/drawing_view.h"
#include "ui/form1.h"
#include "ui/load_case_window.h"
#include "ui/settings_dialogs.h"

namespace kolom {

bool Form1::haveResults() {
    if (state_.hasil) return true;
    tell(kolom::tr("Belum ada hasil yang tampil."));
    return false;
}

CurveList Form1::shownCurves() const {
    if (!state_.hasil) return {};
    return curvesShown(*state_.hasil, &state_.furtherCurves);
}

// The loaded cases on the curves of the results on screen (the design curve,
// the exact section's and the code's when they are on), checked as a run
// checks them: for cases loaded, or a curve switched, between computations.
void Form1::checkLoadedCases() {
    const CurveList curves = shownCurves();
    CheckedCases checked;
    if (!curves.empty()) {
        const auto some = [](const auto& cases) {
            return cases.empty() ? std::nullopt : std::optional(cases);
        };
        checked = checkCases(state_.hasilDesign, curves, some(state_.loadCases),
                             some(state_.biaxialCases), state_.project.basis);
    }
    std::vector<CurveBasis> bases;
    for (const RunCurve& c : curves) bases.push_back(c.basis);
    showCheckedCases(std::move(checked), std::move(bases));
}

// The table beside the form; biaxial cases each on the curve of its
// direction. Cases that could not be checked are said and listed unjudged.
void Form1::showCheckedCases(CheckedCases checked, std::vector<CurveBasis> bases) {
    state_.checkedBases = std::move(bases);
    state_.checkedCases =
        checked.checked ? std::vector<CaseOnCurves>(*checked.checked) : std::vector<CaseOnCurves>{};
    state_.checkedBiaxial = checked.biaxial ? std::move(*checked.biaxial) : BiaxialCasesOnCurves{};
    if (checked.refused)
        tell(kolom::tr("Kasus beban biaksial tidak dapat diperiksa: %1.", {*checked.refused}));
    // An open Mx-My window follows, drawing the cases as now checked.
    if (biaxial_ != nullptr) biaxial_->refresh();
    const bool biaxial = !state_.biaxialCases.empty();
    if (state_.loadCases.empty() && !biaxial) return;
    if (caseWindow_ == nullptr) {
        caseWindow_ = new LoadCaseWindow(this);  // places itself
        // An open Mx-My window shows the case picked in the table.
        if (biaxial_ != nullptr)
            connect(caseWindow_, &LoadCaseWindow::rowPicked, biaxial_,
                    &BiaxialDiagramCommand::refresh);
    }
    if (biaxial) {
        caseWindow_->showBiaxialCases(state_.checkedBases, state_.checkedBiaxial);
    } else {
        caseWindow_->showCases(state_.checkedBases, state_.checkedCases);
    }
    caseWindow_->show();
}

// The exact section of the design on screen, when it is switched on: the
// displaced concrete not counted twice and the block stopped at the
// section's depth. A design the exact analysis refuses keeps the standard curve's
// results and says why.
void Form1::computeExactCurve() {
    CurveList& curves = state_.furtherCurves;
    curves.erase(std::remove_if(curves.begin(), curves.end(),
                                [](const RunCurve& c) { return c.basis == CurveBasis::Exact; }),
                 curves.end());
    if (!state_.exactCurve || !state_.hasil) return;
    try {
        // the run's producer of the exact basis, as a computation with it on,
        // in its place in the run's order (the exact section's first)
        curves.insert(curves.begin(), computeCurve(state_.hasilDesign, state_.hasilProfile(),
                                                   CurveBasis::Exact, state_.project.basis));
    } catch (const Refused& e) {
        tell(kolom::tr("Kurva penampang eksak tidak dapat dihitung: %1.",
                       {kolom::translated(e.refusal())}));
    }
}

std::optional<BiaxialSelection> Form1::biaxialSelection() const {
    if (state_.biaxialCases.empty() || !state_.hasil) return std::nullopt;
    const BiaxialCasesOnCurves& checked = state_.checkedBiaxial;
    std::size_t selected = checked.governing() < checked.size() ? checked.governing() : 0;
    if (caseWindow_ != nullptr) {
        if (const auto row = caseWindow_->selectedRow(); row && *row < checked.size())
            selected = *row;
    }
    return BiaxialSelection{state_.hasilDesign,
                            state_.hasilProfile(),
                            shownCurves(),
                            state_.project.basis,
                            checked,
                            selected};
}

// The curves of a computation beside the standard one. A design the exact
// analysis or the code refuses keeps the other curves and says why; a spiral
// round a square is said by the list of checks, without a question.
void Form1::showRunCurves(const RunResult& run) {
    state_.hasil = run.standardCurve();
    // the run's list as it is, the standard curve apart
    state_.furtherCurves.assign(run.curves.begin() + 1, run.curves.end());
    for (const RunRefusal& left : run.leftOut) {
        if (left.basis == CurveBasis::Exact) {
            tell(kolom::tr("Kurva penampang eksak tidak dapat dihitung: %1.", {left.reason}));
        } else if (!transverseRefusal(state_.hasilDesign, state_.project.basis)) {
            tell(kolom::tr("%1 tidak dapat dihitung: %2.",
                           {basisInfo(left.basis).texts().reportName, left.reason}));
        }
    }
}

void Form1::showExactCurve(bool on) {
    state_.exactCurve = on;
    computeExactCurve();
    checkLoadedCases();
    Plot_KurvaINT();
}

DiagramContent Form1::diagramContent() const {
    return {&state_.hasilDesign,   &*state_.hasil,         &state_.checkedCases,
            &state_.furtherCurves, &state_.checkedBiaxial, state_.project.basis};
}

void Form1::loadCasesFromCsv() {
    const auto path = files_->openFile(kolom::tr("Muat beban dari CSV"),
                                       kolom::tr("Berkas CSV (*.csv *.txt);;Semua berkas (*)"));
    if (!path) return;
    LoadCaseReading reading = readLoadCaseFile(*path);
    if (reading.refusal) {
        // Refused whole: the cases loaded before, if any, stay.
        tell(*reading.refusal);
        return;
    }
    state_.loadCases = std::move(reading.cases);
    state_.biaxialCases = std::move(reading.biaxial);
    checkLoadedCases();
    Plot_KurvaINT();
}

// The diagram without the cases' marks and the table beside the form closed,
// as before the first load.
void Form1::clearLoadCases() {
    if (state_.loadCases.empty() && state_.biaxialCases.empty()) {
        tell(kolom::tr("Belum ada kasus beban yang dimuat."));
        return;
    }
    state_.loadCases.clear();
    state_.biaxialCases.clear();
    checkLoadedCases();
    if (caseWindow_ != nullptr) caseWindow_->hide();
    Plot_KurvaINT();
}

void Form1::savePicture() {
    if (!haveResults()) return;
    const bool loaded = !state_.checkedCases.empty();
    const bool biaxial = !state_.checkedBiaxial.empty();
    const char* suggested = biaxial  ? "Kolom-biaksial.png"
                            : loaded ? "Kolom-beban.png"
                                     : "Kolom-diagram.png";
    const std::vector<PictureKind> kinds = pictureKinds(biaxial);
    const auto choice =
        files_->saveFile(kolom::tr("Simpan gambar"), suggested, pictureFilters(biaxial));
    if (!choice) return;
    const PictureKind kind = kinds[choice->filter < kinds.size() ? choice->filter : 0];
    const DiagramContent content = diagramContent();
    const std::filesystem::path path = withSuffix(choice->path, kind);
    try {
        if (const auto failure = writeChosenFile(path, diagramPicture(content, kind)))
            tell(*failure + ".");
    } catch (const std::exception& e) {
        tell(kolom::tr("Gambar tidak dapat dibuat: %1.", {e.what()}));
    }
}

void Form1::savePdfReport() {
    if (!haveResults()) return;
    // Every format of the report, the PDF first.
    std::vector<std::string> filters;
    for (const ReportFormat& f : reportFormats()) filters.push_back(f.filter());
    const auto choice = files_->saveFile(kolom::tr("Simpan laporan PDF"), "Kolom.pdf", filters);
    if (!choice) return;
    const std::span<const ReportFormat> formats = reportFormats();
    const ReportFormat& format = formats[choice->filter < formats.size() ? choice->filter : 0];
    std::filesystem::path path = choice->path;
    if (!path.has_extension()) path += std::string(format.extension);
    const DiagramContent content = diagramContent();
    try {
        // The same report as kolom --pdf (--html) with this kolom.toml.
        const OutputFile report = calculationReport(content, state_.project, format);
        if (const auto failure = writeChosenFile(path, report)) tell(*failure + ".");
    } catch (const std::exception& e) {
        tell(kolom::tr("Laporan PDF tidak dapat dibuat: %1.", {e.what()}));
    }
}

// The same search as kolom --design: the shape, size, cover, materials,
// factors, grade and axis as the controls now hold them, every bar diameter,
// count and profile, ranked by their steel.
void Form1::runDesign() {
    const bool biaxial = !state_.biaxialCases.empty();
    if (state_.loadCases.empty() && !biaxial) {
        tell(
            kolom::tr("Muat kasus beban dari CSV lebih dahulu: desain dicari untuk kasus-kasus "
                      "itu."));
        return;
    }
    DesignOptionsDialog choices(state_.project, this);
    if (!confirmed(choices)) return;
    const DesignSearchOptions options = choices.options();
    // A spiral around a square refuses every candidate alike: said once, before the search.
    for (const CurveBasis b : options.curves) {
        if (const auto why = basisInfo(b).refusal(state_.d, options.basis)) {
            tell(kolom::tr("Desain tidak dicari: %1 tidak dapat dihitung: %2.",
                           {basisInfo(b).texts().inSentence, kolom::translated(*why)}));
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Biaxial cases are searched with the biaxial check; the dialogs name the
    // governing case, so each lends them its name and number only (no Mu).
    std::vector<LoadCase> named = state_.loadCases;
    std::vector<BiaxialLoad> loads;
    for (const BiaxialCase& c : state_.biaxialCases) {
        named.push_back({c.name, c.Pu, std::numeric_limits<double>::quiet_NaN(), c.number});
        loads.push_back({c.Pu, c.Mux, c.Muy});
    }
    const DesignSearchResult result = biaxial ? searchDesigns(state_.d, loads, options)
                                              : searchDesigns(state_.d, state_.loadCases, options);
    QApplication::restoreOverrideCursor();
    if (result.valid.empty()) {
        tell(noDesignMessage(result, named));
        return;
    }
    std::optional<std::size_t> k;
    if (chooseDesign_) {
        k = chooseDesign_(result, named);
    } else {
        DesignDialog dialog(result, named, this, orderedBases(options.curves));
        if (dialog.exec() == QDialog::Accepted) k = dialog.chosen();
    }
    if (k && *k < result.valid.size()) applyDesign(result.valid[*k]);
}

// As if the user had typed the bars and chosen the profile, then pressed the
// button.
void Form1::applyDesign(const Candidate& c) {
    setBoxText(Field::nbar, boxText(c.nbar));
    setBoxText(Field::dbar, boxText(c.dbar));
    selectListIndex(combo1_, c.idx_profil, &Form1::Combo1_Click);
    Command1_Click();
}

}  // namespace kolom
