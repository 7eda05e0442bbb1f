#include "app/biaxial_summary.h"

#include <iomanip>
#include <ostream>
#include <string>

#include "app/design_cli.h"
#include "app/summary.h"
#include "model/number_text.h"
#include "model/printable_text.h"
#include "report/utilisation_text.h"
#include "translation/translate.h"

namespace kolom {

void printBiaxialCasesOnCurves(std::ostream& out, const std::vector<CurveBasis>& bases,
                               const BiaxialCasesOnCurves& checked) {
    out << "\n"
        << tr("Kasus beban biaksial (utilisasi terhadap setiap kurva: %1; sudut momen 0 "
              "derajat searah +Muy, 90 derajat searah +Mux)",
              {curveNames(bases)})
        << "\n";
    out << std::setw(4) << "No"
        << "  " << std::left << std::setw(20) << tr("Nama") << std::right << std::setw(11)
        << "Pu (kN)" << std::setw(12) << "Mux (kN-m)" << std::setw(12) << "Muy (kN-m)"
        << std::setw(9) << tr("Sudut") << "  " << std::left;
    writeCurveColumns(out, bases);
    const UtilisationWords words = utilisationWords();
    const std::size_t width = curveColumnWidth(bases);
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const BiaxialCase& c = checked.load(k);
        out << std::setw(4) << k + 1 << "  " << paddedName(c.name, 20) << std::right
            << std::setw(11) << fixedNumber(c.Pu, 1, false) << std::setw(12)
            << fixedNumber(c.Mux, 1, false) << std::setw(12) << fixedNumber(c.Muy, 1, false)
            << std::setw(9) << fixedNumber(momentAngleDegrees(c.Mux, c.Muy), 1, false) << "  "
            << std::left;
        writeUtilisationCells(out, checked.utilisations(k), words, width);
    }
    const std::size_t g = checked.governing();
    if (g == checked.size()) {
        out << tr("Tidak ada kasus beban yang terbaca.") << "\n";
        return;
    }
    const BiaxialCase& c = checked.load(g);
    const auto u = checked.utilisations(g);
    std::string line =
        tr("Kasus penentu: %1 (Pu %2 kN, Mux %3 kN-m, Muy %4 kN-m, sudut %5 "
           "derajat), utilisasi %6",
           {printableText(c.name), fixedNumber(c.Pu, 1, false), fixedNumber(c.Mux, 1, false),
            fixedNumber(c.Muy, 1, false), fixedNumber(momentAngleDegrees(c.Mux, c.Muy), 1, false),
            utilisationText(u.empty() ? 0 : u[0], words)});
    for (std::size_t j = 1; j < bases.size() && j < u.size(); ++j)
        line += ", " + curveTexts(bases[j]).shortName + " " + utilisationText(u[j], words);
    out << line << "\n";
}

}  // namespace kolom
