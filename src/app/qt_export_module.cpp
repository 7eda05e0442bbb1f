// The export module kolom-qt-export.so: the Qt exporter of the window
// (export/qt_export.h) served to kolom through the module's table. kolom
// opens it only when a run asks for a PNG or the PDF, so a plain run loads
// no Qt; the drawing code itself is kolom's own, found in the executable
// that opens the module.

#include <exception>
#include <string>

#include "app/export_module.h"
#include "export/qt_export.h"

namespace {

// Runs one export, turning what it throws into the reason kolom reports.
template <typename Export>
bool caught(std::string* error, Export&& run) {
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

bool modulePngPictures(const kolom::PictureJob* job, std::vector<kolom::OutputFile>* files,
                       std::string* error) {
    return caught(error, [&] {
        *files = kolom::qtExporter().pngPictures(
            *job->design, *job->profile, *job->result, job->scale, job->loadCases,
            job->further ? *job->further : kolom::CurveList{}, job->checked);
    });
}

bool moduleAnnotatedPng(const kolom::AnnotatedJob* job, kolom::OutputFile* file,
                        std::string* error) {
    return caught(error, [&] {
        *file = kolom::qtExporter().annotatedPng(
            *job->design, *job->result, *job->cases, job->scale,
            job->further ? *job->further : kolom::CurveList{}, job->caseCount);
    });
}

bool modulePdfReport(const kolom::ReportContent* content, kolom::OutputFile* file,
                     std::string* error) {
    return caught(error, [&] { *file = kolom::qtExporter().pdfReport(*content); });
}

bool moduleBiaxialPng(const kolom::BiaxialJob* job, kolom::OutputFile* file, std::string* error) {
    return caught(error,
                  [&] { *file = kolom::qtExporter().biaxialPng(*job->picture, job->scale); });
}

constexpr kolom::ExportModuleTable kTable{modulePngPictures, moduleAnnotatedPng, modulePdfReport,
                                          moduleBiaxialPng};

}  // namespace

// The module's only visible symbol; its name is kExportModuleEntryName.
extern "C" __attribute__((visibility("default"))) const kolom::ExportModuleTable*
kolom_export_module_3() {
    return &kTable;
}
