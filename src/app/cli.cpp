#include "app/cli.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <system_error>
#include <utility>
#include <variant>

#include "analysis/curve_list.h"
#include "analysis/direction_check.h"
#include "analysis/kurva.h"
#include "app/basis_cli.h"
#include "app/biaxial_summary.h"
#include "app/cli_options.h"
#include "app/design_cli.h"
#include "app/export_module.h"
#include "app/progress_line.h"
#include "app/summary.h"
#include "input/load_cases.h"
#include "io/atomic_files.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "report/utilisation_text.h"
#include "run/detailing_warnings.h"
#include "run/load_reading.h"
#include "run/pipeline.h"
#include "run/run.h"
#include "translation/translate.h"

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

// The load file of --loads (three- or four-field), read whole or refused
// whole; otherwise the exit status.
std::variant<LoadCaseFile, int> readLoadCases(const std::filesystem::path& path,
                                              std::ostream& err) {
    const std::string where = "kolom: --loads: " + printableText(path.string());
    LoadFileReading read = kolom::readLoadCases(path);
    if (read.status == LoadFileStatus::Unreadable) {
        err << "kolom: --loads: " << printableText(read.error) << "; "
            << tr("tidak ada yang dihitung atau ditulis") << "\n";
        return kExitFileError;
    }
    if (read.status == LoadFileStatus::Missing) {
        err << where << ": " << tr("berkas tidak ada; tidak ada yang dihitung atau ditulis")
            << "\n";
        return kExitFileError;
    }
    LoadCaseFile& file = read.file;
    for (const LoadRowProblem& problem : file.problems)
        err << where << ", " << describe(problem) << "\n";
    if (file.badRows > file.problems.size()) {
        err << where << ": "
            << tr("... dan %1 baris lagi.", {std::to_string(file.badRows - file.problems.size())})
            << "\n";
    }
    switch (read.status) {
        case LoadFileStatus::Refused:
            err << where << ": " << file.refusal << "; "
                << tr("berkas ditolak seluruhnya, tidak ada yang dihitung atau ditulis") << "\n";
            return kExitRefused;
        case LoadFileStatus::BadRows:
            err << where << ": "
                << (file.badRows == 1
                        ? tr("satu baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada "
                             "yang dihitung atau ditulis")
                        : tr("%1 baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada "
                             "yang dihitung atau ditulis",
                             {std::to_string(file.badRows)}))
                << "\n";
            return kExitRefused;
        case LoadFileStatus::Empty:
            err << where << ": "
                << tr("tidak ada kasus beban (berkas kosong atau hanya baris judul); tidak ada "
                      "yang dihitung atau ditulis")
                << "\n";
            return kExitRefused;
        default:
            break;
    }
    return std::move(file);
}

// Why a curve of the run cannot be computed, as the user is told it.
std::string curveRefusalText(CurveBasis b, const std::string& why) {
    if (b == CurveBasis::Standard) return tr("ditolak: %1; tidak ada yang ditulis", {why});
    return tr("ditolak: %1: %2; tidak ada yang ditulis", {curveTexts(b).inSentence, why});
}

// Says why the run wrote nothing; its exit status.
int tellRefusal(const RunRefusal& refusal, std::ostream& err) {
    switch (refusal.stop) {
        case RunStop::CurveRefused:
            err << "kolom: " << curveRefusalText(refusal.basis, refusal.reason) << "\n";
            return kExitRefused;
        case RunStop::SearchMismatch:
            err << "kolom: "
                << tr("--apply: kandidat terbaik tidak lolos pemeriksaan kasus beban pada kurva "
                      "yang sama; tidak ada yang ditulis")
                << "\n";
            return kExitOverloaded;
        case RunStop::ExportFailed:
            break;
    }
    err << "kolom: " << tr("%1; tidak ada yang ditulis", {printableText(refusal.reason)}) << "\n";
    return kExitFileError;
}

