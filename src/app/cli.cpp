#include "app/cli.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>
#include <variant>

#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "app/basis_cli.h"
#include "app/cli_options.h"
#include "app/design_cli.h"
#include "app/summary.h"
#include "export/picture_export.h"
#include "export/report_export.h"
#include "export/version.h"
#include "graphics/annotated_diagram.h"
#include "io/atomic_files.h"
#include "model/design_rules.h"
#include "model/dialog_texts.h"
#include "model/input_checks.h"
#include "model/load_cases.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "model/translate.h"
#include "report/curve_csv.h"
#include "report/report.h"
#include "report/utilisation_text.h"
#include "run/detailing_warnings.h"
#include "run/run.h"

namespace kolom {

namespace {

void appendFiles(std::vector<OutputFile>& files, std::vector<OutputFile> more) {
    for (OutputFile& f : more) files.push_back(std::move(f));
}

// The design of default.txt in the folder, or the built-in example when the
// file does not exist; otherwise the exit status.
std::variant<DataKolom, int> readDesign(const std::filesystem::path& folder, std::ostream& err) {
    const StartupDesign start = readStartupDesign(folder);
    const std::string dataPath = (folder / kDataFileName).string();
    switch (start.source) {
        case StartupSource::File:
            break;
        case StartupSource::Missing:
            err << "kolom: " << tr("%1 tidak ada; dimulai dari contoh rancangan bawaan", {dataPath})
                << "\n";
            break;
        case StartupSource::Unreadable:
            err << "kolom: " << start.problem << "; " << tr("tidak ada yang dihitung atau ditulis")
                << "\n";
            return kExitFileError;
        case StartupSource::Refused:
            // (a file refused for its size names itself in the problem)
            err << "kolom: "
                << tr("%1 tidak dapat dibaca: %2; berkas dibiarkan apa adanya dan tidak ada "
                      "laporan yang ditulis",
                      {dataPath, start.problem})
                << "\n";
            return kExitRefused;
    }
    return recordFromContent(start.content);
}

// The load cases of --loads, read whole or refused whole; otherwise the exit
// status.
std::variant<std::vector<LoadCase>, int> readLoadCases(const std::filesystem::path& path,
                                                       std::ostream& err) {
    const std::string where = "kolom: --loads: " + path.string();
    std::optional<std::string> text;
    try {
        text = readFileIfExists(path);
    } catch (const std::exception& e) {
        err << "kolom: --loads: " << e.what() << "; " << tr("tidak ada yang dihitung atau ditulis")
            << "\n";
        return kExitFileError;
    }
    if (!text) {
        err << where << ": " << tr("berkas tidak ada; tidak ada yang dihitung atau ditulis")
            << "\n";
        return kExitFileError;
    }
    LoadCaseFile file = parseLoadCases(*text);
    text.reset();
    if (!file.problems.empty()) {
        for (const LoadRowProblem& problem : file.problems)
            err << where << ", " << describe(problem) << "\n";
        err << where << ": "
            << (file.problems.size() == 1
                    ? tr("satu baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada yang "
                         "dihitung atau ditulis")
                    : tr("%1 baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada yang "
                         "dihitung atau ditulis",
                         {std::to_string(file.problems.size())}))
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

// The cases with the worse of their two utilisations, so that the cases a
// picture marks include the governing one of the exact curve too.
std::vector<CheckedCase> worseOfBoth(const std::vector<CheckedCase>& checked,
                                     const HasilKurva& exact) {
    std::vector<CheckedCase> worse;
    worse.reserve(checked.size());
    for (const CheckedCase& c : checked) {
        const double e = utilisation(exact, c.load.Pu, c.load.Mu);
        worse.push_back({{}, std::fmax(c.utilisation, e)});
    }
    return worse;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options opt;
    if (const auto status = parseOptions(args, opt, out, err)) return *status;

    const std::filesystem::path folder(opt.folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "kolom: "
            << (std::filesystem::exists(folder, ec)
                    ? tr("tidak dapat bekerja di %1: bukan direktori", {folder.string()})
                    : tr("tidak dapat bekerja di %1: direktori tidak ada", {folder.string()}))
            << "\n";
        return kExitFileError;
    }
    auto prepared = prepareBasis(folder, opt, err);
    if (const auto* status = std::get_if<int>(&prepared)) return *status;
    BasisRun basis = std::get<BasisRun>(std::move(prepared));
    std::optional<std::vector<LoadCase>> loadCases;
    if (!opt.loads.empty()) {
        // A relative path is taken from the folder, as git -C and make -C do.
        auto read = readLoadCases(folder / opt.loads, err);
        if (const auto* status = std::get_if<int>(&read)) return *status;
        loadCases = std::get<std::vector<LoadCase>>(std::move(read));
    }
    const auto design = readDesign(folder, err);
    if (const auto* status = std::get_if<int>(&design)) return *status;
    DataKolom d = std::get<DataKolom>(design);

    if (opt.design) {
        DesignRequest request{opt.loads, opt.bars,     opt.profiles, opt.top, opt.exact, opt.apply,
                              opt.quiet, std::nullopt, opt.csv,      folder,  opt.sizes};
        if (basis.code) request.detailing = basis.detailing;
        if (const auto status = runDesignMode(request, *loadCases, d, out, err)) return *status;
    }

    const ProfileValues profile = profileFor(d);
    const std::vector<std::string> warnings = detailingWarnings(d, profile, basis.detailing);
    for (const std::string& w : warnings) err << "kolom: " << tr("peringatan") << ": " << w << "\n";

    HasilKurva result;
    std::optional<HasilKurva> exact;
    try {
        result = Hitung(d, profile);
    } catch (const Refused& e) {
        err << "kolom: " << tr("ditolak: %1; tidak ada yang ditulis", {e.what()}) << "\n";
        return kExitRefused;
    }
    if (opt.exact) {
        try {
            exact = Hitung(d, profile, true);
        } catch (const Refused& e) {
            err << "kolom: "
                << tr("ditolak: kurva penampang eksak: %1; tidak ada yang ditulis", {e.what()})
                << "\n";
            return kExitRefused;
        }
    }
    if (const auto status = computeBasisCurve(basis, d, profile, err)) return *status;

    std::vector<OutputFile> files = runFiles(d, profile, result, {opt.csv});
    if (opt.csv && exact) files.push_back({kExactCurveCsvFileName, curveCsv(*exact)});
    appendBasisFiles(files, basis, opt);
    std::vector<CheckedCase> checked;
    std::vector<LoadCase> shown;  // the cases the pictures and the PDF show
    if (loadCases) {
        checked = checkLoadCases(result, std::move(*loadCases));
        if (opt.svg || opt.png || opt.pdf) {
            for (const std::size_t k :
                 casesToMark(exact ? worseOfBoth(checked, *exact) : checked, kMarkedCaseLimit))
                shown.push_back(checked[k].load);
            if (shown.size() < checked.size()) {
                err << "kolom: "
                    << tr("gambar dan laporan PDF hanya menandai %1 dari %2 kasus beban, yang "
                          "pemanfaatannya tertinggi",
                          {std::to_string(shown.size()), std::to_string(checked.size())})
                    << "\n";
            }
        }
    }
    try {
        // The pictures go into the same write as the report.
        const std::vector<LoadCase>* cases = loadCases ? &shown : nullptr;
        const HasilKurva* exactCurve = exact ? &*exact : nullptr;
        if (opt.svg) appendFiles(files, svgPictures(d, profile, result, opt.scale, cases));
        if (opt.png) appendFiles(files, pngPictures(d, profile, result, opt.scale, cases));
        if (opt.annotated || opt.pdf) {
            const std::vector<CheckedCase> marked = casesToCheck(result, d, cases);
            if (opt.annotated && opt.svg)
                files.push_back(annotatedSvg(d, result, marked, opt.scale, exactCurve));
            if (opt.annotated && opt.png)
                files.push_back(annotatedPng(d, result, marked, opt.scale, exactCurve));
            if (opt.pdf) {
                ReportContent content{d,
                                      profile,
                                      result,
                                      marked,
                                      cases == nullptr || cases->empty(),
                                      warnings,
                                      opt.title ? *opt.title : folderTitle(folder),
                                      reportDate(opt.date, std::getenv("SOURCE_DATE_EPOCH")),
                                      sourceDateSeconds(std::getenv("SOURCE_DATE_EPOCH")),
                                      std::string("kolom ") + kVersion,
                                      exact};
                files.push_back(pdfReport(content));
            }
        }
    } catch (const std::exception& e) {
        err << "kolom: " << tr("%1; tidak ada yang ditulis", {e.what()}) << "\n";
        return kExitFileError;
    }
    if (const auto failure = writeRunFiles(folder, files)) {
        err << "kolom: " << *failure << "\n";
        return kExitFileError;
    }

    const double stored = utilisation(result, d.Pu, d.Mu);
    std::vector<CaseAgainstCurves> checkedBoth;
    if (exact) checkedBoth = checkAgainstCurves(checked, *exact);
    if (!opt.quiet) {
        out << summaryText(d, result);
        if (exact) printExactSummary(out, *exact);
        out << "\n"
            << tr("Titik beban Pu = %1 kN, Mu = %2 kN-m: utilisasi %3",
                  {boxText(d.Pu), boxText(d.Mu), utilisationText(stored)})
            << "\n";
        if (exact) {
            out << tr("Titik beban terhadap kurva penampang eksak: utilisasi %1",
                      {utilisationText(utilisation(*exact, d.Pu, d.Mu))})
                << "\n";
        }
        if (loadCases && exact) {
            printCasesAgainstCurves(out, checkedBoth);
        } else if (loadCases) {
            writeLoadCases(out, checked);
        }
        printBasisSummary(out, basis, d, checked);
        out << "\n";
        for (const OutputFile& f : inReplacementOrder(files))
            out << tr("Ditulis: %1", {(folder / f.name).string()}) << "\n";
    }
    for (const CheckedCase& c : checked) {
        if (!c.ok()) return kExitOverloaded;
    }
    for (const CaseAgainstCurves& c : checkedBoth) {
        if (!c.ok()) return kExitOverloaded;
    }
    if (basisOverloaded(basis, checked)) return kExitOverloaded;
    return kExitDone;
}

}  // namespace kolom
