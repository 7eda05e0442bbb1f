// The balanced point worked out by hand: the standard curve's from the
// state it stored, a design code's from its worked state; every strain,
// force and sum is the analysis's.

#include <cmath>
#include <string>
#include <vector>

#include "analysis/standard_worked_point.h"
#include "graphics/report_section.h"
#include "graphics/strain_diagram.h"
#include "model/document_number.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

// The strain diagram, 340 points wide, centred.
Figure strainFigure(const StrainProfile& profile) {
    Figure f;
    f.draw = [profile](DrawingSurface& s) { plotStrainDiagram(s, profile); };
    f.surfaceWidth = kStrainDiagramWidth;
    f.surfaceHeight = kStrainDiagramHeight;
    f.width = 340;
    f.after = 6;
    f.caption = tr("tekan") + " / " + tr("tarik");
    return f;
}

StrainProfile profileOf(const WorkedState& st, double h, double ecu) {
    StrainProfile profile;
    profile.h = h;
    profile.c = st.c;
    profile.ecu = ecu;
    profile.eyBars = st.eps_ty;
    profile.ecuLabel = "εcu = " + val(ecu);
    profile.eyLabel = "εty = " + strainText(st.eps_ty);
    profile.cLabel = "c = " + num(st.c, 1) + " mm";
    profile.compressionLabel = tr("tekan");
    profile.tensionLabel = tr("tarik");
    for (const WorkedLayer& l : st.bars)
        profile.levels.push_back({l.y, l.strain, strainText(l.strain)});
    for (const StrainAt& f : st.profileFaces)
        profile.levels.push_back({f.y, f.strain, strainText(f.strain)});
    return profile;
}

}  // namespace

void addStandardWorkedPoint(Document& doc, const ReportContent& c) {
    const DataKolom& d = c.design;
    const StandardWorkedPoint w =
        standardWorkedPoint(d, c.profile, c.result, hasProfile(d, c.profile));
    if (!w.balanced) return;
    const WorkedState& st = *w.balanced;
    doc.add(Heading{tr("Titik balans, dihitung terurai"), 200});
    doc.add(
        Paragraph{tr("c = cb = %1 mm, a = β1 c = %2 · %1 = %3 mm, Cc = %4 kN pada y0 = %5 mm "
                     "dari sisi tekan. Regangan ε = %6 (c − y) / c, tekan positif; gaya tekan "
                     "positif; lengan dan momen terhadap pusat penampang.",
                     {num(st.c, 1), num(st.beta1, 3), num(st.a, 1), num(st.Cc / 1000, 1),
                      num(st.y0, 1), val(w.ecu)})});
    doc.add(strainFigure(profileOf(st, d.h, w.ecu)));

    std::vector<std::vector<std::string>> rows;
    auto add = [&](const std::string& what, const WorkedLayer& l) {
        rows.push_back({what, num(l.y, 1), l.area > 0 ? num(l.area, 0) : "", strainText(l.strain),
                        l.area > 0 ? num(l.stress, 1) : "", num(l.force / 1000, 1), num(l.arm, 1),
                        num(l.moment / 1e6, 1)});
    };
    rows.push_back({tr("Blok beton"), num(st.y0, 1), "", "", "", num(st.Cc / 1000, 1),
                    num(st.CcArm, 1), num(st.CcMoment / 1e6, 1)});
    for (std::size_t k = 0; k < st.bars.size(); ++k)
        add(tr("Tulangan lapis %1", {std::to_string(k + 1)}), st.bars[k]);
    for (std::size_t k = 0; k < st.strips.size(); ++k) {
        if (st.strips[k].area > 0) add(tr("Pias profil %1", {std::to_string(k + 1)}), st.strips[k]);
    }
    rows.push_back({tr("Jumlah"), "", "", "", "", num(st.Pn / 1000, 1), "", num(st.Mn / 1e6, 1)});
    doc.add(rowsTable({{tr("Unsur"), 95, Align::Left, true},
                       {"y (mm)", 50, Align::Right},
                       {"A (mm²)", 50, Align::Right},
                       {"ε", 55, Align::Right},
                       {"f (MPa)", 55, Align::Right},
                       {"F (kN)", 65, Align::Right},
                       {tr("lengan (mm)"), 60, Align::Right},
                       {"M (kN-m)", kContentWidth - 430, Align::Right}},
                      std::move(rows)));
    doc.add(
        Paragraph{tr("Pnb = ΣF = %1 kN, Mnb = ΣM = %2 kN-m: baris titik balans pada tabel kurva.",
                     {num(std::fabs(st.Pn) / 1000, 1), num(st.Mn / 1e6, 1)})});
}

