// The verdict first: the governing case on each curve and whether the
// column carries every case, the number of warnings, then the basis.

#include <string>
#include <utility>
#include <vector>

#include "model/printable_text.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

// The lines of the governing cases and the count of the cases beyond a curve.
struct CaseLines {
    std::vector<std::string> lines;
    std::size_t cases = 0, over = 0;
};

std::string countLine(std::size_t over, std::size_t cases) {
    return over == 0 ? tr("Semua %1 kasus beban di dalam kurva rencana.", {std::to_string(cases)})
                     : tr("%1 dari %2 kasus beban melampaui kurva rencana.",
                          {std::to_string(over), std::to_string(cases)});
}

CaseLines biaxialLines(const BiaxialReport& b) {
    CaseLines out;
    out.cases = b.checked.size();
    const std::size_t curves = std::min(b.bases.size(), b.checked.curveCount());
    for (std::size_t k = 0; k < out.cases; ++k) out.over += b.checked.ok(k) ? 0 : 1;
    for (std::size_t j = 0; j < curves; ++j) {
        const std::size_t g = governingIndex(curveUtilisations(b.checked, j));
        const double u = b.checked.utilisations(g)[j];
        out.lines.push_back(
            tr("%1: kasus penentu no. %2 (%3), utilisasi %4, %5",
               {basisText(b.bases[j]).name, caseNumber(b.checked, g),
                printableText(b.checked.load(g).name.str()), utilisationCell(u), verdict(u <= 1)}));
    }
    out.lines.push_back(countLine(out.over, out.cases));
    return out;
}

CaseLines uniaxialLines(const ReportContent& c) {
    CaseLines out;
    out.cases = c.cases.size();
    std::vector<std::pair<std::string, std::vector<double>>> curves(1);
    curves[0].first = basisText(CurveBasis::Standard).name;
    for (const CheckedCase& k : c.cases) curves[0].second.push_back(k.utilisation);
    std::vector<std::vector<double>> further = furtherUtilisations(c);
    for (std::size_t j = 0; j < c.further.size(); ++j)
        curves.emplace_back(basisText(c.further[j].basis).name, std::move(further[j]));
    for (std::size_t i = 0; i < c.cases.size(); ++i) {
        bool caseOk = true;
        for (const auto& [name, u] : curves) caseOk = caseOk && u[i] <= 1;
        if (!caseOk) ++out.over;
    }
    for (const auto& [name, u] : curves) {
        const std::size_t g = governingIndex(u);
        const CheckedCase& k = c.cases[g];
        out.lines.push_back(tr("%1: kasus penentu no. %2 (%3), utilisasi %4, %5",
                               {name, caseNumber(k, g), printableText(k.load.name),
                                utilisationCell(u[g]), verdict(u[g] <= 1)}));
    }
    out.lines.push_back(countLine(out.over, out.cases));
    return out;
}

}  // namespace

void addVerdict(Document& doc, const ReportContent& c) {
    CaseLines cases;
    if (c.biaxial && !c.biaxial->checked.empty()) {
        cases = biaxialLines(*c.biaxial);
    } else if (!c.biaxial && !c.cases.empty()) {
        cases = uniaxialLines(c);
    } else {
        cases.lines.push_back(tr("Tidak ada kasus beban yang diperiksa."));
    }
    std::vector<std::string> lines = std::move(cases.lines);
    // With a design code the rules of its table are checks of the verdict:
    // a broken one fails the column whatever the cases give.
    std::size_t failedRules = 0;
    for (const DetailingRow& r : c.detailing) failedRules += r.ok ? 0 : 1;
    if (!c.detailing.empty()) {
        lines.push_back(
            failedRules == 0
                ? tr("Aturan detail peraturan: semua %1 dipenuhi.",
                     {std::to_string(c.detailing.size())})
                : tr("Aturan detail peraturan yang dilanggar: %1 dari %2, kolom "
                     "TIDAK OK.",
                     {std::to_string(failedRules), std::to_string(c.detailing.size())}));
        for (const DetailingRow& r : c.detailing) {
            if (!r.ok)
                lines.push_back("• " + r.rule + ": " + r.value + " (" + r.limit + ", " + r.clause +
                                ")");
        }
        lines.push_back(tr("Peringatan: %1", {std::to_string(c.warnings.size())}));
    } else {
        lines.push_back(tr("Peringatan detail: %1", {std::to_string(c.warnings.size())}));
    }
    for (const std::string& w : c.warnings) lines.push_back("• " + w);
    std::string basis;
    for (const BasisText& b : basisTexts(c))
        basis += (basis.empty() ? "" : "; ") + b.name + " (" + b.brief + ")";
    lines.push_back(tr("Dasar: %1; lihat Dasar perhitungan", {basis}));
    if (!c.codeInForce) lines.push_back(standardOnlyText());

    const bool failed = (cases.cases > 0 && cases.over > 0) || failedRules > 0;
    std::string head = failed             ? tr("KESIMPULAN: TIDAK OK")
                       : cases.cases == 0 ? tr("KESIMPULAN")
                                          : tr("KESIMPULAN: OK");
    doc.add(VerdictBox{std::move(head), std::move(lines), failed});
}

}  // namespace kolom::document
