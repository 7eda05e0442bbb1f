#include "app/cli_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>
#include <utility>

#include "analysis/design_basis.h"
#include "analysis/design_search.h"
#include "app/cli.h"
#include "app/design_cli.h"
#include "app/export_module.h"
#include "export/picture_export.h"
#include "export/report_export.h"
#include "export/report_formats.h"
#include "export/version.h"
#include "input/load_cases.h"
#include "model/number_scan.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// CLI11's own account of a mistake in the command, in the user's language for
// the mistakes a user makes; any other keeps CLI11's English inside ours.
std::string parseErrorText(const CLI::ParseError& e) {
    const std::string what = e.what();
    const std::size_t colon = what.find(": ");
    const std::string before = what.substr(0, colon);
    const std::string after = colon == std::string::npos ? "" : what.substr(colon + 2);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr && colon != std::string::npos) {
        if (after.find("missing") != std::string::npos)
            return tr("%1: nilainya tidak diberikan", {before});
        if (after.find("At Most") != std::string::npos)
            return tr("%1: hanya boleh diberikan satu kali", {before});
    }
    constexpr std::string_view kConversion = "Could not convert: ";
    if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr &&
        what.rfind(kConversion, 0) == 0) {
        const std::string rest = what.substr(kConversion.size());
        const std::size_t eq = rest.find(" = ");
        if (eq != std::string::npos)
            return tr("%1 tidak menerima nilai \"%2\"", {rest.substr(0, eq), rest.substr(eq + 3)});
    }
    return tr("perintah tidak dapat dibaca (%1)", {what});
}

// Words of the command that no option takes, in the order given.
std::string extrasText(const std::vector<std::string>& extras) {
    std::string words;
    for (const std::string& w : extras) words += (words.empty() ? "" : " ") + w;
    return extras.size() == 1 ? tr("argumen tidak dikenal: %1", {words})
                              : tr("argumen-argumen tidak dikenal: %1", {words});
}

std::string tryHelp() { return tr("Coba 'kolom --help'."); }

// What --code accepts: the name of every design code registered as a basis,
// and "sistem" for none.
std::vector<std::string> codeChoices() {
    std::vector<std::string> names;
    for (const std::string_view c : codeNames()) names.emplace_back(c);
    names.emplace_back("sistem");
    return names;
}

// The registered codes as --help lists them, and the default's name.
std::string registeredCodes() {
    std::string names;
    for (const std::string_view c : codeNames())
        names += (names.empty() ? "" : ", ") + std::string(c);
    return names;
}

std::string defaultCodeName() {
    std::string names;
    for (const CurveBasis c : defaultCodes())
        names += (names.empty() ? "" : ", ") + basisInfo(c).texts().inSentence;
    return names;
}

// The grade names --grade takes, as the window lists them.
std::string gradeNames() {
    std::string names;
    for (const BarisMutu& g : kTabelMutu)
        names += (names.empty() ? "" : ", ") + std::string(g.name);
    return names;
}

// The name of one of the app's options that a value spells ("--svg",
// "-q", "--title=x"), or nothing: such a value is an option the user gave
// where a value was due, as in "--title --svg".
std::optional<std::string> optionSpelledBy(const CLI::App& app, const std::string& value) {
    if (value.size() < 2 || value.front() != '-') return std::nullopt;
    const std::string name = value.substr(0, value.find('='));
    for (const CLI::Option* o : app.get_options()) {
        for (const std::string& l : o->get_lnames()) {
            if (name == "--" + l) return name;
        }
        for (const std::string& sn : o->get_snames()) {
            if (name == "-" + sn) return name;
        }
    }
    return std::nullopt;
}

}  // namespace

bool parsePlainOptions(const std::vector<std::string>& args, Options& opt) {
    Options plain = opt;
    const std::array<std::pair<std::string_view, bool Options::*>, 5> flags = {{
        {"-q", &Options::quiet},
        {"--quiet", &Options::quiet},
        {"--csv", &Options::csv},
        {"--exact", &Options::exact},
        {"--svg", &Options::svg},
    }};
    for (const std::string& arg : args) {
        const auto* flag =
            std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return f.first == arg; });
        // Anything else, or a flag given twice, is for the full parser to
        // read or to refuse in its own words.
        if (flag == flags.end() || plain.*(flag->second)) return false;
        plain.*(flag->second) = true;
    }
    opt = std::move(plain);
    return true;
}

std::optional<int> parseOptions(const std::vector<std::string>& args, Options& opt,
                                std::ostream& out, std::ostream& err) {
    if (parsePlainOptions(args, opt)) return std::nullopt;
    return parseOptionsInFull(args, opt, out, err);
}

