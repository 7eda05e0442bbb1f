// The export module kolom-qt-export.so: its entries for the PNG pictures, the
// annotated PNG and the PDF report, which the export layer paints with
// QPainter. kolom opens it only when a run asks for one of them, so a plain
// run loads no Qt; the drawing code itself is kolom's own, found in the
// executable that opens the module.

#include <stdexcept>
#include <string>

#include "app/export_module.h"
#include "export/picture_export.h"
#include "export/report_export.h"

// The entries, the module's only visible symbols.
#define KOLOM_ENTRY extern "C" __attribute__((visibility("default")))

KOLOM_ENTRY bool kolom_png_pictures(const kolom::PictureJob* job,
                                    std::vector<kolom::OutputFile>* files, std::string* error) {
    try {
        for (kolom::OutputFile& f : kolom::pngPictures(*job->design, *job->profile, *job->result,
                                                       job->scale, job->loadCases)) {
            files->push_back(std::move(f));
        }
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

KOLOM_ENTRY bool kolom_annotated_png(const kolom::AnnotatedJob* job, kolom::OutputFile* file,
                                     std::string* error) {
    try {
        *file = kolom::annotatedPng(*job->design, *job->result, *job->cases, job->scale, job->exact,
                                    job->caseCount);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

KOLOM_ENTRY bool kolom_pdf_report(const kolom::ReportContent* content, kolom::OutputFile* file,
                                  std::string* error) {
    try {
        *file = kolom::pdfReport(*content);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}
