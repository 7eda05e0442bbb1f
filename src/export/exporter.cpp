#include "export/exporter.h"

#include <stdexcept>

#include "model/translate.h"

namespace kolom {

bool MissingExporter::available() const { return false; }

std::vector<OutputFile> MissingExporter::pngPictures(const DataKolom&, const ProfileValues&,
                                                     const HasilKurva&, double,
                                                     const std::vector<LoadCase>*) const {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

OutputFile MissingExporter::annotatedPng(const DataKolom&, const HasilKurva&,
                                         const std::vector<CheckedCase>&, double, const HasilKurva*,
                                         std::size_t) const {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

OutputFile MissingExporter::pdfReport(const ReportContent&) const {
    throw std::runtime_error(tr("ekspor PDF tidak tersedia: kolom ini dibangun tanpa Qt"));
}

}  // namespace kolom
