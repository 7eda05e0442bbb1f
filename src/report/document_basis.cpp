// The basis of each curve, the material model and its assumptions, the
// formulae with this design's values, and what the report does not check.
// Every value is the analysis's (standardWorkedPoint, the curve's totals).

#include <string>
#include <vector>

#include "analysis/section_forces.h"
#include "analysis/standard_worked_point.h"
#include "graphics/report_section.h"
#include "model/document_number.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

void addBasis(Document& doc, const ReportContent& c) {
    const DataKolom& d = c.design;
    const SectionTotals& t = c.result.totals;
    const bool withProfile = hasProfile(d, c.profile);
    const StandardWorkedPoint w = standardWorkedPoint(d, c.profile, c.result, withProfile);
    doc.add(Heading{tr("Dasar perhitungan")});
    for (const BasisText& b : basisTexts(c))
        doc.add(Paragraph{b.name + ": " + b.model + "; " + b.phi + ".", true});
    doc.add(
        Paragraph{tr("Aturan yang ditambahkan program (detail penulangan, faktor reduksi "
                     "regangan) mengikuti SNI 2847:2019 dan SNI 1729:2020 bab I; pasalnya "
                     "disebut pada setiap pemeriksaan.")});
    doc.add(Paragraph{c.codeInForce
                          ? tr("Peraturan yang berlaku (bawaan): setiap kasus beban diperiksa pada "
                               "setiap kurva di atas, dan aturan detail peraturan ikut menentukan "
                               "kesimpulan; kurva standar tetap kurva Kolom.out.")
                          : standardOnlyText()});
    doc.add(Heading{tr("Asumsi")});
    for (const std::string& s : {
             tr("Penampang datar tetap datar: regangan berubah linear terhadap jarak dari garis "
                "netral."),
             tr("Regangan beton batas εcu = %1 pada serat tekan terluar; beton tidak memikul "
                "tarik.",
                {val(w.ecu)}),
             tr("Blok tegangan persegi ekuivalen 0,85 fc sedalam a = β1 c; β1 = %1 untuk fc = %2 "
                "MPa (0,85 sampai fc = 30 MPa, berkurang 0,05 tiap 7 MPa, paling kecil 0,65).",
                {num(w.beta1, 3), val(d.fc)}),
         }) {
        doc.add(Paragraph{s, true});
    }
    if (withProfile) {
        doc.add(Paragraph{
            tr("Tulangan dan profil elastis-plastis sempurna, Es = %1 MPa; εty = fy / Es = "
               "%2, εyp = fyp / Es = %3.",
               {num(kEs, 0), strainText(w.eps_ty), strainText(w.eps_yp)}),
            true});
        doc.add(Paragraph{tr("Tulangan sepusat pada lapis-lapisnya; profil dibagi atas pias "
                             "sejajar sumbu lentur."),
                          true});
    } else {
        doc.add(Paragraph{tr("Tulangan elastis-plastis sempurna, Es = %1 MPa; εty = fy / Es = %2.",
                             {num(kEs, 0), strainText(w.eps_ty)}),
                          true});
        doc.add(Paragraph{tr("Tulangan sepusat pada lapis-lapisnya; tanpa profil baja."), true});
    }
    doc.add(Heading{tr("Rumus")});
    for (const std::string& s : {
             tr("Po = 0,85 fc (Ag − As − Ap) + fy As + fyp Ap = %1 kN", {num(t.Pn0 / 1000, 1)}),
             tr("Pn,max = 0,80 Po = %1 kN", {num(t.PnMax / 1000, 1)}),
             tr("β1 = 0,85 − 0,05 (fc − 30) / 7, dibatasi 0,65 ≤ β1 ≤ 0,85: β1 = %1",
                {num(w.beta1, 3)}),
             tr("cb = d · 600 / (600 + fy) = %1 · 600 / (600 + %2) = %3 mm (d: lapis tulangan "
                "terdalam)",
                {num(w.d_t, 1), val(d.fy), num(w.cb, 1)}),
             tr("Pn_batas = min(0,1 fc Ag; Pnb) = %1 kN", {num(t.Pn_batas / 1000, 1)}),
             tr("φ = %1 untuk Pn > Pn_batas; φ = %2 − Pn (%2 − %1) / Pn_batas untuk 0 < Pn ≤ "
                "Pn_batas; φ = %2 untuk Pn ≤ 0",
                {val(d.phi_kolom), val(d.phi_balok)}),
         }) {
        doc.add(Paragraph{s, true});
    }
    doc.add(Heading{tr("Yang tidak diperiksa laporan ini")});
    std::vector<std::string> unchecked = {
        tr("Kelangsingan dan efek orde kedua: momen yang dimasukkan harus sudah memuatnya "
           "(SNI 2847:2019 pasal 6.6)."),
        tr("Lentur biaksial: setiap kasus memuat satu momen terhadap sumbu lentur yang "
           "dipilih."),
        tr("Geser, sengkang dan pengekangan (SNI 2847:2019 pasal 22.5, 25.7 dan 18.7.5)."),
        tr("Panjang penyaluran, sambungan lewatan dan penghubung geser profil."),
    };
    // A run of biaxial cases checks both moments.
    if (c.biaxial) unchecked.erase(unchecked.begin() + 1);
    for (const std::string& s : unchecked) doc.add(Paragraph{s, true});
}

}  // namespace kolom::document
