#include "app/cli_options.h"

#include <CLI/CLI.hpp>
#include <array>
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
