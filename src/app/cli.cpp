#include "app/cli.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>
#include <variant>

#include "analysis/basis_sni2847.h"
#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "app/basis_cli.h"
#include "app/cli_options.h"
#include "app/design_cli.h"
#include "app/export_module.h"
#include "app/summary.h"
#include "export/picture_export.h"
#include "export/report_export.h"
#include "export/version.h"
#include "graphics/annotated_diagram.h"
#include "io/atomic_files.h"
#include "io/load_file.h"
#include "model/design_rules.h"
#include "model/dialog_texts.h"
#include "model/input_checks.h"
#include "model/load_cases.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "model/translate.h"
#include "report/curve_csv.h"
#include "report/load_check_csv.h"
#include "report/report.h"
#include "report/report_identification.h"
#include "report/utilisation_text.h"
#include "run/detailing_warnings.h"
#include "run/run.h"

namespace kolom {

namespace {

// The design of default.txt in the folder, or the built-in example when the
// file does not exist; otherwise the exit status.
std::variant<DataKolom, int> readDesign(const std::filesystem::path& folder, std::ostream& err) {
    const StartupDesign start = readStartupDesign(folder);
    const std::string dataPath = printableText((folder / kDataFileName).string());
    switch (start.source) {
        case StartupSource::File:
            break;
        case StartupSource::Missing:
            err << "kolom: " << tr("%1 tidak ada; dimulai dari contoh rancangan bawaan", {dataPath})
                << "\n";
            break;
        case StartupSource::Unreadable:
            err << "kolom: " << printableText(start.problem) << "; "
                << tr("tidak ada yang dihitung atau ditulis") << "\n";
            return kExitFileError;
        case StartupSource::Refused:
            // (a file refused for its size names itself in the problem)
            err << "kolom: "
                << tr("%1 tidak dapat dibaca: %2; berkas dibiarkan apa adanya dan tidak ada "
                      "laporan yang ditulis",
                      {dataPath, printableText(start.problem)})
                << "\n";
            return kExitRefused;
    }
    return recordFromContent(start.content);
}

// The load cases of --loads, read whole or refused whole; otherwise the exit
// status.
std::variant<std::vector<LoadCase>, int> readLoadCases(const std::filesystem::path& path,
                                                       std::ostream& err) {
    const std::string where = "kolom: --loads: " + printableText(path.string());
    std::optional<LoadCaseFile> read;
    try {
        read = readLoadFile(path);
    } catch (const std::exception& e) {
        err << "kolom: --loads: " << printableText(e.what()) << "; "
            << tr("tidak ada yang dihitung atau ditulis") << "\n";
        return kExitFileError;
    }
    if (!read) {
        err << where << ": " << tr("berkas tidak ada; tidak ada yang dihitung atau ditulis")
            << "\n";
        return kExitFileError;
    }
    LoadCaseFile& file = *read;
    for (const LoadRowProblem& problem : file.problems)
        err << where << ", " << describe(problem) << "\n";
    if (file.badRows > file.problems.size()) {
        err << where << ": "
            << tr("... dan %1 baris lagi.", {std::to_string(file.badRows - file.problems.size())})
            << "\n";
    }
    if (!file.refusal.empty()) {
        err << where << ": " << file.refusal << "; "
            << tr("berkas ditolak seluruhnya, tidak ada yang dihitung atau ditulis") << "\n";
        return kExitRefused;
    }
    if (file.badRows > 0) {
        err << where << ": "
            << (file.badRows == 1
                    ? tr("satu baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada yang "
                         "dihitung atau ditulis")
                    : tr("%1 baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada yang "
                         "dihitung atau ditulis",
                         {std::to_string(file.badRows)}))
            << "\n";
        return kExitRefused;
    }
    if (file.cases.empty()) {
        err << where << ": "
            << tr("tidak ada kasus beban (berkas kosong atau hanya baris judul); tidak ada yang "
                  "dihitung atau ditulis")
            << "\n";
        return kExitRefused;
    }
    return std::move(file.cases);
}

// A picture shows at most this many load cases, or their numbers overlap.
constexpr std::size_t kMarkedCaseLimit = 100;

// Why a curve of the run cannot be computed, as the user is told it.
std::string curveRefusalText(CurveBasis b, const std::string& why) {
    if (b == CurveBasis::System) return tr("ditolak: %1; tidak ada yang ditulis", {why});
    return tr("ditolak: %1: %2; tidak ada yang ditulis", {curveTexts(b).inSentence, why});
}

// A run on a design code reports its detailing rules as a table: each rule
// with its value, limit, clause and verdict. A broken rule is then a row of
// the table and no longer one of the listed warnings as well.
void reportDetailing(ReportContent& content, const DetailingSettings& settings) {
    for (const DetailingCheck& check : detailingChecks(content.design, content.profile, settings)) {
        DetailingCheckText t = detailingCheckText(check);
        content.detailing.push_back({std::move(t.rule), std::move(t.value), std::move(t.limit),
                                     std::string(check.clause), check.ok});
        if (check.ok) continue;
        const std::string said = detailingRuleWarning(check);
        std::erase(content.warnings, said);
    }
}

// A path the system cannot take, said as such.
bool pathTooLong(const std::filesystem::path& path) {
    std::error_code ec;
    (void)std::filesystem::status(path, ec);
    return ec == std::errc::filename_too_long;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options opt;
    if (const auto status = parseOptions(args, opt, out, err)) return *status;

    const std::filesystem::path folder(opt.folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        const std::string shown = printableText(folder.string());
        err << "kolom: "
            << (ec == std::errc::filename_too_long
                    ? tr("tidak dapat bekerja di %1: path terlalu panjang untuk sistem", {shown})
                : std::filesystem::exists(folder, ec)
                    ? tr("tidak dapat bekerja di %1: bukan direktori", {shown})
                    : tr("tidak dapat bekerja di %1: direktori tidak ada", {shown}))
            << "\n";
        return kExitFileError;
    }
    auto prepared = prepareBasis(folder, opt, err);
    if (const auto* status = std::get_if<int>(&prepared)) return *status;
    BasisRun basis = std::get<BasisRun>(std::move(prepared));
    std::optional<std::vector<LoadCase>> loadCases;
    if (!opt.loads.empty()) {
        // A relative path is taken from the folder, as git -C and make -C do.
        const std::filesystem::path loadsPath = folder / opt.loads;
        if (pathTooLong(loadsPath)) {
            err << "kolom: --loads: "
                << tr("%1: path terlalu panjang untuk sistem; tidak ada yang dihitung atau ditulis",
                      {printableText(loadsPath.string())})
                << "\n";
            return kExitFileError;
        }
        auto read = readLoadCases(loadsPath, err);
        if (const auto* status = std::get_if<int>(&read)) return *status;
        loadCases = std::get<std::vector<LoadCase>>(std::move(read));
    }
    const auto design = readDesign(folder, err);
    if (const auto* status = std::get_if<int>(&design)) return *status;
    DataKolom d = std::get<DataKolom>(design);

    // The curves of the run. A design search always includes the exact
    // section, and the run that applies its design checks what it searched.
    std::vector<CurveBasis> asked;
    if (opt.exact || opt.design) asked.push_back(CurveBasis::Exact);
    if (basis.code) asked.push_back(*basis.code);
    const std::vector<CurveBasis> bases = orderedBases(asked);
    // A spiral around a square refuses every candidate alike: said once, before a search.
    if (basis.code == CurveBasis::Sni2847) {
        if (const auto why = transverseRefusal(d, basis.settings)) {
            err << "kolom: " << curveRefusalText(CurveBasis::Sni2847, translated(*why)) << "\n";
            return kExitRefused;
        }
    }

    if (opt.design) {
        DesignRequest request{opt.loads,       opt.bars,  opt.profiles, opt.top,
                              bases,           opt.apply, opt.quiet,    basis.settings,
                              basis.detailing, opt.csv,   folder,       opt.sizes};
        if (const auto status = runDesignMode(request, *loadCases, d, out, err)) return *status;
    }

    const ProfileValues profile = profileFor(d);
    const std::vector<std::string> warnings = detailingWarnings(d, profile, basis.detailing);
    for (const std::string& w : warnings) err << "kolom: " << tr("peringatan") << ": " << w << "\n";

    CurveList curves;
    for (const CurveBasis b : bases) {
        try {
            curves.push_back(computeCurve(d, profile, b, basis.settings));
        } catch (const Refused& e) {
            err << "kolom: " << curveRefusalText(b, translated(e.refusal())) << "\n";
            return kExitRefused;
        }
    }
    // the system's curve, always first
    const HasilKurva& result = std::get<HasilKurva>(curves.front().curve);
    const HasilKurva* exactCurve = findCurve(curves, CurveBasis::Exact);

    // The curves after the system's, each drawn dashed and judged beside it.
    const CurveList further(curves.begin() + 1, curves.end());

    RunFiles files = runFiles(d, result, {opt.csv});
    if (opt.csv && exactCurve)
        files.add(RunFileKind::Csv, {kExactCurveCsvFileName, curveCsv(*exactCurve)});
    appendBasisFiles(files, curves, opt);
    CasesOnCurves checked;
    std::vector<LoadCase> shown;  // the cases the pictures and the PDF show
    bool allCasesOk = true;
    if (loadCases) {
        checked = checkOnCurves(curves, std::move(*loadCases));
        loadCases->clear();
        allCasesOk = std::all_of(checked.begin(), checked.end(),
                                 [](const CaseOnCurves& c) { return c.ok(); });
        if (opt.csv)
            files.add(RunFileKind::Csv,
                      {kLoadCheckCsvFileName, loadCheckCsv(bases, checked, utilisationWords())});
        if (opt.svg || opt.png || opt.pdf) {
            for (const std::size_t k : casesToMark(worstOfCurves(checked), kMarkedCaseLimit))
                shown.push_back(checked[k].load);
            if (shown.size() < checked.size()) {
                err << "kolom: "
                    << tr("gambar dan laporan PDF hanya menandai %1 dari %2 kasus beban, yang "
                          "utilisasinya tertinggi",
                          {std::to_string(shown.size()), std::to_string(checked.size())})
                    << "\n";
            }
        }
    }
    // The design a search recommends carries its cases on the same curves;
    // should the run see it otherwise, nothing is written in its name.
    if (opt.design && !allCasesOk) {
        err << "kolom: "
            << tr("--apply: kandidat terbaik tidak lolos pemeriksaan kasus beban pada kurva yang "
                  "sama; tidak ada yang ditulis")
            << "\n";
        return kExitOverloaded;
    }
    try {
        // The pictures go into the same write as the report.
        const std::vector<LoadCase>* cases = loadCases ? &shown : nullptr;
        if (opt.svg)
            files.addAll(RunFileKind::Picture,
                         svgPictures(d, profile, result, opt.scale, cases, further));
        if (opt.png)
            files.addAll(RunFileKind::Picture,
                         exportModule().pngPictures(d, profile, result, opt.scale, cases, further));
        if (opt.annotated || opt.pdf) {
            const std::vector<CheckedCase> marked = casesToCheck(result, d, cases);
            if (opt.annotated && opt.svg)
                files.add(RunFileKind::Picture,
                          annotatedSvg(d, result, marked, opt.scale, further, checked.size()));
            if (opt.annotated && opt.png)
                files.add(RunFileKind::Picture,
                          exportModule().annotatedPng(d, result, marked, opt.scale, further,
                                                      checked.size()));
            if (opt.pdf) {
                // The report lists every case under its own number, with its
                // utilisation on the system's curve (the first of the list).
                std::vector<CheckedCase> listed;
                if (loadCases) {
                    listed.reserve(checked.size());
                    for (std::size_t k = 0; k < checked.size(); ++k)
                        listed.push_back({checked.load(k), checked.utilisations(k).front()});
                } else {
                    listed = marked;
                }
                // The cover block: the project file's [proyek], each field the
                // command line gives over it.
                ReportIdentification id = identificationFrom(basis.proyek);
                if (opt.title) id.nama = opt.title;
                if (opt.revision) id.revisi = opt.revision;
                const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
                ReportContent content{d,
                                      profile,
                                      result,
                                      std::move(listed),
                                      marked,
                                      cases == nullptr || cases->empty(),
                                      warnings,
                                      id.nama ? *id.nama : folderTitle(folder),
                                      reportDate(opt.date ? opt.date : id.tanggal, epoch),
                                      sourceDateSeconds(epoch),
                                      std::string("kolom ") + kVersion,
                                      further};
                id.tanggal = content.date;
                content.identification = std::move(id);
                if (basis.code) reportDetailing(content, basis.detailing);
                files.add(RunFileKind::Pdf, exportModule().pdfReport(content));
            }
        }
    } catch (const std::exception& e) {
        err << "kolom: " << tr("%1; tidak ada yang ditulis", {printableText(e.what())}) << "\n";
        return kExitFileError;
    }
    if (const auto failure = writeRunFiles(folder, files)) {
        err << "kolom: " << printableText(*failure) << "\n";
        return kExitFileError;
    }

    if (!opt.quiet) {
        out << summaryText(d, result);
        if (exactCurve) printExactSummary(out, *exactCurve);
        printBasisSummary(out, basis, curves);
        const std::vector<double> stored = utilisations(curves, d.Pu, d.Mu);
        out << "\n"
            << tr("Titik beban Pu = %1 kN, Mu = %2 kN-m: utilisasi %3",
                  {boxText(d.Pu), boxText(d.Mu), utilisationText(stored.front())})
            << "\n";
        for (std::size_t k = 1; k < curves.size(); ++k) {
            out << tr("Titik beban terhadap %1: utilisasi %2",
                      {curveTexts(curves[k].basis).inSentence, utilisationText(stored[k])})
                << "\n";
        }
        if (loadCases && curves.size() > 1) {
            printCasesOnCurves(out, bases, checked);
        } else if (loadCases) {
            writeLoadCases(out, checked);
        }
        out << "\n";
        for (const OutputFile& f : files.inOrder())
            out << tr("Ditulis: %1", {printableText((folder / f.name).string())}) << "\n";
    }
    return allCasesOk ? kExitDone : kExitOverloaded;
}

}  // namespace kolom