// The stored load point on every curve; a direction whose curve cannot be
// found leaves it unchecked (NaN, never OK).
std::vector<DirectedUtilisation> storedLoadPoint(const DataKolom& d, const ProfileValues& p,
                                                 const ProjectSettings& settings,
                                                 const CurveList& curves) {
    try {
        return loadOnSection(d, p, curves, d.Pu, d.Mu, settings.basis);
    } catch (const Refused&) {
        return std::vector<DirectedUtilisation>(
            curves.size(), {std::numeric_limits<double>::quiet_NaN(), std::nullopt});
    }
}

// A circle without a profile: its cases were checked in the weakest
// direction; the governing case's, on the curve that governs it.
void printWeakestGoverning(std::ostream& out, const DataKolom& d, const ProfileValues& p,
                           const ProjectSettings& settings, const CurveList& curves,
                           const CasesOnCurves& checked) {
    out << tr("Lingkaran tanpa profil: setiap kasus diperiksa pada arah terlemah penampang, "
              "dicari di antara semua arah momen")
        << "\n";
    const std::size_t g = checked.governing();
    if (g >= checked.size()) return;
    const std::span<const double> u = checked.utilisations(g);
    const auto j = static_cast<std::size_t>(std::max_element(u.begin(), u.end()) - u.begin());
    const LoadCase& c = checked.load(g);
    try {
        const DirectedUtilisation found =
            SectionCurveCheck(d, p, curves[j], settings.basis).at(c.Pu, c.Mu);
        if (found.turn)
            out << tr("Kasus penentu: %1, utilisasi %2",
                      {printableText(c.name), utilisationText(found.utilisation)})
                << weakestDirectionText(found.turn) << "\n";
    } catch (const Refused&) {
    }
}

// What the run's verdict judged.
RunVerdict verdictOf(const RunResult& run) {
    RunVerdict v;
    v.cases = run.caseCount();
    for (std::size_t k = 0; k < v.cases; ++k) {
        const bool ok = run.checked ? run.checked->ok(k) : run.biaxial->ok(k);
        v.beyond += ok ? 0 : 1;
    }
    v.codeRules = run.codeRules;
    v.brokenRules = brokenRuleNames(run.brokenRules);
    return v;
}

// The summary of a run that wrote its files.
void printSummary(std::ostream& out, const DataKolom& d, const ProjectSettings& settings,
                  const RunResult& run, const std::filesystem::path& folder) {
    const CurveList& curves = run.curves;
    out << summaryText(d, run.standardCurve());
    if (const HasilKurva* exact = findCurve(curves, CurveBasis::Exact))
        printExactSummary(out, *exact);
    printBasisSummary(out, settings, curves);
    const ProfileValues profile = profileFor(d);
    const std::vector<DirectedUtilisation> stored = storedLoadPoint(d, profile, settings, curves);
    out << "\n"
        << tr("Titik beban Pu = %1 kN, Mu = %2 kN-m: utilisasi %3",
              {boxText(d.Pu), boxText(d.Mu), utilisationText(stored.front().utilisation)})
        << weakestDirectionText(stored.front().turn) << "\n";
    for (std::size_t k = 1; k < curves.size(); ++k) {
        out << tr("Titik beban terhadap %1: utilisasi %2",
                  {curveTexts(curves[k].basis).inSentence, utilisationText(stored[k].utilisation)})
            << weakestDirectionText(stored[k].turn) << "\n";
    }
    if (run.biaxial) {
        printBiaxialCasesOnCurves(out, run.bases, *run.biaxial);
    } else if (run.checked && curves.size() > 1) {
        printCasesOnCurves(out, run.bases, *run.checked);
    } else if (run.checked) {
        writeLoadCases(out, *run.checked);
    }
    if (run.checked && caseDirection(d, profile) == CaseDirection::Weakest)
        printWeakestGoverning(out, d, profile, settings, curves, *run.checked);
    const std::string verdict = verdictLine(verdictOf(run));
    if (!verdict.empty()) out << "\n" << verdict << "\n";
    if (!run.codeRules) out << (verdict.empty() ? "\n" : "") << standardOnlyNote() << "\n";
    out << "\n";
    for (const OutputFile& f : run.files.inOrder())
        out << tr("Ditulis: %1", {printableText((folder / f.name).string())}) << "\n";
}

