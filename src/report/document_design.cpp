// The table of the design's data: what was entered, the section's totals and
// the key points of each curve of the run.

#include <string>
#include <variant>
#include <vector>

#include "analysis/design_basis.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The exact section's own PnMax, balanced point and Pn_batas (Pn0 is the
// standard curve's: the squash load does not change).
void exactDesignRows(Rows& rows, const HasilKurva& e) {
    const auto& k = e.TitikKurva;
    if (k.size() >= 2) {
        rows.push_back({tr("PnMax, penampang eksak"),
                        tr("%1 kN, Mn = %2 kN-m", {num(k[1].Pn, 1), num(k[1].Mn, 1)})});
    }
    if (const std::size_t b = balancedRow(k)) {
        rows.push_back(
            {tr("Titik balans, penampang eksak"),
             tr("Pnb = %1 kN, Mnb = %2 kN-m", {num(k[b - 1].Pn, 1), num(k[b - 1].Mn, 1)})});
    }
    rows.push_back({tr("Pn_batas, penampang eksak"), num(e.totals.Pn_batas / 1000, 1) + " kN"});
}

// A code curve's own beta1, Pn,max and balanced load.
void codeDesignRows(Rows& rows, CurveBasis basis, const BasisCurve& b) {
    const std::string code = basisInfo(basis).texts().shortName;
    rows.push_back({tr("β1, %1", {code}), num(b.beta1, 3)});
    rows.push_back({tr("Pn,max, %1", {code}), num(b.PnMax, 1) + " kN"});
    rows.push_back({tr("Titik balans, %1", {code}), tr("Pnb = %1 kN", {num(b.Pnb, 1)})});
}

}  // namespace

void addDesignData(Document& doc, const ReportContent& c) {
    const DataKolom& d = c.design;
    const SectionTotals& t = c.result.totals;
    const auto& k = c.result.TitikKurva;
    Rows rows = {
        {tr("Bentuk penampang"), d.bentuk == Bentuk::Persegi ? "Persegi" : "Lingkaran"},
        {d.bentuk == Bentuk::Persegi ? tr("Sisi h") : tr("Diameter h"), val(d.h) + " mm"},
        {tr("Tulangan"), tr("%1 D%2, fy = %3 MPa", {val(d.nbar), val(d.dbar), val(d.fy)})},
        {tr("Jarak pusat tulangan ke tepi d1"), val(d.d1) + " mm"},
        {tr("Mutu beton fc"), val(d.fc) + " MPa"},
        {tr("Profil baja"), profileText(c)},
        {tr("Mutu baja profil"), gradeText(c)},
        {tr("Sumbu lentur"), d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah"},
        {tr("Faktor reduksi"),
         tr("φ kolom = %1, φ balok = %2", {val(d.phi_kolom), val(d.phi_balok)})},
        {tr("Titik tambahan per zona"),
         tr("%1 (%2 titik kurva)", {val(d.n_tambahan), std::to_string(t.n_titik)})},
        {tr("Luas bruto Ag"), num(t.Ag, 0) + " mm²"},
        {tr("Luas tulangan As"), num(t.As_tot, 0) + " mm²"},
        {tr("Luas profil"), num(t.Aprop, 0) + " mm²"},
        {tr("Rasio tulangan / profil / total"),
         num(t.rho_tul, 2) + " % / " + num(t.rho_profil, 2) + " % / " + num(t.rho_total, 2) + " %"},
    };
    if (k.size() >= 2) {
        rows.push_back({"Pn0", num(k[0].Pn, 1) + " kN"});
        rows.push_back({"PnMax", tr("%1 kN, Mn = %2 kN-m", {num(k[1].Pn, 1), num(k[1].Mn, 1)})});
    }
    if (const std::size_t b = balancedRow(k)) {
        rows.push_back({tr("Titik balans"), tr("Pnb = %1 kN, Mnb = %2 kN-m",
                                               {num(k[b - 1].Pn, 1), num(k[b - 1].Mn, 1)})});
    }
    rows.push_back({"Pn_batas", num(t.Pn_batas / 1000, 1) + " kN"});
    rows.push_back({tr("Selimut bersih ke tulangan"), num(d.d1 - d.dbar / 2, 1) + " mm"});
    const ClearDistances gaps = clearDistances(d, c.profile);
    if (gaps.bars) rows.push_back({tr("Jarak bersih antar tulangan"), num(*gaps.bars, 1) + " mm"});
    if (gaps.profile)
        rows.push_back({tr("Jarak bersih profil ke tulangan"), num(*gaps.profile, 1) + " mm"});
    for (const RunCurve& f : c.further) {
        if (const auto* e = std::get_if<HasilKurva>(&f.curve)) exactDesignRows(rows, *e);
        if (const auto* b = std::get_if<BasisCurve>(&f.curve)) codeDesignRows(rows, f.basis, *b);
    }
    doc.add(Heading{tr("Data desain")});
    doc.add(rowsTable(
        {{tr("Besaran"), 190, Align::Left}, {tr("Nilai"), kContentWidth - 190, Align::Left}},
        std::move(rows)));
}

}  // namespace kolom::document
