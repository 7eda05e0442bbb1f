// The cover: title, what the report is, the identification of the project
// (the project named by the title when nothing else names it) and the
// column, and three empty boxes for the signatures of the engineer, the
// checker and the approver.

#include <optional>
#include <string>

#include "model/printable_text.h"
#include "report/document_blocks.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

// A field of the cover: what was given, shown with its controls escaped, or
// a blank to fill in by hand.
std::string given(const std::optional<std::string>& v) { return v ? printableText(*v) : ""; }

}  // namespace

void addCover(Document& doc, const ReportContent& c) {
    doc.add(Line{printableText(c.title), LineStyle::Title});
    doc.add(Line{tr("Laporan perhitungan kolom komposit: diagram interaksi Pn-Mn"),
                 LineStyle::Subtitle});
    doc.add(Line{c.program, LineStyle::Note});
    const std::optional<std::string>& date =
        c.identification.tanggal ? c.identification.tanggal : c.date;
    if (date) doc.add(Line{tr("Tanggal: %1", {printableText(*date)}), LineStyle::Note});
    doc.add(Space{6});
    const ReportIdentification& id = c.identification;
    doc.add(rowsTable({{tr("Identitas"), 150, Align::Left}, {"", kContentWidth - 150, Align::Left}},
                      {{tr("Proyek"), id.nama ? given(id.nama) : printableText(c.title)},
                       {tr("Lokasi"), given(id.lokasi)},
                       {tr("Elemen / tanda kolom"), given(id.elemen)},
                       {tr("Lantai"), given(id.lantai)},
                       {tr("Pemilik"), given(id.pemilik)},
                       {tr("Revisi"), given(id.revisi)}}));
    doc.add(SignatureBoxes{{{tr("Perencana"), given(id.perencana)},
                            {tr("Pemeriksa"), given(id.pemeriksa)},
                            {tr("Penyetuju"), given(id.penyetuju)}},
                           tr("Paraf")});
}

}  // namespace kolom::document