// A path the system cannot take, said as such.
bool pathTooLong(const std::filesystem::path& path) {
    std::error_code ec;
    (void)std::filesystem::status(path, ec);
    return ec == std::errc::filename_too_long;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   ErrorStream errorStream) {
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
    auto prepared = prepareSettings(folder, opt, err);
    if (const auto* status = std::get_if<int>(&prepared)) return *status;
    RunRequest request;
    request.settings = std::get<ProjectSettings>(std::move(prepared));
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
        auto& file = std::get<LoadCaseFile>(read);
        if (file.isBiaxial()) {
            request.biaxialCases = std::move(file.biaxial);
        } else {
            request.loadCases = std::move(file.cases);
        }
    }
    const auto design = readDesign(folder, err);
    if (const auto* status = std::get_if<int>(&design)) return *status;
    request.design = std::get<DataKolom>(design);
    request.folder = folder;
    // A design search always includes the exact section, and the run that
    // applies its design checks what it searched.
    request.exact = opt.exact || opt.design;
    request.searched = opt.design;
    request.outputs = {opt.csv, opt.svg, opt.png, opt.annotated, opt.scale, {}};
    for (const auto& [key, asked] : opt.reports) {
        if (asked) request.outputs.reports.push_back(key);
    }
    const ProjectSettings& settings = request.settings;
    // What a code refuses in the settings themselves (a spiral around a
    // square) refuses every candidate alike: said once, before a search. A
    // spiral of kolom.toml round a square is refused as --transverse is, also
    // without the code's curve.
    for (const CurveBasis code : settings.codes) {
        if (const auto why = basisInfo(code).refusal(request.design, settings.basis)) {
            err << "kolom: " << curveRefusalText(code, translated(*why)) << "\n";
            return kExitRefused;
        }
    }
    const auto why = transverseRefusal(request.design, settings.basis);
    if (settings.codes.empty() && why) {
        err << "kolom: " << curveRefusalText(CurveBasis::Standard, translated(*why)) << "\n";
        return kExitRefused;
    }

    if (opt.design) {
        const ProgressOutput progress =
            errorStream == ErrorStream::Process ? standardErrorProgress() : ProgressOutput{};
        DesignRequest search{opt.loads,
                             opt.bars,
                             opt.profiles,
                             opt.top,
                             requestedBases(request),
                             opt.apply,
                             opt.quiet,
                             settings.basis,
                             settings.detailing,
                             opt.csv,
                             folder,
                             opt.sizes,
                             opt.grade,
                             progress};
        const auto status =
            request.biaxialCases
                ? runDesignMode(search, *request.biaxialCases, request.design, out, err)
                : runDesignMode(search, *request.loadCases, request.design, out, err);
        if (status) return *status;
    }

    const DataKolom d = request.design;
    const ProjectSettings shownSettings = settings;
    const RunResult run = computeRun(std::move(request), exportModule());
    for (const std::string& w : run.warnings)
        err << "kolom: " << tr("peringatan") << ": " << w << "\n";
    // A broken rule of the run's code fails the column: said as such, also with --quiet.
    for (const DetailingCheck& rule : run.brokenRules)
        err << "kolom: " << tr("TIDAK OK") << ": " << detailingRuleWarning(rule) << "\n";
    if (run.markedSome) {
        err << "kolom: "
            << tr("gambar dan laporan PDF hanya menandai %1 dari %2 kasus beban, yang "
                  "utilisasinya tertinggi",
                  {std::to_string(run.markedCount), std::to_string(run.caseCount())})
            << "\n";
    }
    if (run.refusal) return tellRefusal(*run.refusal, err);
    if (const auto failure = writeRunFiles(folder, run.files)) {
        err << "kolom: " << printableText(*failure) << "\n";
        return kExitFileError;
    }
    if (!opt.quiet) printSummary(out, d, shownSettings, run, folder);
    return run.passes() ? kExitDone : kExitOverloaded;
}

}  // namespace kolom
