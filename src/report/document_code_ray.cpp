// A design code's governing case on its ray: where the ray from the origin
// through the load meets the code's design curve, and the utilisation there.

#include <string>
#include <utility>
#include <vector>

#include "model/document_number.h"
#include "model/printable_text.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

void addCodeRay(Document& doc, const CodeWorkedPoint& w) {
    if (!w.governing) return;
    const WorkedRay& r = *w.governing;
    const std::string code = basisInfo(w.basis).texts().shortName;
    doc.add(Heading{tr("Kasus penentu pada sinarnya (%1)", {code}), 120});
    const CheckedCase k{w.governingCase, 0};
    doc.add(
        Paragraph{tr("Kasus no. %1 (%2): Pu = %3 kN, Mu = %4 kN-m. Sinar dari titik asal melalui "
                     "beban memotong kurva rencana %5 di titik kapasitas berikut; utilisasi "
                     "adalah perbandingan jarak beban dan jarak kapasitas dari titik asal.",
                     {caseNumber(k, w.caseIndex), printableText(w.governingCase.name), num(r.Pu, 1),
                      num(r.Mu, 1), code})});
    std::vector<std::string> lines;
    switch (r.meets) {
        case RayMeets::Curve:
            lines.push_back(tr("garis netral c = %1 mm, a = β1 c = %2 mm; Pn = %3 kN, Mn = %4 kN-m",
                               {num(r.state->c, 1), num(r.state->a, 1), num(r.state->Pn / 1000, 1),
                                num(r.state->Mn / 1e6, 1)}));
            lines.push_back(tr("εt = %1 pada dt = %2 mm (εty = %3): φ = %4 (Tabel 21.2.2)",
                               {strainText(r.state->eps_t), num(r.state->d_t, 1),
                                strainText(r.state->eps_ty), documentNumber(r.phi, 3, false)}));
            break;
        case RayMeets::TopCut:
            lines.push_back(tr(
                "sinar memotong batas atas kurva rencana φ Pn,max (pasal 22.4.2.1); "
                "pada Pn,max garis netral c = %1 mm, εt = %2: φ = %3",
                {num(r.state->c, 1), strainText(r.state->eps_t), documentNumber(r.phi, 3, false)}));
            break;
        case RayMeets::FullTension:
            lines.push_back(tr("tarik murni: semua tulangan dan profil leleh, φ = %1",
                               {documentNumber(r.phi, 3, false)}));
            break;
    }
    lines.push_back(
        tr("kapasitas pada sinar: φPn = %1 kN, φMn = %2 kN-m", {num(r.phiPn, 1), num(r.phiMn, 1)}));
    lines.push_back(tr("utilisasi = √(Pu² + Mu²) / √(φPn² + φMn²) = %1 / %2 = %3, %4",
                       {num(r.load, 1), num(r.capacity, 1), utilisationCell(r.utilisation),
                        verdict(r.utilisation <= 1)}));
    for (std::string& l : lines) doc.add(Paragraph{std::move(l), true});
}

}  // namespace kolom::document
