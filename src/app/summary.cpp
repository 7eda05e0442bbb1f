#include "app/summary.h"

#include <iomanip>
#include <sstream>

#include "analysis/utilisation.h"
#include "model/load_cases.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/utilisation_text.h"

namespace kolom {

namespace {

std::string shapeName(Bentuk b) {
    return b == Bentuk::Persegi ? "Persegi (square)" : "Lingkaran (circular)";
}
std::string axisName(Sumbu s) {
    return s == Sumbu::Kuat ? "Sumbu Kuat (strong axis)" : "Sumbu Lemah (weak axis)";
}
std::string gradeName(int k) {
    if (k < 0 || k >= static_cast<int>(kTabelMutu.size())) return "no grade";
    return std::string(kTabelMutu[static_cast<std::size_t>(k)].name);
}

}  // namespace

std::string profileName(int k) {
    if (k < 0 || k >= static_cast<int>(kTabelProfil.size())) return "no profile";
    return std::string(kTabelProfil[static_cast<std::size_t>(k)].name);
}

std::string summaryText(const DataKolom& d, const HasilKurva& r) {
    std::ostringstream out;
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
    return out.str();
}

namespace {

void appendRight(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

// A name for the table: escaped, and padded by characters, not bytes, so that
// a long or non-ASCII name keeps the columns in line (a long one is not cut).
void appendName(std::string& line, const std::string& name, std::size_t width) {
    const std::string shown = printableText(name);
    line += shown;
    const std::size_t n = characterCount(shown);
    if (n < width) line.append(width - n, ' ');
}

}  // namespace

void writeLoadCases(std::ostream& out, const std::vector<CheckedCase>& checked) {
    out << "\nLoad cases (utilisation against the design curve)\n";
    out << std::setw(4) << "No"
        << "  " << std::left << std::setw(20) << "Name" << std::right << std::setw(11) << "Pu (kN)"
        << std::setw(12) << "Mu (kN-m)"
        << "  utilisation\n";
    const CheckedCase* governing = nullptr;
    std::string line;  // each line built as text: a million cases print in about a second
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const CheckedCase& c = checked[k];
        line.clear();
        appendRight(line, std::to_string(k + 1), 4);
        line += "  ";
        appendName(line, c.load.name, 20);
        appendRight(line, fixedNumber(c.load.Pu, 1, false), 11);
        appendRight(line, fixedNumber(c.load.Mu, 1, false), 12);
        line += "  ";
        line += utilisationText(c.utilisation);
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        if (!governing || c.utilisation > governing->utilisation) governing = &c;
    }
    if (governing) {
        out << "Governing case: " << printableText(governing->load.name) << ", utilisation "
            << utilisationText(governing->utilisation) << "\n";
    }
}

std::string loadCasesText(const std::vector<CheckedCase>& checked) {
    std::ostringstream out;
    writeLoadCases(out, checked);
    return out.str();
}

}  // namespace kolom
