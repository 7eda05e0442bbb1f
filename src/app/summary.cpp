#include "app/summary.h"

#include <iomanip>
#include <sstream>
#include <utility>

#include "analysis/utilisation.h"
#include "input/load_cases.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/point_label_text.h"
#include "report/utilisation_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// The window's own names of the choices; the English catalogue adds their meaning.
std::string shapeName(Bentuk b) { return b == Bentuk::Persegi ? tr("Persegi") : tr("Lingkaran"); }
std::string axisName(Sumbu s) { return s == Sumbu::Kuat ? tr("Sumbu Kuat") : tr("Sumbu Lemah"); }

bool inTable(int k, std::size_t size) { return k >= 0 && k < static_cast<int>(size); }

// The profile and its steel grade; a grade without a profile means nothing.
std::string profileAndGrade(const DataKolom& d) {
    if (!isTableProfile(d.idx_profil)) return tr("tanpa profil");
    const std::string grade =
        inTable(d.idx_mutu, kTabelMutu.size())
            ? std::string(kTabelMutu[static_cast<std::size_t>(d.idx_mutu)].name)
            : tr("tanpa mutu");
    return profileName(d.idx_profil) + " " + grade;
}

// "1 bar" but "12 bars": Indonesian says both alike, English does not.
std::string barsText(const DataKolom& d) {
    if (d.nbar == 1) return tr("1 tulangan D%1", {boxText(d.dbar)});
    return tr("%1 tulangan D%2", {boxText(d.nbar), boxText(d.dbar)});
}

}  // namespace

std::string summaryText(const DataKolom& d, const HasilKurva& r) {
    std::ostringstream out;
    out << tr("Rancangan: %1, h = %2 mm, %3 pada d1 = %4 mm, fy %5 MPa, fc %6 MPa, %7, %8",
              {shapeName(d.bentuk), boxText(d.h), barsText(d), boxText(d.d1), boxText(d.fy),
               boxText(d.fc), profileAndGrade(d), axisName(d.sumbu)})
        << "\n\n";
    out << tr("Kurva interaksi (%1 titik; nominal dan dengan faktor reduksi)",
              {std::to_string(r.totals.n_titik)})
        << "\n";
    writeCurveTable(out, r);
    return out.str();
}

void writeCurveTable(std::ostream& out, const HasilKurva& r) {
    out << std::setw(4) << tr("No") << "  " << std::left << std::setw(20) << tr("Keterangan")
        << std::right << std::setw(11) << "Pn (kN)" << std::setw(12) << "Mn (kN-m)" << std::setw(7)
        << "phi" << std::setw(12) << "phiPn (kN)" << std::setw(14) << "phiMn (kN-m)"
        << "\n";
    for (std::size_t k = 0; k < r.TitikKurva.size() && k < r.TitikKurvaReduksi.size(); ++k) {
        const BarisTitikKurva& n = r.TitikKurva[k];
        const BarisTitikKurvaReduksi& red = r.TitikKurvaReduksi[k];
        out << std::setw(4) << k + 1 << "  " << std::left << std::setw(20)
            << pointLabelText(n.Keterangan) << std::right << std::setw(11)
            << fixedNumber(n.Pn, 1, false) << std::setw(12) << fixedNumber(n.Mn, 1, false)
            << std::setw(7) << fixedNumber(red.phi, 2, false) << std::setw(12)
            << fixedNumber(red.phiPn, 1, false) << std::setw(14) << fixedNumber(red.phiMn, 1, false)
            << "\n";
    }
}

namespace {

void appendRight(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

// A name for the table: escaped, and padded by characters, not bytes, so that
// a long or non-ASCII name keeps the columns in line (a long one is not cut).
void appendName(std::string& line, std::string_view name, std::size_t width) {
    const std::string shown = printableText(name);
    line += shown;
    const std::size_t n = characterCount(shown);
    if (n < width) line.append(width - n, ' ');
}

// The table of cases; `of(k)` gives case k's load and utilisation.
template <class Of>
void writeCaseTable(std::ostream& out, std::size_t count, Of of) {
    out << "\n" << tr("Kasus beban (utilisasi terhadap kurva rencana)") << "\n";
    out << std::setw(4) << tr("No") << "  " << std::left << std::setw(20) << tr("Nama")
        << std::right << std::setw(11) << "Pu (kN)" << std::setw(12) << "Mu (kN-m)"
        << "  " << tr("utilisasi") << "\n";
    const UtilisationWords words = utilisationWords();  // looked up once, not per case
    const LoadCase* governing = nullptr;
    double governingU = 0;
    std::string line;  // each line built as text: a million cases print in about a second
    for (std::size_t k = 0; k < count; ++k) {
        const auto [load, u] = of(k);
        line.clear();
        appendRight(line, std::to_string(k + 1), 4);
        line += "  ";
        appendName(line, load->name, 20);
        appendRight(line, fixedNumber(load->Pu, 1, false), 11);
        appendRight(line, fixedNumber(load->Mu, 1, false), 12);
        line += "  ";
        line += utilisationText(u, words);
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        if (!governing || u > governingU) {
            governing = load;
            governingU = u;
        }
    }
    if (governing) {
        out << tr("Kasus penentu: %1, utilisasi %2",
                  {printableText(governing->name), utilisationText(governingU, words)})
            << "\n";
    }
}

}  // namespace

void writeLoadCases(std::ostream& out, const std::vector<CheckedCase>& checked) {
    writeCaseTable(out, checked.size(), [&](std::size_t k) {
        return std::pair{&checked[k].load, checked[k].utilisation};
    });
}

void writeLoadCases(std::ostream& out, const CasesOnCurves& checked) {
    writeCaseTable(out, checked.size(), [&](std::size_t k) {
        return std::pair{&checked.load(k), checked.utilisations(k).front()};
    });
}

std::string paddedName(std::string_view name, std::size_t width) {
    std::string line;
    appendName(line, name, width);
    return line;
}

std::string loadCasesText(const std::vector<CheckedCase>& checked) {
    std::ostringstream out;
    writeLoadCases(out, checked);
    return out.str();
}

std::string verdictLine(const RunVerdict& v) {
    if (!v.codeRules && v.cases == 0) return {};
    std::vector<std::string> why;
    if (v.cases == 0) {
        why.push_back(tr("tidak ada kasus beban (--loads) yang diperiksa"));
    } else if (v.beyond == 0) {
        why.push_back(
            tr("semua kasus beban (%1) di dalam setiap kurva rencana", {std::to_string(v.cases)}));
    } else {
        why.push_back(tr("%1 dari %2 kasus beban melampaui kurva rencana",
                         {std::to_string(v.beyond), std::to_string(v.cases)}));
    }
    if (v.codeRules) {
        why.push_back(v.brokenRules.empty()
                          ? tr("setiap aturan detail peraturan dipenuhi")
                          : tr("aturan peraturan yang dilanggar: %1", {v.brokenRules}));
    }
    const UtilisationWords words = utilisationWords();
    std::string line = tr("Kesimpulan: %1", {v.passes() ? words.ok : words.notOk});
    for (std::size_t k = 0; k < why.size(); ++k) line += (k == 0 ? ": " : "; ") + why[k];
    return line;
}

std::string standardOnlyNote() {
    return tr(
        "Catatan: kurva standar (--code sistem) bukan peraturan yang berlaku; kurva SNI "
        "2847:2019 tidak diperiksa dan aturan detail hanya peringatan.");
}

}  // namespace kolom
