// PNG and PDF reports in a kolom built without Qt.

#include <stdexcept>

#include "export/report_export.h"
#include "model/translate.h"

namespace kolom {

bool reportExportAvailable() { return false; }

OutputFile annotatedPng(const DataKolom&, const HasilKurva&, const std::vector<CheckedCase>&,
                        double, const HasilKurva*, std::size_t) {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

OutputFile pdfReport(const ReportContent&) {
    throw std::runtime_error(tr("ekspor PDF tidak tersedia: kolom ini dibangun tanpa Qt"));
}

}  // namespace kolom
