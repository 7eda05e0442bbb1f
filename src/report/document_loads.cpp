// The load checks: every case under its own number with its utilisation and
// verdict on each curve of the report, the standard curve first, then the
// governing case of each; then the detailing rules and the warnings.

#include <memory>
#include <string>
#include <vector>

#include "model/printable_text.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

std::vector<Column> loadColumnsFor(const std::vector<CurveBasis>& bases) {
    if (bases.size() == 1) {
        return {
            {tr("No"), 30, Align::Right},        {tr("Nama"), 165, Align::Left, true},
            {"Pu (kN)", 75, Align::Right},       {"Mu (kN-m)", 75, Align::Right},
            {tr("Utilisasi"), 75, Align::Right}, {tr("Hasil"), kContentWidth - 420, Align::Left}};
    }
    if (bases.size() == 2) {
        const LoadColumns second = loadColumns(bases[1]);
        return {{tr("No"), 24, Align::Right},
                {tr("Nama"), 90, Align::Left, true},
                {"Pu (kN)", 60, Align::Right},
                {"Mu (kN-m)", 60, Align::Right},
                {tr("Utilisasi"), 50, Align::Right},
                {tr("Hasil"), 54, Align::Left},
                {second.utilisation, 76, Align::Right},
                {second.verdict, kContentWidth - 414, Align::Left}};
    }
    // Narrower name and load columns, the rest shared by the curves' pairs; a
    // long title or name wraps in its cell.
    std::vector<Column> cols = {{tr("No"), 24, Align::Right},
                                {tr("Nama"), 72, Align::Left, true},
                                {"Pu (kN)", 60, Align::Right},
                                {"Mu (kN-m)", 60, Align::Right}};
    const double pair = (kContentWidth - 216) / static_cast<double>(bases.size());
    for (const CurveBasis b : bases) {
        const LoadColumns t = loadColumns(b);
        cols.push_back({t.utilisation, pair - 48, Align::Right});
        cols.push_back({t.verdict, 48, Align::Left});
    }
    return cols;
}

void addLoadTable(Document& doc, const ReportContent& c) {
    auto u = std::make_shared<std::vector<std::vector<double>>>(furtherUtilisations(c));
    std::vector<double> standard;
    standard.reserve(c.cases.size());
    for (const CheckedCase& k : c.cases) standard.push_back(k.utilisation);
    u->insert(u->begin(), std::move(standard));
    const std::vector<CurveBasis> bases = reportBases(c);

    RowCells rowAt = [&c, u, ok = verdict(true), notOk = verdict(false)](std::size_t i) {
        const CheckedCase& k = c.cases[i];
        std::vector<std::string> row = {caseNumber(k, i), printableText(k.load.name),
                                        num(k.load.Pu, 1), num(k.load.Mu, 1)};
        for (const std::vector<double>& on : *u) {
            row.push_back(utilisationCell(on[i]));
            row.push_back(on[i] <= 1 ? ok : notOk);
        }
        return row;
    };
    std::size_t largest = c.cases.size();
    for (const CheckedCase& k : c.cases) largest = std::max(largest, k.load.number);
    doc.add(
        Table{loadColumnsFor(bases), c.cases.size(), std::move(rowAt), std::to_string(largest)});

    if (bases.size() == 1) {
        const std::size_t g = governingIndex((*u)[0]);
        const CheckedCase& gc = c.cases[g];
        doc.add(Paragraph{tr("Kasus penentu: no. %1 (%2), utilisasi %3, %4",
                             {caseNumber(gc, g), printableText(gc.load.name),
                              utilisationCell(gc.utilisation), verdict(gc.ok())})});
        return;
    }
    for (std::size_t j = 0; j < bases.size(); ++j) {
        const std::size_t g = governingIndex((*u)[j]);
        const CheckedCase& gc = c.cases[g];
        const std::string number = caseNumber(gc, g), name = printableText(gc.load.name);
        const std::string on = utilisationCell((*u)[j][g]), v = verdict((*u)[j][g] <= 1);
        doc.add(Paragraph{governingLine(bases[j], {number, name, on, v})});
    }
}

}  // namespace

void addLoadChecks(Document& doc, const ReportContent& c) {
    doc.add(Heading{tr("Pemeriksaan beban"), 3 * kRowHeight});
    if (c.biaxial) {
        doc.add(Paragraph{tr("%1 kasus beban lentur dua arah (Pu, Mux, Muy): lihat Diagram Mx–My.",
                             {std::to_string(c.biaxial->checked.size())})});
    } else if (c.cases.empty()) {
        doc.add(Paragraph{tr("Tidak ada kasus beban: titik beban data bernilai 0.")});
    } else {
        if (c.storedLoadPoint) doc.add(Paragraph{tr("Titik beban dari berkas data (Pu, Mu).")});
        addLoadTable(doc, c);
    }
    doc.add(Space{6});
}

void addDetailing(Document& doc, const ReportContent& c) {
    if (!c.detailing.empty()) {
        doc.add(Heading{tr("Pemeriksaan detail penulangan")});
        std::vector<std::vector<std::string>> rows;
        rows.reserve(c.detailing.size());
        for (const DetailingRow& r : c.detailing)
            rows.push_back({r.rule, r.value, r.limit, r.clause, verdict(r.ok)});
        doc.add(rowsTable({{tr("Aturan"), 160, Align::Left, true},
                           {tr("Nilai"), 80, Align::Right},
                           {tr("Batas"), 80, Align::Right},
                           {tr("Pasal"), 100, Align::Left},
                           {tr("Hasil"), kContentWidth - 420, Align::Left}},
                          std::move(rows)));
    }
    // The heading keeps the first warning, or the line saying there is none.
    doc.add(Heading{tr("Peringatan"), 2 * kRowHeight});
    if (c.warnings.empty()) doc.add(Paragraph{tr("Tidak ada peringatan.")});
    for (const std::string& w : c.warnings) doc.add(Paragraph{w, true});
}

}  // namespace kolom::document
