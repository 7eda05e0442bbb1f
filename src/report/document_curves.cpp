// The tables of the run's curves: the standard curve, then each further
// curve with what it is.

#include <string>
#include <variant>
#include <vector>

#include "analysis/design_basis.h"
#include "model/document_number.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "report/point_label_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

Table curveTable(const HasilKurva& r) {
    const auto& k = r.TitikKurva;
    const auto& red = r.TitikKurvaReduksi;
    RowCells rowAt = [&k, &red](std::size_t i) {
        return std::vector<std::string>{
            std::to_string(i + 1), pointLabelText(k[i].Keterangan),      num(k[i].Pn, 1),
            num(k[i].Mn, 1),       documentNumber(red[i].phi, 2, false), num(red[i].phiPn, 1),
            num(red[i].phiMn, 1)};
    };
    return {{{tr("No"), 30, Align::Right},
             {tr("Keterangan"), 125, Align::Left, true},
             {"Pn (kN)", 70, Align::Right},
             {"Mn (kN-m)", 70, Align::Right},
             {"φ", 40, Align::Right},
             {"φPn (kN)", 80, Align::Right},
             {"φMn (kN-m)", kContentWidth - 415, Align::Right}},
            std::min(k.size(), red.size()),
            std::move(rowAt),
            std::nullopt};
}

// A code curve's points with the net tensile strain of the deepest layer and
// the reduction factor it gives, and the neutral-axis depth.
Table codeCurveTable(const BasisCurve& b) {
    RowCells rowAt = [&b](std::size_t i) {
        const BasisPoint& k = b.points[i];
        return std::vector<std::string>{std::to_string(i + 1),
                                        pointLabelText(k.label),
                                        num(k.Pn, 1),
                                        num(k.Mn, 1),
                                        k.eps_t ? documentNumber(*k.eps_t, 5, false) : "–",
                                        documentNumber(k.phi, 3, false),
                                        num(k.phiPn, 1),
                                        num(k.phiMn, 1),
                                        k.c > 0 ? num(k.c, 1) : "–"};
    };
    return {{{tr("No"), 24, Align::Right},
             {tr("Keterangan"), 100, Align::Left, true},
             {"Pn (kN)", 58, Align::Right},
             {"Mn (kN-m)", 58, Align::Right},
             {"εt", 50, Align::Right},
             {"φ", 34, Align::Right},
             {"φPn (kN)", 58, Align::Right},
             {"φMn (kN-m)", 66, Align::Right},
             {"c (mm)", kContentWidth - 448, Align::Right}},
            b.points.size(),
            std::move(rowAt),
            std::nullopt};
}

void addExactCurve(Document& doc, const HasilKurva& e) {
    doc.add(Heading{tr("Kurva interaksi penampang eksak")});
    doc.add(Paragraph{
        tr("Analisis yang sama dengan dua koreksi fisik: tulangan dan pias profil di dalam "
           "blok tekan memikul tegangannya dikurangi 0,85 fc (beton yang dipindahkannya "
           "tidak dihitung dua kali), dan blok tekan persegi berhenti di tepi penampang (a "
           "paling besar h). Kurva di atas tetap kurva standar; kurva ini digambar "
           "putus-putus pada diagram.")});
    doc.add(Space{4});
    doc.add(curveTable(e));
}

void addCodeCurve(Document& doc, CurveBasis basis, const BasisCurve& b) {
    const BasisTexts t = basisInfo(basis).texts();
    doc.add(Heading{tr("Kurva interaksi %1", {t.shortName})});
    doc.add(Paragraph{fillIn(t.curveParagraph, {num(b.beta1, 3), num(b.PnMax, 1)})});
    doc.add(Space{4});
    doc.add(codeCurveTable(b));
}

}  // namespace

void addCurveTables(Document& doc, const ReportContent& c) {
    doc.add(Heading{tr("Kurva interaksi")});
    doc.add(curveTable(c.result));
    for (const RunCurve& f : c.further) {
        if (const auto* e = std::get_if<HasilKurva>(&f.curve)) addExactCurve(doc, *e);
        if (const auto* b = std::get_if<BasisCurve>(&f.curve)) addCodeCurve(doc, f.basis, *b);
    }
}

}  // namespace kolom::document
