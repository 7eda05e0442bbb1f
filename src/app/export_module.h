#pragma once
// Picture export modules: the Qt-based exports live in shared modules that
// kolom opens only when a run asks for them, so that a plain run loads no Qt.
// A module is found beside the kolom executable (the build tree) or in
// ../lib/kolom/ from it (an installed kolom).

#include <string>
#include <string_view>
#include <vector>

#include "analysis/kurva.h"
#include "analysis/load_cases.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {

// What a module draws: one computed design.
struct PictureJob {
    const DataKolom* design = nullptr;
    const ProfileValues* profile = nullptr;
    const HasilKurva* result = nullptr;
    double scale = 1;
    const std::vector<LoadCase>* loadCases = nullptr;  // may be null
};

// A module's entry: appends its files and returns true, or puts the reason
// into `error` and returns false. Nothing is thrown across the boundary.
using PictureEntry = bool (*)(const PictureJob* job, std::vector<OutputFile>* files,
                              std::string* error);

inline constexpr std::string_view kPngModuleFile = "kolom-png.so";
inline constexpr const char* kPngEntryName = "kolom_png_pictures";

// The folders searched for a module, in order.
std::vector<std::string> moduleFolders();

// Opens the module (once a process) and finds its entry. Throws
// std::runtime_error with a message that says what was looked for and where.
PictureEntry loadPictureEntry(std::string_view moduleFile, const char* entryName);

}  // namespace kolom
