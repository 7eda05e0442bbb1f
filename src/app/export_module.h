#pragma once
// kolom's exporter: the Qt-based exports (PNG pictures, the annotated PNG,
// the PDF report) live in one shared module that kolom opens only when a run
// asks for one of them, so that a plain run loads no Qt. The module is found
// beside the kolom executable (the build tree) or in LIBDIR/kolom/ of the
// prefix kolom is installed in (../lib/kolom/ from bin/ by default).

#include <string>
#include <string_view>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "app/module_folders.h"
#include "export/exporter.h"
#include "export/report_export.h"
#include "input/load_cases.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

inline constexpr std::string_view kExportModuleFile = "kolom-qt-export.so";

// What crosses between kolom and the module: plain pointers to the
// arguments, and each export's result or its reason. Nothing is thrown
// across the boundary, so each side keeps its exceptions to itself.
struct PictureJob {
    const DataKolom* design = nullptr;
    const ProfileValues* profile = nullptr;
    const HasilKurva* result = nullptr;
    double scale = 1;
    const std::vector<LoadCase>* loadCases = nullptr;   // may be null
    const CurveList* further = nullptr;                 // the run's further curves; may be null
    const std::vector<CheckedCase>* checked = nullptr;  // the run's check of loadCases; may be null
};
struct AnnotatedJob {
    const DataKolom* design = nullptr;
    const HasilKurva* result = nullptr;
    const std::vector<CheckedCase>* cases = nullptr;
    double scale = 1;
    const CurveList* further = nullptr;  // the run's further curves, drawn dashed; may be null
    std::size_t caseCount = 0;           // the run's cases when `cases` holds only some; else 0
};

struct BiaxialJob {
    const BiaxialPicture* picture = nullptr;
    double scale = 1;
};

// The module's exports: each makes its files and returns true, or puts the
// reason into `error` and returns false.
struct ExportModuleTable {
    bool (*pngPictures)(const PictureJob* job, std::vector<OutputFile>* files, std::string* error);
    bool (*annotatedPng)(const AnnotatedJob* job, OutputFile* file, std::string* error);
    bool (*pdfReport)(const ReportContent* content, OutputFile* file, std::string* error);
    bool (*biaxialPng)(const BiaxialJob* job, OutputFile* file, std::string* error);
};

// The module's one visible symbol: a function that returns its table. The
// number changes with the table, so that a module of another build is
// refused by name instead of called with the wrong layout.
using ExportModuleEntry = const ExportModuleTable* (*)();
inline constexpr const char* kExportModuleEntryName = "kolom_export_module_3";

// kolom's exporter. Built with Qt: the module, opened once a process on the
// first export, whose failure to open is each export's std::runtime_error
// saying what was looked for and where. Built without Qt: the stub that
// says the exports are missing.
const Exporter& exportModule();

}  // namespace kolom
