#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <system_error>

#include "analysis/kurva.h"
#include "app/version.h"
#include "io/atomic_files.h"
#include "model/data_file.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/number_format.h"
#include "report/report.h"

namespace kolom {

namespace {

struct Options {
    std::string folder = ".";
    bool quiet = false;
};

std::string shapeName(Bentuk b) { return b == Bentuk::Persegi ? "Persegi (square)" : "Lingkaran (circular)"; }
std::string axisName(Sumbu s) { return s == Sumbu::Kuat ? "Sumbu Kuat (strong axis)" : "Sumbu Lemah (weak axis)"; }

std::string profileName(int k) {
    if (k < 0 || k >= static_cast<int>(kTabelProfil.size())) return "no profile";
    return std::string(kTabelProfil[static_cast<std::size_t>(k)].name);
}
std::string gradeName(int k) {
    if (k < 0 || k >= static_cast<int>(kTabelMutu.size())) return "no grade";
    return std::string(kTabelMutu[static_cast<std::size_t>(k)].name);
}

void printSummary(std::ostream& out, const DataKolom& d, const HasilKurva& r) {
    out << "Design: " << shapeName(d.bentuk) << ", h = " << boxText(d.h) << " mm, "
        << boxText(d.nbar) << " bars D" << boxText(d.dbar) << " at d1 = " << boxText(d.d1)
        << " mm, fy " << boxText(d.fy) << " MPa, fc " << boxText(d.fc) << " MPa, "
        << profileName(d.idx_profil) << " " << gradeName(d.idx_mutu) << ", " << axisName(d.sumbu)
        << "\n\n";
    out << "Interaction curve (" << r.totals.n_titik << " points; nominal and with reduction factors)\n";
    out << std::setw(4) << "No" << "  " << std::left << std::setw(20) << "Label" << std::right
        << std::setw(11) << "Pn (kN)" << std::setw(12) << "Mn (kN-m)" << std::setw(7) << "phi"
        << std::setw(12) << "phiPn (kN)" << std::setw(14) << "phiMn (kN-m)" << "\n";
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const TitikKurvaRow& n = r.TitikKurva[k];
        const TitikKurvaReduksiRow& red = r.TitikKurvaReduksi[k];
        out << std::setw(4) << k + 1 << "  " << std::left << std::setw(20) << n.Keterangan << std::right
            << std::setw(11) << fixedNumber(n.Pn, 1, false) << std::setw(12) << fixedNumber(n.Mn, 1, false)
            << std::setw(7) << fixedNumber(red.phi, 2, false) << std::setw(12)
            << fixedNumber(red.phiPn, 1, false) << std::setw(14) << fixedNumber(red.phiMn, 1, false)
            << "\n";
    }
}

void warn(std::ostream& err, const CheckPrompt& c) {
    err << "kolom: warning: " << c.title << ": " << c.prompt << " (suggested " << fieldName(c.field)
        << " = " << c.offered << "; the stored value is kept)\n";
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options opt;
    CLI::App app{
        "kolom: the axial load / bending moment interaction diagram of a composite column.\n"
        "Reads default.txt in the working folder (or starts from the built-in example when it\n"
        "does not exist), computes the curve and writes Kolom.out and default.txt.",
        "kolom"};
    app.add_option("-C,--directory", opt.folder, "Work in folder DIR instead of the current one")
        ->option_text("DIR");
    app.add_flag("-q,--quiet", opt.quiet, "Print nothing on standard output");
    app.set_version_flag("--version", std::string("kolom ") + kVersion);
    app.footer(
        "Exit status: 0 done, 1 a file could not be read or written, 2 refused (usage, a data\n"
        "file that cannot be read, a design that cannot be computed).");
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitDone;
    } catch (const CLI::CallForVersion&) {
        out << "kolom " << kVersion << "\n";
        return kExitDone;
    } catch (const CLI::ParseError& e) {
        err << "kolom: " << e.what() << "\n" << "Try 'kolom --help'.\n";
        return kExitRefused;
    }

    const std::filesystem::path folder(opt.folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "kolom: cannot work in " << folder.string() << ": "
            << (std::filesystem::exists(folder, ec) ? "not a directory" : "no such directory") << "\n";
        return kExitFileError;
    }
    const std::filesystem::path dataPath = folder / kDataFileName;

    DataKolom d;
    std::optional<std::string> bytes;
    try {
        bytes = readFileIfExists(dataPath);
    } catch (const std::exception& e) {
        err << "kolom: " << e.what() << "; nothing was computed or written\n";
        return kExitFileError;
    }
    if (!bytes) {
        err << "kolom: " << dataPath.string()
            << " does not exist; starting from the built-in example design\n";
        d = exampleDesign();
    } else {
        const DataFileResult parsed = bacaData(*bytes);
        if (const auto* e = std::get_if<DataFileError>(&parsed)) {
            err << "kolom: cannot read " << dataPath.string() << ": " << e->message
                << "; the file is left as it is and no report is written\n";
            return kExitRefused;
        }
        d = recordFromContent(std::get<DataFileContent>(parsed));
    }

    const ProfileValues profile = profileFor(d);
    if (d.idx_profil >= 0 && profileTooLarge(d, profile)) {
        err << "kolom: warning: " << kProfilTerlaluBesarTitle << ": " << kProfilTerlaluBesarText
            << "(" << profileName(d.idx_profil) << " in h = " << boxText(d.h) << " mm)\n";
    }
    for (const auto& check : {checkCover(d), checkColumnSize(d), checkBarCount(d)}) {
        if (check) warn(err, *check);
    }

    HasilKurva result;
    try {
        result = Hitung(d, profile);
    } catch (const Refused& e) {
        err << "kolom: refused: " << e.what() << "; nothing was written\n";
        return kExitRefused;
    }

    const std::vector<OutputFile> files = {
        {std::string(kReportFileName), formatReport(d, profile, result)},
        {std::string(kDataFileName), saveData(d)},
    };
    if (const auto failure = writeFilesAtomically(folder, files)) {
        err << "kolom: " << *failure << "; the old files are left as they were\n";
        return kExitFileError;
    }

    if (!opt.quiet) {
        printSummary(out, d, result);
        out << "\nWrote " << (folder / kReportFileName).string() << "\n";
        out << "Wrote " << dataPath.string() << "\n";
    }
    return kExitDone;
}

}  // namespace kolom
