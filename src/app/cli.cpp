#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>

#include "analysis/kurva.h"
#include "analysis/load_cases.h"
#include "analysis/utilisation.h"
#include "app/design_cli.h"
#include "app/picture_export.h"
#include "app/version.h"
#include "io/atomic_files.h"
#include "model/data_file.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "model/translate.h"
#include "report/curve_csv.h"
#include "report/number_format.h"
#include "report/report.h"

namespace kolom {

namespace {

struct Options {
    std::string folder = ".";
    bool quiet = false;
    bool svg = false;
    bool png = false;
    double scale = 1;
    std::string loads;  // CSV file of load cases
    bool csv = false;
    bool exact = false;   // also the exact-section curve
    bool design = false;  // design mode: search bars and profile for --loads
    bool apply = false;
    std::string bars;
    std::string profiles;
    int top = 5;
};

std::string shapeName(Bentuk b) {
    return b == Bentuk::Persegi ? "Persegi (square)" : "Lingkaran (circular)";
}
std::string axisName(Sumbu s) {
    return s == Sumbu::Kuat ? "Sumbu Kuat (strong axis)" : "Sumbu Lemah (weak axis)";
}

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
    out << "Interaction curve (" << r.totals.n_titik
        << " points; nominal and with reduction factors)\n";
    out << std::setw(4) << "No"
        << "  " << std::left << std::setw(20) << "Label" << std::right << std::setw(11) << "Pn (kN)"
        << std::setw(12) << "Mn (kN-m)" << std::setw(7) << "phi" << std::setw(12) << "phiPn (kN)"
        << std::setw(14) << "phiMn (kN-m)"
        << "\n";
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const TitikKurvaRow& n = r.TitikKurva[k];
        const TitikKurvaReduksiRow& red = r.TitikKurvaReduksi[k];
        out << std::setw(4) << k + 1 << "  " << std::left << std::setw(20) << n.Keterangan
            << std::right << std::setw(11) << fixedNumber(n.Pn, 1, false) << std::setw(12)
            << fixedNumber(n.Mn, 1, false) << std::setw(7) << fixedNumber(red.phi, 2, false)
            << std::setw(12) << fixedNumber(red.phiPn, 1, false) << std::setw(14)
            << fixedNumber(red.phiMn, 1, false) << "\n";
    }
}

void appendFiles(std::vector<OutputFile>& files, std::vector<OutputFile> more) {
    for (OutputFile& f : more) files.push_back(std::move(f));
}

void warn(std::ostream& err, const CheckPrompt& c) {
    err << "kolom: warning: " << c.title << ": " << c.prompt << " (suggested " << fieldName(c.field)
        << " = " << c.offered << "; the stored value is kept)\n";
}

