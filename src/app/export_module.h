#pragma once
// The export module: the Qt-based exports (PNG pictures, the annotated PNG,
// the PDF report) live in one shared module that kolom opens only when a run
// asks for one of them, so that a plain run loads no Qt. The module is found
// beside the kolom executable (the build tree) or in LIBDIR/kolom/ of the
// prefix kolom is installed in (../lib/kolom/ from bin/ by default).

#include <string>
#include <string_view>
#include <vector>

#include "analysis/kurva.h"
#include "export/report_export.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/load_cases.h"
#include "model/tabel_profil.h"

namespace kolom {

inline constexpr std::string_view kExportModuleFile = "kolom-qt-export.so";

// The pictures of one computed design (Kolom-penampang, Kolom-diagram and,
// with load cases, Kolom-beban).
struct PictureJob {
    const DataKolom* design = nullptr;
    const ProfileValues* profile = nullptr;
    const HasilKurva* result = nullptr;
    double scale = 1;
    const std::vector<LoadCase>* loadCases = nullptr;  // may be null
};

// The annotated diagram with the cases checked.
struct AnnotatedJob {
    const DataKolom* design = nullptr;
    const HasilKurva* result = nullptr;
    const std::vector<CheckedCase>* cases = nullptr;
    double scale = 1;
    const HasilKurva* exact = nullptr;  // the exact-section curve, drawn dashed; may be null
    std::size_t caseCount = 0;          // the run's cases when `cases` holds only some; else 0
};

// The module's entries: each makes its files and returns true, or puts the
// reason into `error` and returns false. Nothing is thrown across the
// boundary.
using PictureEntry = bool (*)(const PictureJob* job, std::vector<OutputFile>* files,
                              std::string* error);
using AnnotatedEntry = bool (*)(const AnnotatedJob* job, OutputFile* file, std::string* error);
using PdfEntry = bool (*)(const ReportContent* content, OutputFile* file, std::string* error);

inline constexpr const char* kPictureEntryName = "kolom_png_pictures";
inline constexpr const char* kAnnotatedEntryName = "kolom_annotated_png";
inline constexpr const char* kPdfEntryName = "kolom_pdf_report";

// The folders searched for the module, in order.
std::vector<std::string> moduleFolders();

// Opens the module (once a process) and finds the entry `name`. Throws
// std::runtime_error with a message that says what was looked for and where.
void* exportEntry(const char* name);

}  // namespace kolom
