#include "export/exporter.h"

#include <stdexcept>

#include "translation/translate.h"

namespace kolom {

bool MissingExporter::available() const { return false; }

std::vector<OutputFile> MissingExporter::pngPictures(
    const DataKolom& /*d*/, const ProfileValues& /*p*/, const HasilKurva& /*r*/, double /*scale*/,
    const std::vector<LoadCase>* /*loadCases*/, const CurveList& /*further*/,
    const std::vector<CheckedCase>* /*checked*/) const {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

OutputFile MissingExporter::annotatedPng(const DataKolom& /*d*/, const HasilKurva& /*r*/,
                                         const std::vector<CheckedCase>& /*cases*/,
                                         double /*scale*/, const CurveList& /*further*/,
                                         std::size_t /*caseCount*/) const {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

OutputFile MissingExporter::biaxialPng(const BiaxialPicture& /*picture*/, double /*scale*/) const {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

OutputFile MissingExporter::pdfReport(const ReportContent& /*content*/) const {
    throw std::runtime_error(tr("ekspor PDF tidak tersedia: kolom ini dibangun tanpa Qt"));
}

}  // namespace kolom