// Parses the options; returns the exit status when there is nothing more to do.
std::optional<int> parseOptions(const std::vector<std::string>& args, Options& opt,
                                std::ostream& out, std::ostream& err) {
    CLI::App app{
        "kolom: the axial load / bending moment interaction diagram of a composite column.\n"
        "Reads default.txt in the working folder (or starts from the built-in example when it\n"
        "does not exist), computes the curve and writes Kolom.out and default.txt.",
        "kolom"};
    app.add_option("-C,--directory", opt.folder, "Work in folder DIR instead of the current one")
        ->option_text("DIR");
    app.add_flag("-q,--quiet", opt.quiet, "Print nothing on standard output");
    app.add_flag("--svg", opt.svg, "Also write Kolom-penampang.svg and Kolom-diagram.svg");
    app.add_flag("--png", opt.png, "Also write Kolom-penampang.png and Kolom-diagram.png");
    app.add_option("--scale", opt.scale,
                   "Picture size, times the window's (diagram 475 x 421 px); up to 10")
        ->option_text("FACTOR");
    app.add_option("--loads", opt.loads,
                   "Check the load cases of FILE (CSV: a header, then name,Pu (kN),Mu (kN-m));\n"
                   "with --svg/--png also write Kolom-beban.svg/.png")
        ->option_text("FILE");
    app.add_flag("--csv", opt.csv, "Also write both curves to Kolom-kurva.csv");
    app.add_flag("--exact", opt.exact,
                 tr("Juga kurva penampang eksak (tanpa menghitung ganda beton yang digantikan\n"
                    "baja, blok tekan berhenti di tepi); dengan --csv juga Kolom-kurva-eksak.csv"));
    app.add_flag("--design", opt.design,
                 tr("Mode desain: cari tulangan dan profil dengan baja paling sedikit yang\n"
                    "memikul semua kasus beban --loads; tanpa --apply tidak ada file ditulis"));
    app.add_flag("--apply", opt.apply,
                 tr("Dengan --design: simpan kandidat terbaik di default.txt dan hitung"));
    app.add_option("--bars", opt.bars,
                   tr("Dengan --design: diameter tulangan yang dicoba (mm), bawaan "
                      "13,16,19,22,25,29,32,36"))
        ->option_text("LIST");
    app.add_option("--profiles", opt.profiles,
                   tr("Dengan --design: profil yang dicoba, misalnya none atau \"WH 200,WH 250\";\n"
                      "bawaan tanpa profil dan semua profil katalog"))
        ->option_text("LIST");
    app.add_option("--top", opt.top, tr("Dengan --design: jumlah kandidat terbaik yang dicetak"))
        ->option_text("N");
    app.set_version_flag("--version", std::string("kolom ") + kVersion);
    app.footer(
        "Exit status: 0 done, 1 a file could not be read or written, 2 refused (usage, a data\n"
        "file that cannot be read, a design that cannot be computed), 3 a load case of --loads\n"
        "exceeds the design capacity.\n" +
        tr("Dengan --design: 0 desain ditemukan, 3 tidak ada kandidat yang memenuhi semua syarat;\n"
           "dengan --exact, 3 juga bila kasus beban melampaui kurva penampang eksak."));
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
        err << "kolom: " << e.what() << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    if (!(opt.scale > 0 && opt.scale <= kMaxPictureScale)) {
        err << "kolom: --scale: " << opt.scale << " is not a factor above 0 and at most "
            << kMaxPictureScale << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    const std::array<std::pair<const char*, bool>, 4> designOnly = {
        {{"--apply", opt.apply},
         {"--bars", !opt.bars.empty()},
         {"--profiles", !opt.profiles.empty()},
         {"--top", app.count("--top") > 0}}};
    for (const auto& [name, given] : designOnly) {
        if (given && !opt.design) {
            err << "kolom: " << tr("%1 hanya berlaku dengan --design", {name}) << "\n"
                << "Try 'kolom --help'.\n";
            return kExitRefused;
        }
    }
    if (opt.design && opt.loads.empty()) {
        err << "kolom: " << tr("--design memerlukan --loads FILE dengan kasus beban") << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    if (opt.top < 1) {
        err << "kolom: " << tr("--top: %1 bukan jumlah 1 atau lebih", {std::to_string(opt.top)})
            << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    if (opt.png && !pngAvailable()) {
        err << "kolom: --png: this kolom was built without Qt; use --svg\n";
        return kExitRefused;
    }
    return std::nullopt;
}

// The design of default.txt in the folder, or the built-in example when the
// file does not exist; otherwise the exit status.
std::variant<DataKolom, int> readDesign(const std::filesystem::path& dataPath, std::ostream& err) {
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
        return exampleDesign();
    }
    const DataFileResult parsed = bacaData(*bytes);
    if (const auto* e = std::get_if<DataFileError>(&parsed)) {
        err << "kolom: cannot read " << dataPath.string() << ": " << e->message
            << "; the file is left as it is and no report is written\n";
        return kExitRefused;
    }
    return recordFromContent(std::get<DataFileContent>(parsed));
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

void printLoadCases(std::ostream& out, const std::vector<CheckedCase>& checked) {
    out << "\nLoad cases (utilisation against the design curve)\n";
    out << std::setw(4) << "No"
        << "  " << std::left << std::setw(20) << "Name" << std::right << std::setw(11) << "Pu (kN)"
        << std::setw(12) << "Mu (kN-m)"
        << "  utilisation\n";
    const CheckedCase* governing = nullptr;
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const CheckedCase& c = checked[k];
        out << std::setw(4) << k + 1 << "  " << std::left << std::setw(20) << c.load.name
            << std::right << std::setw(11) << fixedNumber(c.load.Pu, 1, false) << std::setw(12)
            << fixedNumber(c.load.Mu, 1, false) << "  " << utilisationText(c.utilisation) << "\n";
        if (!governing || c.utilisation > governing->utilisation) governing = &c;
    }
    if (governing) {
        out << "Governing case: " << governing->load.name << ", utilisation "
            << utilisationText(governing->utilisation) << "\n";
    } else {
        out << "No load cases were read.\n";
    }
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
    const std::filesystem::path dataPath = folder / kDataFileName;
    const auto design = readDesign(dataPath, err);
    if (const auto* status = std::get_if<int>(&design)) return *status;
    DataKolom d = std::get<DataKolom>(design);

    if (opt.design) {
        const DesignRequest request{opt.loads, opt.bars,  opt.profiles, opt.top,
                                    opt.exact, opt.apply, opt.quiet};
        if (const auto status = runDesignMode(request, *loadCases, d, out, err)) return *status;
    }

    const ProfileValues profile = profileFor(d);
    warnAboutDetailing(d, profile, err);

    HasilKurva result;
    std::optional<HasilKurva> exact;
    try {
        result = Hitung(d, profile);
    } catch (const Refused& e) {
        err << "kolom: refused: " << e.what() << "; nothing was written\n";
        return kExitRefused;
    }
    if (opt.exact) {
        try {
            exact = Hitung(d, profile, true);
        } catch (const Refused& e) {
            err << "kolom: refused: "
                << tr("kurva penampang eksak: %1; tidak ada file yang ditulis", {e.what()}) << "\n";
            return kExitRefused;
        }
    }

    std::vector<OutputFile> files = {
        {std::string(kReportFileName), formatReport(d, profile, result)},
        {std::string(kDataFileName), saveData(d)},
    };
    if (opt.csv) files.push_back({kCurveCsvFileName, curveCsv(result)});
    if (opt.csv && exact) files.push_back({kExactCurveCsvFileName, curveCsv(*exact)});
    try {
        // The pictures go into the same all-or-nothing write as the report.
        const std::vector<LoadCase>* cases = loadCases ? &*loadCases : nullptr;
        if (opt.svg) appendFiles(files, svgPictures(d, profile, result, opt.scale, cases));
        if (opt.png) appendFiles(files, pngPictures(d, profile, result, opt.scale, cases));
    } catch (const std::exception& e) {
        err << "kolom: " << e.what() << "; nothing was written\n";
        return kExitFileError;
    }
    if (const auto failure = writeFilesAtomically(folder, files)) {
        err << "kolom: " << *failure << "; the old files are left as they were\n";
        return kExitFileError;
    }

    const double stored = utilisation(result, d.Pu, d.Mu);
    std::vector<CheckedCase> checked;
    if (loadCases) checked = checkLoadCases(result, *loadCases);
    std::vector<CaseAgainstCurves> checkedBoth;
    if (loadCases && exact) checkedBoth = checkAgainstCurves(result, &*exact, *loadCases);
    if (!opt.quiet) {
        printSummary(out, d, result);
        if (exact) printExactSummary(out, *exact);
        out << "\nLoad point Pu = " << boxText(d.Pu) << " kN, Mu = " << boxText(d.Mu)
            << " kN-m: utilisation " << utilisationText(stored) << "\n";
        if (exact) {
            out << tr("Titik beban terhadap kurva penampang eksak: utilisasi %1",
                      {utilisationText(utilisation(*exact, d.Pu, d.Mu))})
                << "\n";
        }
        if (loadCases && exact) {
            printCasesAgainstCurves(out, checkedBoth);
        } else if (loadCases) {
            printLoadCases(out, checked);
        }
        out << "\n";
        for (const OutputFile& f : files) out << "Wrote " << (folder / f.name).string() << "\n";
    }
    for (const CheckedCase& c : checked) {
        if (!c.ok()) return kExitOverloaded;
    }
    for (const CaseAgainstCurves& c : checkedBoth) {
        if (!c.ok()) return kExitOverloaded;
    }
    return kExitDone;
}

}  // namespace kolom