std::optional<int> parseOptionsInFull(const std::vector<std::string>& args, Options& opt,
                                      std::ostream& out, std::ostream& err) {
    CLI::App app{tr("kolom: diagram interaksi beban aksial - momen lentur kolom komposit.\n"
                    "Membaca default.txt di folder kerja (atau mulai dari contoh bawaan bila\n"
                    "berkas itu tidak ada), menghitung kurva dan menulis Kolom.out dan "
                    "default.txt."),
                 "kolom"};
    // CLI11's own words in the help, as far as its formatter lets them be set.
    app.get_formatter()->label("Usage", tr("Pemakaian"));
    app.get_formatter()->label("OPTIONS", tr("OPSI"));
    app.option_defaults()->group(tr("Opsi"));
    app.allow_extras();  // told apart below, in the user's order and language
    app.set_help_flag("-h,--help", tr("Tampilkan bantuan ini lalu keluar"));
    app.add_option("-C,--directory", opt.folder,
                   tr("Bekerja di folder DIR, bukan di folder saat ini (seperti git -C dan\n"
                      "make -C); path relatif opsi lain (--loads) juga dibaca dari DIR"))
        ->option_text("DIR");
    app.add_flag("-q,--quiet", opt.quiet, tr("Jangan cetak apa pun ke keluaran standar"));
    app.add_flag("--svg", opt.svg, tr("Juga tulis Kolom-penampang.svg dan Kolom-diagram.svg"));
    app.add_flag("--png", opt.png, tr("Juga tulis Kolom-penampang.png dan Kolom-diagram.png"));
    std::string scaleText = "1";  // read by the locale-free scanner, not by CLI11
    app.add_option("--scale", scaleText,
                   tr("Ukuran gambar, kali ukuran di jendela (diagram 475 x 421 px);\n"
                      "dari %1 sampai %2",
                      {boxText(kMinPictureScale), boxText(kMaxPictureScale)}))
        ->option_text(tr("FAKTOR"));
    app.add_option("--loads", opt.loads,
                   tr("Periksa kasus beban dalam BERKAS (CSV: nama,Pu (kN),Mu (kN-m) per\n"
                      "baris, atau nama,Pu,Mux,Muy untuk lentur dua arah; baris judul boleh\n"
                      "ada; pemisah \",\" atau \";\", dengan \";\" koma desimal boleh);\n"
                      "dengan --svg/--png juga tulis Kolom-beban.svg/.png (lentur dua arah:\n"
                      "Kolom-biaksial.svg/.png)"))
        ->option_text(tr("BERKAS"));
    app.add_flag("--csv", opt.csv,
                 tr("Juga tulis kedua kurva ke Kolom-kurva.csv; dengan --loads juga setiap\n"
                    "kasus beban pada setiap kurva ke Kolom-beban.csv"));
    app.add_flag("--annotated", opt.annotated,
                 tr("Dengan --svg/--png juga tulis Kolom-diagram-anotasi.svg/.png:\n"
                    "sumbu berskala, legenda, judul dan setiap kasus beban"));
    for (const ReportFormat& f : reportFormats())
        app.add_flag("--" + std::string(f.key), opt.reports[std::string(f.key)], f.help());
    app.add_option("--title", opt.title,
                   tr("Judul laporan PDF (bawaan: nama folder), paling panjang\n%1 karakter",
                      {std::to_string(kMaxTitleCharacters)}))
        ->option_text(tr("TEKS"));
    app.add_option("--date", opt.date,
                   tr("Tanggal pada laporan PDF (bawaan: dari SOURCE_DATE_EPOCH, atau\n"
                      "tanpa tanggal)"))
        ->option_text(tr("TEKS"));
    app.add_option("--revision", opt.revision, tr("Revisi dokumen pada sampul laporan PDF"))
        ->option_text(tr("TEKS"));
    app.add_flag("--exact", opt.exact,
                 tr("Juga kurva penampang eksak (tanpa menghitung ganda beton yang\n"
                    "digantikan baja, blok tekan berhenti di tepi); dengan --csv juga\n"
                    "Kolom-kurva-eksak.csv; digambar putus-putus pada diagram beranotasi\n"
                    "dan laporan PDF"));
    app.add_flag("--design", opt.design,
                 tr("Mode desain: cari tulangan dan profil dengan baja paling sedikit\n"
                    "yang memikul semua kasus beban --loads pada setiap kurva run (kurva\n"
                    "standar, penampang eksak dan peraturan desain) dan memenuhi aturan\n"
                    "detail; tanpa --apply tidak ada berkas yang ditulis"));
    app.add_flag("--apply", opt.apply,
                 tr("Dengan --design: simpan kandidat terbaik di default.txt dan hitung\n"
                    "pada kurva yang sama dengan pencarian"));
    app.add_option("--bars", opt.bars,
                   tr("Dengan --design: diameter tulangan yang dicoba (mm, %1 sampai %2),\n"
                      "bawaan 13,16,19,22,25,29,32,36",
                      {boxText(kSmallestBarDiameter), boxText(kLargestBarDiameter)}))
        ->option_text(tr("DAFTAR"));
    app.add_option("--profiles", opt.profiles,
                   tr("Dengan --design: profil yang dicoba, misalnya none atau\n"
                      "\"WH 200,WH 250\"; bawaan tanpa profil dan semua profil katalog"))
        ->option_text(tr("DAFTAR"));
    app.add_option("--top", opt.top, tr("Dengan --design: jumlah kandidat terbaik yang dicetak"))
        ->option_text("N");
    app.add_option("--sizes", opt.sizes,
                   tr("Dengan --design: juga ukuran kolom h yang dicoba, DARI:SAMPAI:LANGKAH\n"
                      "dalam mm (misalnya 400:800:50); yang terkecil yang memikul semua kasus"))
        ->option_text(tr("DARI:SAMPAI:LANGKAH"));
    app.add_option("--grade", opt.grade,
                   tr("Dengan --design: mutu baja profil yang dicoba bila rancangan belum\n"
                      "memilih mutu (%1); tanpa mutu hanya kolom tanpa\n"
                      "profil yang dicari",
                      {gradeNames()}))
        ->option_text(tr("MUTU"));
    app.add_option("--code", opt.code,
                   tr("Dasar desain, satu atau lebih (diulang atau dipisah koma):\n"
                      "%1; bawaan %2\n"
                      "di samping kurva standar (aturan detailnya menentukan kesimpulan);\n"
                      "atau sistem saja: kurva standar saja, bukan peraturan yang berlaku\n"
                      "(aturan detail hanya peringatan). Bawaan dari kolom.toml",
                      {registeredCodes(), defaultCodeName()}))
        ->delimiter(',')
        ->check(CLI::IsMember(codeChoices()))
        ->option_text(tr("DASAR"));
    app.add_option("--transverse", opt.transverse,
                   tr("Tulangan transversal kurva peraturan desain: tied (sengkang, bawaan)\n"
                      "atau spiral (hanya kolom bulat); tidak dengan --code sistem"))
        ->check(CLI::IsMember({"tied", "spiral"}))
        ->option_text("tied|spiral");
    app.set_version_flag("--version", std::string("kolom ") + kVersion,
                         tr("Tampilkan versi program lalu keluar"));
    app.footer(
        tr("Status keluar: 0 selesai, 1 berkas tidak dapat dibaca atau ditulis, 2 ditolak\n"
           "(pemakaian salah, berkas data yang tidak dapat dibaca, rancangan yang tidak dapat\n"
           "dihitung), 3 kolom tidak lolos: ada kasus beban --loads di luar salah satu kurva\n"
           "rencana, atau aturan peraturan (SNI 2847:2019, SNI 1729:2020) dilanggar, juga\n"
           "tanpa --loads. Dengan --code sistem aturan detail hanya peringatan.") +
        "\n" +
        tr("Dengan --design: 0 desain ditemukan (dan, dengan --apply, ditulis), 3 tidak ada\n"
           "kandidat yang memenuhi semua syarat pada setiap kurva run;\n"
           "sesudah menulis tidak pernah 3."));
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
        err << "kolom: " << parseErrorText(e) << "\n" << tryHelp() << "\n";
        return kExitRefused;
    }
    // Only the formats asked for stay, as the shortcut parser leaves them.
    std::erase_if(opt.reports, [](const auto& format) { return !format.second; });
    if (!app.remaining().empty()) {
        err << "kolom: " << extrasText(app.remaining()) << "\n" << tryHelp() << "\n";
        return kExitRefused;
    }
    auto usage = [&](const std::string& message) {
        err << "kolom: " << message << "\n" << tryHelp() << "\n";
        return kExitRefused;
    };
    // A value that is itself an option ("--title --svg") is an option given
    // where the value was due.
    const std::array<std::pair<const char*, const std::string*>, 10> values = {
        {{"--directory", &opt.folder},
         {"--scale", &scaleText},
         {"--loads", &opt.loads},
         {"--title", opt.title ? &*opt.title : nullptr},
         {"--date", opt.date ? &*opt.date : nullptr},
         {"--revision", opt.revision ? &*opt.revision : nullptr},
         {"--bars", &opt.bars},
         {"--profiles", &opt.profiles},
         {"--sizes", &opt.sizes},
         {"--grade", &opt.grade}}};
    for (const auto& [name, value] : values) {
        if (value == nullptr || app.count(name) == 0) continue;
        if (const auto option = optionSpelledBy(app, *value)) {
            return usage(tr("%1: nilainya tidak diberikan (\"%2\" adalah opsi)",
                            {name, printableText(*option)}));
        }
    }
    // A size for pictures that are not written is a mistake in the command.
    if (app.count("--scale") > 0 && !opt.svg && !opt.png && !opt.reportAsked("pdf"))
        return usage(tr("--scale hanya berlaku bersama --svg, --png atau --pdf"));
    opt.scale = scanDecimal(scaleText).value_or(0.0);
    if (!(opt.scale >= kMinPictureScale && opt.scale <= kMaxPictureScale)) {
        return usage("--scale: " + tr("%1 bukan faktor dari %2 sampai %3",
                                      {printableText(scaleText), boxText(kMinPictureScale),
                                       boxText(kMaxPictureScale)}));
    }
    if (opt.title && characterCount(*opt.title) > kMaxTitleCharacters) {
        return usage("--title: " + tr("judul %1 karakter; paling panjang %2 karakter",
                                      {std::to_string(characterCount(*opt.title)),
                                       std::to_string(kMaxTitleCharacters)}));
    }
    // An empty list would silently mean the default one.
    if (app.count("--bars") > 0 && opt.bars.find_first_not_of(" \t") == std::string::npos)
        return usage("--bars: " + tr("daftar diameter kosong; contoh: --bars 13,16,19"));
    if (app.count("--profiles") > 0 && opt.profiles.find_first_not_of(" \t") == std::string::npos)
        return usage("--profiles: " + tr("daftar profil kosong; contoh: --profiles none atau "
                                         "--profiles \"WH 200,WH 250\""));
    if (app.count("--loads") > 0 && opt.loads.empty()) {
        err << "kolom: --loads: " << tr("nama berkas kosong") << "\n" << tryHelp() << "\n";
        return kExitRefused;
    }
    const std::array<std::pair<const char*, bool>, 6> designOnly = {
        {{"--apply", opt.apply},
         {"--bars", app.count("--bars") > 0},
         {"--profiles", app.count("--profiles") > 0},
         {"--top", app.count("--top") > 0},
         {"--sizes", app.count("--sizes") > 0},
         {"--grade", app.count("--grade") > 0}}};
    for (const auto& [name, given] : designOnly) {
        if (given && !opt.design) {
            err << "kolom: " << tr("%1 hanya berlaku dengan --design", {name}) << "\n"
                << tryHelp() << "\n";
            return kExitRefused;
        }
    }
    // The lists are read here too, so that a bad one is refused before any
    // file is read.
    std::string why;
    if (app.count("--bars") > 0 && !parseBarList(opt.bars, why)) return usage(why);
    if (app.count("--profiles") > 0 && !parseProfileList(opt.profiles, why)) return usage(why);
    if (app.count("--grade") > 0 && !gradeIndexByName(opt.grade)) {
        return usage("--grade: " + tr("\"%1\" bukan mutu baja profil; yang diterima: %2",
                                      {printableText(opt.grade), gradeNames()}));
    }
    if (opt.design && opt.loads.empty()) {
        err << "kolom: " << tr("--design memerlukan --loads BERKAS dengan kasus beban") << "\n"
            << tryHelp() << "\n";
        return kExitRefused;
    }
    if (opt.top < 1) {
        err << "kolom: " << tr("--top: %1 bukan jumlah 1 atau lebih", {std::to_string(opt.top)})
            << "\n"
            << tryHelp() << "\n";
        return kExitRefused;
    }
    if (opt.png && !exportModule().available()) {
        err << "kolom: --png: " << tr("kolom ini dibangun tanpa Qt; gunakan --svg") << "\n";
        return kExitRefused;
    }
    if (opt.annotated && !opt.svg && !opt.png) {
        err << "kolom: " << tr("--annotated: hanya bersama --svg atau --png") << "\n"
            << tryHelp() << "\n";
        return kExitRefused;
    }
    for (const ReportFormat& f : reportFormats()) {
        if (opt.reportAsked(f.key) && f.needsExporter && !exportModule().available()) {
            err << "kolom: " << tr("--%1: kolom ini dibangun tanpa Qt", {f.key}) << "\n";
            return kExitRefused;
        }
    }
    return std::nullopt;
}

}  // namespace kolom
