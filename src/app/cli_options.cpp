#include "app/cli_options.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/cli.h"
#include "export/picture_export.h"
#include "export/report_export.h"
#include "export/version.h"
#include "model/number_scan.h"
#include "model/number_text.h"
#include "model/translate.h"

namespace kolom {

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
    std::string scaleText = "1";  // read by the locale-free scanner, not by CLI11
    app.add_option("--scale", scaleText,
                   "Picture size, times the window's (diagram 475 x 421 px); up to 10")
        ->option_text("FACTOR");
    app.add_option("--loads", opt.loads,
                   tr("Periksa kasus beban dalam FILE (CSV: nama,Pu (kN),Mu (kN-m) per baris;\n"
                      "baris judul boleh ada; pemisah \",\" atau \";\", dengan \";\" koma desimal\n"
                      "boleh); dengan --svg/--png juga tulis Kolom-beban.svg/.png"))
        ->option_text("FILE");
    app.add_flag("--csv", opt.csv, "Also write both curves to Kolom-kurva.csv");
    app.add_flag(
        "--annotated", opt.annotated,
        tr("Dengan --svg/--png juga tulis Kolom-diagram-anotasi.svg/.png: sumbu berskala,\n"
           "legenda, judul dan setiap kasus beban"));
    app.add_flag("--pdf", opt.pdf,
                 tr("Juga tulis laporan perhitungan Kolom.pdf (A4): desain, penampang, diagram,\n"
                    "kurva dan pemeriksaan beban"));
    app.add_option("--title", opt.title, tr("Judul laporan PDF (bawaan: nama folder)"))
        ->option_text("TEXT");
    app.add_option(
           "--date", opt.date,
           tr("Tanggal pada laporan PDF (bawaan: dari SOURCE_DATE_EPOCH, atau tanpa tanggal)"))
        ->option_text("TEXT");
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
    // A size for pictures that are not written is a mistake in the command.
    if (app.count("--scale") > 0 && !opt.svg && !opt.png && !opt.pdf) {
        err << "kolom: " << tr("--scale hanya berlaku bersama --svg, --png atau --pdf") << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    opt.scale = scanDecimal(scaleText).value_or(0.0);
    if (!(opt.scale > 0 && opt.scale <= kMaxPictureScale)) {
        err << "kolom: --scale: " << scaleText << " is not a factor above 0 and at most "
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
    if (opt.annotated && !opt.svg && !opt.png) {
        err << "kolom: " << tr("--annotated: hanya bersama --svg atau --png") << "\n"
            << "Try 'kolom --help'.\n";
        return kExitRefused;
    }
    if (opt.pdf && !reportExportAvailable()) {
        err << "kolom: " << tr("--pdf: kolom ini dibangun tanpa Qt") << "\n";
        return kExitRefused;
    }
    return std::nullopt;
}

}  // namespace kolom