void addCodeWorkedPoint(Document& doc, const ReportContent& c, const CodeWorkedPoint& w) {
    const WorkedState& st = w.balanced;
    const DataKolom& d = c.design;
    const std::string code = basisInfo(w.basis).texts().shortName;
    doc.add(Heading{tr("Titik balans %1, dihitung terurai", {code}), 200});
    doc.add(Paragraph{
        tr("c = cb = dt · 600 / (600 + fy) = %1 · 600 / (600 + %2) = %3 mm, a = β1 c = %4 · "
           "%3 = %5 mm (β1 menurut Tabel 22.2.2.4.3), Cc = 0,85 fc · luas blok = %6 kN pada "
           "y0 = %7 mm dari sisi tekan. Regangan ε = 0,003 (c − y) / c, tekan positif; gaya "
           "tekan positif. Tulangan dan pias profil di dalam blok memikul f − 0,85 fc · s "
           "(s: bagian luasnya di dalam blok), karena beton yang digantikannya sudah "
           "terhitung dalam Cc; lengan dan momen terhadap pusat penampang.",
           {num(st.d_t, 1), val(d.fy), num(st.c, 1), num(st.beta1, 3), num(st.a, 1),
            num(st.Cc / 1000, 1), num(st.y0, 1)})});
    doc.add(strainFigure(profileOf(st, d.h, kCrushingStrain)));

    std::vector<std::vector<std::string>> rows;
    rows.push_back({tr("Blok beton"), num(st.y0, 1), "", "", "", "", num(st.Cc / 1000, 1),
                    num(st.CcArm, 1), num(st.CcMoment / 1e6, 1)});
    auto add = [&](const std::string& what, const WorkedLayer& l) {
        rows.push_back({what, num(l.y, 1), num(l.area, 0), strainText(l.strain), num(l.stress, 1),
                        l.displaced > 0 ? num(l.displaced, 2) : "–", num(l.force / 1000, 1),
                        num(l.arm, 1), num(l.moment / 1e6, 1)});
    };
    for (std::size_t k = 0; k < st.bars.size(); ++k)
        add(tr("Tulangan lapis %1", {std::to_string(k + 1)}), st.bars[k]);
    for (std::size_t k = 0; k < st.strips.size(); ++k) {
        if (st.strips[k].area > 0) add(tr("Pias profil %1", {std::to_string(k + 1)}), st.strips[k]);
    }
    rows.push_back(
        {tr("Jumlah"), "", "", "", "", "", num(st.Pn / 1000, 1), "", num(st.Mn / 1e6, 1)});
    doc.add(rowsTable({{tr("Unsur"), 90, Align::Left},
                       {"y (mm)", 42, Align::Right},
                       {"A (mm²)", 46, Align::Right},
                       {"ε", 50, Align::Right},
                       {"f (MPa)", 46, Align::Right},
                       {"0,85 fc · s (MPa)", 50, Align::Right},
                       {"F (kN)", 50, Align::Right},
                       {tr("lengan (mm)"), 48, Align::Right},
                       {"M (kN-m)", kContentWidth - 422, Align::Right}},
                      std::move(rows)));
    doc.add(Paragraph{
        tr("Pnb = ΣF = %1 kN, Mnb = ΣM = %2 kN-m: baris Kondisi Balans pada tabel kurva "
           "%3. εt = 0,003 (dt − c) / c = %4 pada dt = %5 mm, sama dengan εty = fy / Es = "
           "%6: φ = %7 (Tabel 21.2.2).",
           {num(st.Pn / 1000, 1), num(st.Mn / 1e6, 1), code, strainText(st.eps_t), num(st.d_t, 1),
            strainText(st.eps_ty), documentNumber(st.phi, 3, false)})});
    addCodeRay(doc, w);
}

}  // namespace kolom::document
