// PNG pictures, the annotated PNG and the PDF report through the export
// module, opened on first use.

#include <stdexcept>

#include "app/export_module.h"
#include "export/picture_export.h"
#include "export/report_export.h"

namespace kolom {

// Answers without opening the module, so a module that cannot be opened shows up only when an
// export is asked for.
bool pngAvailable() { return true; }
bool reportExportAvailable() { return true; }

std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases) {
    // exportEntry finds the function by name alone; the cast must use the type that belongs to
    // that name, since the compiler cannot check the pair.
    const auto entry = reinterpret_cast<PictureEntry>(exportEntry(kPictureEntryName));
    const PictureJob job{&d, &p, &r, scale, loadCases};
    std::vector<OutputFile> files;
    std::string error;
    if (!entry(&job, &files, &error)) throw std::runtime_error(error);
    return files;
}

OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const HasilKurva* exact, std::size_t caseCount) {
    const auto entry = reinterpret_cast<AnnotatedEntry>(exportEntry(kAnnotatedEntryName));
    // exact and caseCount pass through unchanged; the job holds addresses of the caller's objects,
    // which live until the call returns.
    const AnnotatedJob job{&d, &r, &cases, scale, exact, caseCount};
    OutputFile file;
    std::string error;
    if (!entry(&job, &file, &error)) throw std::runtime_error(error);
    return file;
}

OutputFile pdfReport(const ReportContent& content) {
    const auto entry = reinterpret_cast<PdfEntry>(exportEntry(kPdfEntryName));
    OutputFile file;
    std::string error;
    // The content goes over directly, with no job struct around it.
    if (!entry(&content, &file, &error)) throw std::runtime_error(error);
    return file;
}

}  // namespace kolom
