#include "export/report_formats.h"

#include <array>

#include "export/html_report.h"
#include "translation/translate.h"

namespace kolom {

namespace {

const std::array<ReportFormat, 2> kFormats = {{
    {"pdf", kPdfFileName, ".pdf", true,
     [] {
         return tr(
             "Juga tulis laporan perhitungan Kolom.pdf (A4): desain, penampang,\n"
             "diagram, kurva dan pemeriksaan beban");
     },
     [] { return tr("Dokumen PDF (*.pdf)"); },
     [](const ReportContent& c, const Exporter& e) { return e.pdfReport(c); }},
    {"html", kHtmlFileName, ".html", false,
     [] {
         return tr(
             "Juga tulis laporan perhitungan yang sama sebagai Kolom.html: satu\n"
             "berkas, gambar SVG di dalamnya, tanpa Qt");
     },
     [] { return tr("Halaman HTML (*.html)"); },
     [](const ReportContent& c, const Exporter& /*e*/) { return htmlReport(c); }},
}};

}  // namespace

std::span<const ReportFormat> reportFormats() { return kFormats; }

const ReportFormat* reportFormat(std::string_view key) {
    for (const ReportFormat& f : kFormats) {
        if (f.key == key) return &f;
    }
    return nullptr;
}

}  // namespace kolom
