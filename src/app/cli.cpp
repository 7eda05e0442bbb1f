#include "app/cli.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>
#include <variant>

#include "analysis/kurva.h"
#include "analysis/load_cases.h"
#include "analysis/utilisation.h"
#include "app/cli_options.h"
#include "app/picture_export.h"
#include "app/summary.h"
#include "io/atomic_files.h"
#include "model/dialog_texts.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/report.h"
#include "run/run.h"

namespace kolom {

namespace {

void appendFiles(std::vector<OutputFile>& files, std::vector<OutputFile> more) {
    for (OutputFile& f : more) files.push_back(std::move(f));
}

void warn(std::ostream& err, const CheckPrompt& c) {
    err << "kolom: warning: " << c.title << ": " << c.prompt << " (suggested " << fieldName(c.field)
        << " = " << c.offered << "; the stored value is kept)\n";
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
            err << "kolom: " << dataPath
                << " does not exist; starting from the built-in example design\n";
            break;
        case StartupSource::Unreadable:
            err << "kolom: " << start.problem << "; nothing was computed or written\n";
            return kExitFileError;
        case StartupSource::Refused:
            err << "kolom: cannot read " << dataPath << ": " << start.problem
                << "; the file is left as it is and no report is written\n";
            return kExitRefused;
    }
    return recordFromContent(start.content);
}

// The warnings the window would show as dialogs; nothing is changed.
void warnAboutDetailing(const DataKolom& d, const ProfileValues& profile, std::ostream& err) {
    if (d.idx_profil >= 0 && profileTooLarge(d, profile)) {
        err << "kolom: warning: " << kProfilTerlaluBesarTitle << ": " << kProfilTerlaluBesarText
            << "(" << profileName(d.idx_profil) << " in h = " << boxText(d.h) << " mm)\n";
    }
    for (const auto& check : {checkCover(d), checkColumnSize(d), checkBarCount(d)}) {
        if (check) warn(err, *check);
    }
}

// Reads the load cases of --loads; bad rows are reported and skipped.
std::optional<std::vector<LoadCase>> readLoadCases(const std::string& path, std::ostream& err) {
    std::optional<std::string> text;
    try {
        text = readFileIfExists(path);
    } catch (const std::exception& e) {
        err << "kolom: --loads: " << e.what() << "; nothing was computed or written\n";
        return std::nullopt;
    }
    if (!text) {
        err << "kolom: --loads: " << path << " does not exist; nothing was computed or written\n";
        return std::nullopt;
    }
    LoadCaseFile file = parseLoadCases(*text);
    for (const std::string& problem : file.problems) {
        err << "kolom: --loads: " << path << ", " << problem << "; the row is skipped\n";
    }
    return std::move(file.cases);
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options opt;
    if (const auto status = parseOptions(args, opt, out, err)) return *status;

    const std::filesystem::path folder(opt.folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "kolom: cannot work in " << folder.string() << ": "
            << (std::filesystem::exists(folder, ec) ? "not a directory" : "no such directory")
            << "\n";
        return kExitFileError;
    }
    std::optional<std::vector<LoadCase>> loadCases;
    if (!opt.loads.empty()) {
        loadCases = readLoadCases(opt.loads, err);
        if (!loadCases) return kExitFileError;
    }
    const auto design = readDesign(folder, err);
    if (const auto* status = std::get_if<int>(&design)) return *status;
    const auto& d = std::get<DataKolom>(design);

    const ProfileValues profile = profileFor(d);
    warnAboutDetailing(d, profile, err);

    HasilKurva result;
    try {
        result = Hitung(d, profile);
    } catch (const Refused& e) {
        err << "kolom: refused: " << e.what() << "; nothing was written\n";
        return kExitRefused;
    }

    std::vector<OutputFile> files = runFiles(d, profile, result, {opt.csv});
    try {
        // The pictures go into the same all-or-nothing write as the report.
        const std::vector<LoadCase>* cases = loadCases ? &*loadCases : nullptr;
        if (opt.svg) appendFiles(files, svgPictures(d, profile, result, opt.scale, cases));
        if (opt.png) appendFiles(files, pngPictures(d, profile, result, opt.scale, cases));
    } catch (const std::exception& e) {
        err << "kolom: " << e.what() << "; nothing was written\n";
        return kExitFileError;
    }
    if (const auto failure = writeRunFiles(folder, files)) {
        err << "kolom: " << *failure << "; the old files are left as they were\n";
        return kExitFileError;
    }

    const double stored = utilisation(result, d.Pu, d.Mu);
    std::vector<CheckedCase> checked;
    if (loadCases) checked = checkLoadCases(result, *loadCases);
    if (!opt.quiet) {
        out << summaryText(d, result);
        out << "\nLoad point Pu = " << boxText(d.Pu) << " kN, Mu = " << boxText(d.Mu)
            << " kN-m: utilisation " << utilisationText(stored) << "\n";
        if (loadCases) out << loadCasesText(checked);
        out << "\n";
        for (const OutputFile& f : files) out << "Wrote " << (folder / f.name).string() << "\n";
    }
    for (const CheckedCase& c : checked) {
        if (!c.ok()) return kExitOverloaded;
    }
    return kExitDone;
}

}  // namespace kolom
