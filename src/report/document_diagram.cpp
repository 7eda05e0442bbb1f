// The interaction diagram with the run's cases, and the page of biaxial
// cases: their Mx-My diagram and their table.

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/annotated_diagram.h"
#include "graphics/biaxial_diagram.h"
#include "graphics/drawings.h"
#include "model/printable_text.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

constexpr double kDiagramHeight = kContentWidth * kAnnotatedHeight / kAnnotatedWidth;

// Every biaxial case with its loads, the angle of its moment, its
// utilisation on each curve and the verdict on all of them; then the
// governing case of each curve.
void addBiaxialTable(Document& doc, const BiaxialReport& b) {
    const BiaxialCasesOnCurves& checked = b.checked;
    const std::size_t curves = std::min(b.bases.size(), checked.curveCount());
    // the verdicts in the document's language, looked up once for every row
    RowCells rowAt = [&checked, curves, ok = verdict(true), notOk = verdict(false)](std::size_t k) {
        const BiaxialCase& l = checked.load(k);
        std::vector<std::string> row = {
            caseNumber(checked, k), printableText(l.name.str()),
            num(l.Pu, 1),           num(l.Mux, 1),
            num(l.Muy, 1),          num(momentAngleDegrees(l.Mux, l.Muy), 1)};
        for (std::size_t j = 0; j < curves; ++j)
            row.push_back(utilisationCell(checked.utilisations(k)[j]));
        row.push_back(checked.ok(k) ? ok : notOk);
        return row;
    };
    std::size_t largest = checked.size();
    for (std::size_t k = 0; k < checked.size(); ++k)
        largest = std::max(largest, checked.load(k).number);
    // The loads take what their numbers need (a heading wraps between its
    // words), so that each utilisation column keeps room for its title.
    std::vector<Column> cols = {
        {tr("No"), 24, Align::Right},     {tr("Nama"), 46, Align::Left, true},
        {"Pu (kN)", 50, Align::Right},    {"Mux (kN-m)", 64, Align::Right},
        {"Muy (kN-m)", 64, Align::Right}, {tr("Sudut (°)"), 40, Align::Right}};
    const double left = kContentWidth - 288 - 50;  // for the utilisations
    for (std::size_t j = 0; j < curves; ++j) {
        cols.push_back({loadColumns(b.bases[j]).utilisation, left / static_cast<double>(curves),
                        Align::Right});
    }
    cols.push_back({tr("Hasil"), 50, Align::Left});
    doc.add(Table{std::move(cols), checked.size(), std::move(rowAt), std::to_string(largest)});
    for (std::size_t j = 0; j < curves && !checked.empty(); ++j) {
        const std::size_t g = governingIndex(curveUtilisations(checked, j));
        const double u = checked.utilisations(g)[j];
        doc.add(Paragraph{governingLine(
            b.bases[j], {caseNumber(checked, g), printableText(checked.load(g).name.str()),
                         utilisationCell(u), verdict(u <= 1)})});
    }
}

}  // namespace

void addDiagram(Document& doc, const ReportContent& c) {
    doc.add(Heading{tr("Diagram interaksi"), kDiagramHeight + 8});
    Figure f;
    f.draw = [&c](DrawingSurface& s) {
        AnnotatedLayout layout;
        layout.title = designTitle(c.design);
        layout.caseCount = c.cases.size();
        plotAnnotatedDiagram(s, c.result, c.marked, layout, c.further);
    };
    f.surfaceWidth = kAnnotatedWidth;
    f.surfaceHeight = kAnnotatedHeight;
    f.after = 8;
    f.caption = tr("Diagram interaksi");
    doc.add(std::move(f));
}

void addBiaxial(Document& doc, const ReportContent& c) {
    if (!c.biaxial) return;
    doc.add(PageBreak{});
    doc.add(Heading{tr("Diagram Mx–My (lentur dua arah)"), kDiagramHeight + 8});
    Figure f;
    f.draw = [&c](DrawingSurface& s) {
        plotBiaxialDiagram(s, c.biaxial->picture, AnnotatedLayout{});
    };
    f.surfaceWidth = kAnnotatedWidth;
    f.surfaceHeight = kAnnotatedHeight;
    f.after = 8;
    f.caption = tr("Diagram Mx–My (lentur dua arah)");
    doc.add(std::move(f));
    doc.add(
        Paragraph{tr("Setiap kasus diperiksa pada kurva interaksi arah momennya: garis netral "
                     "diputar dan digeser sampai resultan momen penampang searah momen beban. "
                     "Sudut momen 0° searah +Muy, 90° searah +Mux.")});
    addBiaxialTable(doc, *c.biaxial);
}

}  // namespace kolom::document
