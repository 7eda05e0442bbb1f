#include "app/design_cli.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <ostream>
#include <utility>

#include "analysis/design_basis.h"
#include "analysis/design_sizes.h"
#include "analysis/utilisation.h"
#include "app/cli.h"
#include "app/summary.h"
#include "input/load_cases.h"
#include "model/design_rules.h"
#include "model/number_scan.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/candidate_text.h"
#include "report/design_csv.h"
#include "report/utilisation_text.h"
#include "run/run.h"
#include "translation/translate.h"

namespace kolom {

namespace {

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    for (const char c : text + ",") {
        if (c == ',') {
            const auto first = item.find_first_not_of(" \t");
            const auto last = item.find_last_not_of(" \t");
            items.push_back(first == std::string::npos ? "" : item.substr(first, last - first + 1));
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

std::string barsText(const Candidate& c) { return boxText(c.nbar) + " D" + boxText(c.dbar); }

std::string percent(double ratio) { return fixedNumber(ratio * 100, 2, false); }

}  // namespace

void printExactSummary(std::ostream& out, const HasilKurva& exact) {
    out << "\n"
        << tr("Kurva penampang eksak (%1 titik; tulangan dan profil di dalam blok tekan "
              "tidak dihitung dua kali, blok berhenti di tepi penampang)",
              {std::to_string(exact.totals.n_titik)})
        << "\n";
    writeCurveTable(out, exact);
}

CurveTexts curveTexts(CurveBasis b) {
    BasisTexts t = basisInfo(b).texts();
    return {std::move(t.name), std::move(t.inSentence), std::move(t.column),
            std::move(t.shortName)};
}

std::string curveNames(const std::vector<CurveBasis>& bases) {
    std::string names;
    for (const CurveBasis b : bases) names += (names.empty() ? "" : ", ") + curveTexts(b).name;
    return names;
}

namespace {

// Characters, not bytes: a title may hold more than ASCII.
std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void padded(std::ostream& out, const std::string& s, std::size_t width) {
    out << s << std::string(width - std::min(width, characters(s)), ' ');
}

}  // namespace

std::size_t curveColumnWidth(const std::vector<CurveBasis>& bases) {
    std::size_t width = 16;
    for (const CurveBasis b : bases) width = std::max(width, characters(curveTexts(b).column) + 1);
    return width;
}

void writeCurveColumns(std::ostream& out, const std::vector<CurveBasis>& bases) {
    const std::size_t width = curveColumnWidth(bases);
    for (std::size_t k = 0; k < bases.size(); ++k) {
        if (k + 1 < bases.size()) {
            padded(out, curveTexts(bases[k]).column, width);
        } else {
            out << curveTexts(bases[k]).column;
        }
    }
    out << std::right << "\n";
}

void writeUtilisationCells(std::ostream& out, std::span<const double> u,
                           const UtilisationWords& words, std::size_t width) {
    for (std::size_t j = 0; j < u.size(); ++j) {
        if (j + 1 < u.size()) {
            padded(out, utilisationText(u[j], words), width);
        } else {
            out << utilisationText(u[j], words);
        }
    }
    out << std::right << "\n";
}

void printCasesOnCurves(std::ostream& out, const std::vector<CurveBasis>& bases,
                        const CasesOnCurves& checked) {
    out << "\n"
        << tr("Kasus beban (utilisasi terhadap setiap kurva: %1)", {curveNames(bases)}) << "\n";
    out << std::setw(4) << "No"
        << "  " << std::left << std::setw(20) << tr("Nama") << std::right << std::setw(11)
        << "Pu (kN)" << std::setw(12) << "Mu (kN-m)"
        << "  " << std::left;
    writeCurveColumns(out, bases);
    const UtilisationWords words = utilisationWords();
    const std::size_t width = curveColumnWidth(bases);
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const CaseOnCurves c = checked[k];
        out << std::setw(4) << k + 1 << "  " << paddedName(c.load.name, 20) << std::setw(11)
            << fixedNumber(c.load.Pu, 1, false) << std::setw(12) << fixedNumber(c.load.Mu, 1, false)
            << "  " << std::left;
        writeUtilisationCells(out, c.utilisation, words, width);
    }
    if (const std::size_t g = checked.governing(); g < checked.size()) {
        const CaseOnCurves governing = checked[g];
        std::string line = tr(
            "Kasus penentu: %1, utilisasi %2",
            {printableText(governing.load.name),
             utilisationText(governing.utilisation.empty() ? 0 : governing.utilisation[0], words)});
        for (std::size_t j = 1; j < bases.size() && j < governing.utilisation.size(); ++j)
            line += ", " + curveTexts(bases[j]).shortName + " " +
                    utilisationText(governing.utilisation[j], words);
        out << line << "\n";
    } else {
        out << tr("Tidak ada kasus beban yang terbaca.") << "\n";
    }
}

std::optional<std::vector<double>> parseBarList(const std::string& text, std::string& why) {
    std::vector<double> bars;
    for (const std::string& item : splitList(text)) {
        const std::optional<double> dbar = scanDecimal(item);
        if (!dbar || !(*dbar > 0)) {
            why =
                tr("--bars: \"%1\" bukan diameter tulangan (mm) yang lebih besar dari 0; "
                   "contoh: --bars 13,16,19",
                   {printableText(item)});
            return std::nullopt;
        }
        if (!(*dbar >= kSmallestBarDiameter && *dbar <= kLargestBarDiameter)) {
            why = tr(
                "--bars: diameter tulangan %1 mm di luar rentang %2 sampai %3 mm",
                {printableText(item), boxText(kSmallestBarDiameter), boxText(kLargestBarDiameter)});
            return std::nullopt;
        }
        bars.push_back(*dbar);
    }
    return bars;
}

// "400:800:50" into the sizes it names; empty for anything else.
std::vector<double> parseSizes(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text + ":") {
        if (c == ':') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (parts.size() != 3) return {};
    std::vector<double> mm;
    for (const std::string& p : parts) {
        const std::optional<double> v = scanDecimal(p);
        if (!v || !(*v > 0)) return {};
        mm.push_back(*v);
    }
    return columnSizes(mm[0], mm[1], mm[2]);
}

std::optional<std::vector<int>> parseProfileList(const std::string& text, std::string& why) {
    std::vector<int> profiles;
    for (const std::string& item : splitList(text)) {
        const auto k = profileIndexByName(item);
        if (!k) {
            why = tr(R"(--profiles: "%1" bukan profil katalog (WH 100 .. WH 428) atau "none")",
                     {printableText(item)});
            return std::nullopt;
        }
        profiles.push_back(*k);
    }
    return profiles;
}

void printDesignSearch(std::ostream& out, const DesignSearchResult& result,
                       const std::vector<LoadCase>& cases, const DesignSearchOptions& options,
                       int top) {
    out << tr("Pencarian desain: %1 kandidat, %2 memenuhi semua syarat dan %3 kasus beban "
              "pada setiap kurva (%4)",
              {std::to_string(result.candidateCount), std::to_string(result.valid.size()),
               std::to_string(cases.size()), curveNames(orderedBases(options.curves))})
        << "\n";
    auto header = [&]() {
        out << std::setw(4) << "No"
            << "  " << std::left << std::setw(11) << tr("Tulangan") << std::setw(14) << tr("Profil")
            << std::right << std::setw(16) << tr("Luas baja (mm2)") << std::setw(13)
            << "rho_tul (%)" << std::setw(15) << "rho_total (%)"
            << "  " << std::left << std::setw(20) << tr("Kasus penentu") << tr("utilisasi")
            << std::right << "\n";
    };
    auto row = [&](std::size_t number, const Candidate& c) {
        out << std::setw(4) << number << "  " << std::left << std::setw(11) << barsText(c)
            << std::setw(14) << profileName(c.idx_profil) << std::right << std::setw(16)
            << fixedNumber(c.steelArea(), 1, false) << std::setw(13) << percent(c.barRatio())
            << std::setw(15) << percent(c.steelArea() / c.Ag) << "  "
            << paddedName(c.computed ? std::string_view(cases[c.governingCase].name) : "-", 20)
            << candidateVerdict(c) << "\n";
    };
    if (result.profilesWithoutGrade) {
        out << tr("Profil tidak dicoba: rancangan belum memilih mutu baja profil (fy profil = 0 "
                  "MPa); hanya kolom tanpa profil yang dicari. Beri --grade \"BJ 37\" (BJ 34, "
                  "BJ 37, BJ 41) untuk mencoba profil.")
            << "\n";
    }
    if (!result.valid.empty()) {
        header();
        const std::size_t shown = std::min(result.valid.size(), static_cast<std::size_t>(top));
        for (std::size_t k = 0; k < shown; ++k) row(k + 1, result.valid[k]);
        return;
    }
    out << tr("Tidak ada kandidat yang memenuhi semua syarat.") << "\n";
    if (result.closest) {
        out << tr("Kandidat terdekat (utilisasi terkecil):") << "\n";
        header();
        row(1, *result.closest);
        out << tr("  syarat yang tidak dipenuhi: %1", {candidateFailureText(*result.closest)})
            << "\n";
    }
    out << tr("Alasan gagal (syarat pertama yang tidak dipenuhi, jumlah kandidat):") << "\n";
    for (std::size_t k = 0; k < kCandidateFailureCount; ++k) {
        if (result.failures[k] == 0) continue;
        out << std::setw(8) << result.failures[k] << "  "
            << candidateFailureText(static_cast<CandidateFailure>(k)) << "\n";
    }
}

namespace {

// Design mode for either kind of case: `cases` name them (and are all that
// the printed table and the CSV read), `loads` are what the search checks.
template <class Loads>
std::optional<int> designMode(const DesignRequest& request, const std::vector<LoadCase>& cases,
                              const Loads& loads, DataKolom& d, std::ostream& out,
                              std::ostream& err) {
    if (cases.empty()) {
        err << "kolom: "
            << tr("--design: %1 tidak memuat kasus beban", {printableText(request.loadsPath)})
            << "\n";
        return kExitRefused;
    }
    DesignSearchOptions search;
    search.curves = request.curves;
    search.basis = request.basis;
    search.detailing = request.detailing;
    std::string why;
    if (!request.bars.empty()) {
        const auto bars = parseBarList(request.bars, why);
        if (!bars) {
            err << "kolom: " << why << "\n";
            return kExitRefused;
        }
        search.bars = *bars;
    }
    if (!request.profiles.empty()) {
        const auto profiles = parseProfileList(request.profiles, why);
        if (!profiles) {
            err << "kolom: " << why << "\n";
            return kExitRefused;
        }
        search.profiles = *profiles;
    }
    // A profile is searched with the stored grade, else with --grade; without
    // either only bare columns are, and a list of profiles alone is refused.
    const int storedGrade = d.idx_mutu;
    if (!request.grade.empty()) {
        const std::optional<int> grade = gradeIndexByName(request.grade);
        if (!grade) {
            err << "kolom: "
                << tr("--grade: \"%1\" bukan mutu baja profil", {printableText(request.grade)})
                << "\n";
            return kExitRefused;
        }
        if (hasSteelGrade(d)) {
            if (*grade != d.idx_mutu)
                err << "kolom: " << tr("peringatan") << ": "
                    << tr("--grade %1 tidak dipakai: rancangan sudah memakai mutu baja %2",
                          {std::string(kTabelMutu[static_cast<std::size_t>(*grade)].name),
                           std::string(kTabelMutu[static_cast<std::size_t>(d.idx_mutu)].name)})
                    << "\n";
        } else {
            d.idx_mutu = *grade;
        }
    }
    if (!hasSteelGrade(d) && !search.profiles.empty() &&
        std::find(search.profiles.begin(), search.profiles.end(), kNoProfile) ==
            search.profiles.end()) {
        err << "kolom: "
            << tr("--profiles: rancangan belum memilih mutu baja profil (fy profil = 0 MPa), "
                  "jadi tidak ada profil yang dapat dicoba; beri --grade \"BJ 37\" atau "
                  "--profiles none")
            << "\n";
        return kExitRefused;
    }
    if (designRefusal(d, profileFor(d))) {
        // the bars and profile are replaced, so only the rest must be sound
        DataKolom probe = d;
        probe.nbar = d.bentuk == Bentuk::Persegi ? 4 : 6;
        probe.dbar = 16;
        if (const auto still = designRefusal(probe, profileFor(probe))) {
            err << "kolom: " << tr("ditolak: %1; tidak ada yang ditulis", {translated(*still)})
                << "\n";
            return kExitRefused;
        }
    }
    // The progress line goes before anything is printed after the search.
    std::optional<ProgressLine> progress;
    if (!request.quiet) search.progress = &progress.emplace(err, request.progress);
    DesignSearchResult result;
    if (request.sizes.empty()) {
        result = searchDesigns(d, loads, search);
        if (progress) progress->finish();
    } else {
        const std::vector<double> sizes = parseSizes(request.sizes);
        if (sizes.empty()) {
            err << "kolom: "
                << tr("--sizes: \"%1\" bukan DARI:SAMPAI:LANGKAH dalam mm (paling banyak 1000 "
                      "ukuran), misalnya --sizes 400:800:50",
                      {request.sizes})
                << "\n";
            return kExitRefused;
        }
        SizeSearchResult bySize = searchSizes(d, loads, search, sizes);
        if (progress) progress->finish();
        // the size goes with the chosen bars and profile into the design
        d.h = bySize.h;
        result = std::move(bySize.result);
        if (!request.quiet) {
            out << (bySize.found
                        ? tr("Ukuran kolom h = %1 mm: yang terkecil dari %2 ukuran yang memikul "
                             "semua kasus beban",
                             {boxText(bySize.h), std::to_string(sizes.size())})
                        : tr("Tidak ada ukuran dari %1 sampai %2 mm yang memikul semua kasus "
                             "beban; berikut ukuran terbesar",
                             {boxText(sizes.front()), boxText(sizes.back())}))
                << "\n";
        }
    }
    if (!request.quiet) printDesignSearch(out, result, cases, search, request.top);
    if (request.csv) {
        RunFiles table;
        table.add(RunFileKind::Csv,
                  {kDesignCsvFileName, designCsv(result, cases, orderedBases(request.curves))});
        if (const auto failure = writeRunFiles(request.folder, table)) {
            err << "kolom: " << *failure << "\n";
            return kExitFileError;
        }
        if (!request.quiet)
            out << tr("Ditulis: %1", {(request.folder / kDesignCsvFileName).string()}) << "\n";
    }
    if (result.valid.empty()) return kExitOverloaded;
    if (!request.apply) return kExitDone;
    d = applyCandidate(d, result.valid.front());
    // --grade is stored with the profile it was given for, not with a bare column
    if (d.idx_profil == kNoProfile) d.idx_mutu = storedGrade;
    if (!request.quiet) out << "\n";
    return std::nullopt;
}

}  // namespace

std::optional<int> runDesignMode(const DesignRequest& request, const std::vector<LoadCase>& cases,
                                 DataKolom& d, std::ostream& out, std::ostream& err) {
    return designMode(request, cases, cases, d, out, err);
}

std::optional<int> runDesignMode(const DesignRequest& request,
                                 const std::vector<BiaxialCase>& cases, DataKolom& d,
                                 std::ostream& out, std::ostream& err) {
    // The table and the CSV read the cases' names alone; the loads stay
    // biaxial, so no resultant is ever taken for a moment about one axis.
    std::vector<LoadCase> names;
    std::vector<BiaxialLoad> loads;
    names.reserve(cases.size());
    loads.reserve(cases.size());
    for (const BiaxialCase& c : cases) {
        names.push_back({c.name, std::nan(""), std::nan(""), c.number});
        loads.push_back({c.Pu, c.Mux, c.Muy});
    }
    return designMode(request, names, loads, d, out, err);
}

}  // namespace kolom
