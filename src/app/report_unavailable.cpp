// PNG and PDF reports in a kolom built without Qt.

#include <stdexcept>

#include "export/report_export.h"

namespace kolom {

bool reportExportAvailable() { return false; }

OutputFile annotatedPng(const DataKolom&, const HasilKurva&, const std::vector<CheckedCase>&,
                        double) {
    throw std::runtime_error("PNG export is not available: this kolom was built without Qt");
}

OutputFile pdfReport(const ReportContent&) {
    throw std::runtime_error("PDF export is not available: this kolom was built without Qt");
}

}  // namespace kolom
