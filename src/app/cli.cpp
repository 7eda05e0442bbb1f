#include "app/cli.h"

#include <CLI/CLI.hpp>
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
#include "analysis/utilisation.h"
#include "app/picture_export.h"
#include "app/version.h"
#include "io/atomic_files.h"
#include "model/data_file.h"
#include "model/design_rules.h"
#include "model/input_checks.h"
#include "model/load_cases.h"
#include "model/number_scan.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "model/translate.h"
#include "report/curve_csv.h"
#include "report/number_format.h"
#include "report/report.h"
#include "report/utilisation_text.h"

namespace kolom {

namespace {

struct Options {
    std::string folder = ".";
    bool quiet = false;
    bool svg = false;
    bool png = false;
    std::string scaleText = "1";  // read by the locale-free scanner, not by CLI11
    double scale = 1;
    std::string loads;  // CSV file of load cases
    bool csv = false;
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
    app.add_option("-C,--directory", opt.folder,
                   tr("Bekerja di folder DIR, bukan di folder saat ini (seperti git -C dan\n"
                      "make -C); path relatif opsi lain (--loads) juga dibaca dari DIR"))
        ->option_text("DIR");
    app.add_flag("-q,--quiet", opt.quiet, "Print nothing on standard output");
    app.add_flag("--svg", opt.svg, "Also write Kolom-penampang.svg and Kolom-diagram.svg");
    app.add_flag("--png", opt.png, "Also write Kolom-penampang.png and Kolom-diagram.png");
    app.add_option("--scale", opt.scaleText,
                   "Picture size, times the window's (diagram 475 x 421 px); up to 10")
        ->option_text("FACTOR");
    app.add_option("--loads", opt.loads,
                   tr("Periksa kasus beban dalam FILE (CSV: nama,Pu (kN),Mu (kN-m) per baris;\n"
                      "baris judul boleh ada; pemisah \",\" atau \";\", dengan \";\" koma desimal\n"
                      "boleh); dengan --svg/--png juga tulis Kolom-beban.svg/.png"))
        ->option_text("FILE");
    app.add_flag("--csv", opt.csv, "Also write both curves to Kolom-kurva.csv");
    app.set_version_flag("--version", std::string("kolom ") + kVersion);
    app.footer(
        "Exit status: 0 done, 1 a file could not be read or written, 2 refused (usage, a data\n"
        "file that cannot be read, a design that cannot be computed), 3 a load case of --loads\n"
        "exceeds the design capacity.");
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
    opt.scale = scanDecimal(opt.scaleText).value_or(0.0);
    if (!(opt.scale > 0 && opt.scale <= kMaxPictureScale)) {
        err << "kolom: --scale: " << opt.scaleText << " is not a factor above 0 and at most "
            << boxText(kMaxPictureScale) << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    if (app.count("--loads") > 0 && opt.loads.empty()) {
        err << "kolom: --loads: " << tr("nama berkas kosong") << "\n"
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
        bytes = readFileIfExists(dataPath, kDataFileSizeLimit);
    } catch (const FileTooLarge& e) {
        err << "kolom: " << e.what() << " "
            << tr("(berkas data yang sebenarnya hanya beberapa ratus byte); berkas dibiarkan apa "
                  "adanya dan tidak ada yang dihitung atau ditulis")
            << "\n";
        return kExitRefused;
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
    const bool refused = designRefusal(d, profile).has_value();
    for (const auto& check : {checkCover(d), checkColumnSize(d)}) {
        if (check) warn(err, *check);
    }
    // A bar count the design refuses is named with its suggestion in the
    // refusal itself, not in a warning before it.
    if (const auto check = checkBarCount(d); check && !refused) warn(err, *check);
    if (refused) return;
    for (const std::string& w : designWarnings(d, profile))
        err << "kolom: " << tr("peringatan") << ": " << w << "\n";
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
            << tr("%1 baris tidak dapat dibaca; berkas ditolak seluruhnya, tidak ada yang dihitung "
                  "atau ditulis",
                  {std::to_string(file.problems.size())})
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

// A name for the table: escaped, and padded by characters, not bytes.
std::string paddedName(const std::string& name, std::size_t width) {
    std::string shown = printableText(name);
    const std::size_t n = characterCount(shown);
    if (n < width) shown.append(width - n, ' ');
    return shown;
}

void appendRight(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

// One line per case, built as text: a million cases print in well under a second.
void printLoadCases(std::ostream& out, const std::vector<LoadCase>& cases,
                    const std::vector<CheckedCase>& checked) {
    out << "\nLoad cases (utilisation against the design curve)\n";
    out << std::setw(4) << "No"
        << "  " << std::left << std::setw(20) << "Name" << std::right << std::setw(11) << "Pu (kN)"
        << std::setw(12) << "Mu (kN-m)"
        << "  utilisation\n";
    const CheckedCase* governing = nullptr;
    std::string line;
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const CheckedCase& c = checked[k];
        const LoadCase& load = cases[c.index];
        line.clear();
        appendRight(line, std::to_string(k + 1), 4);
        line += "  ";
        line += paddedName(load.name, 20);
        appendRight(line, fixedNumber(load.Pu, 1, false), 11);
        appendRight(line, fixedNumber(load.Mu, 1, false), 12);
        line += "  ";
        line += utilisationText(c.utilisation);
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        if (!governing || c.utilisation > governing->utilisation) governing = &c;
    }
    if (governing) {
        out << "Governing case: " << printableText(cases[governing->index].name) << ", utilisation "
            << utilisationText(governing->utilisation) << "\n";
    }
}

// A picture shows at most this many load cases, or their numbers overlap.
constexpr std::size_t kMarkedCaseLimit = 100;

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
        // A relative path is taken from the folder, as git -C and make -C do.
        auto read = readLoadCases(folder / opt.loads, err);
        if (const auto* status = std::get_if<int>(&read)) return *status;
        loadCases = std::get<std::vector<LoadCase>>(std::move(read));
    }
    const std::filesystem::path dataPath = folder / kDataFileName;
    const auto design = readDesign(dataPath, err);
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

    std::vector<OutputFile> files = {
        {std::string(kReportFileName), formatReport(d, profile, result)},
        {std::string(kDataFileName), saveData(d)},
    };
    if (opt.csv) files.push_back({kCurveCsvFileName, curveCsv(result)});
    std::vector<CheckedCase> checked;
    std::vector<LoadCase> marked;  // the cases a picture shows
    if (loadCases) {
        checked = checkLoadCases(result, *loadCases);
        if (opt.svg || opt.png) {
            for (const std::size_t k : casesToMark(checked, kMarkedCaseLimit))
                marked.push_back((*loadCases)[k]);
            if (marked.size() < loadCases->size()) {
                err << "kolom: "
                    << tr("gambar %1 hanya menandai %2 dari %3 kasus beban, yang pemanfaatannya "
                          "tertinggi",
                          {std::string(kLoadCasePictureName), std::to_string(marked.size()),
                           std::to_string(loadCases->size())})
                    << "\n";
            }
        }
    }
    try {
        // The pictures go into the same write as the report.
        const std::vector<LoadCase>* cases = loadCases ? &marked : nullptr;
        if (opt.svg) appendFiles(files, svgPictures(d, profile, result, opt.scale, cases));
        if (opt.png) appendFiles(files, pngPictures(d, profile, result, opt.scale, cases));
    } catch (const std::exception& e) {
        err << "kolom: " << e.what() << "; nothing was written\n";
        return kExitFileError;
    }
    if (const auto failure = writeFilesAtomically(folder, files)) {
        err << "kolom: " << *failure << "\n";
        return kExitFileError;
    }

    const double stored = utilisation(result, d.Pu, d.Mu);
    if (!opt.quiet) {
        printSummary(out, d, result);
        out << "\nLoad point Pu = " << boxText(d.Pu) << " kN, Mu = " << boxText(d.Mu)
            << " kN-m: utilisation " << utilisationText(stored) << "\n";
        if (loadCases) printLoadCases(out, *loadCases, checked);
        out << "\n";
        for (const OutputFile& f : inReplacementOrder(files))
            out << "Wrote " << (folder / f.name).string() << "\n";
    }
    for (const CheckedCase& c : checked) {
        if (!c.ok()) return kExitOverloaded;
    }
    return kExitDone;
}

}  // namespace kolom
