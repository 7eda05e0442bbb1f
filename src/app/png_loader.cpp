// PNG export through the module kolom-png.so, opened on first use.

#include <stdexcept>

#include "app/export_module.h"
#include "app/picture_export.h"

namespace kolom {

bool pngAvailable() { return true; }

std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases) {
    const PictureEntry entry = loadPictureEntry(kPngModuleFile, kPngEntryName);
    // The job only points at the caller's objects, and loadCases goes on as the pointer it came
    // as, so the job must not outlive this call.
    const PictureJob job{&d, &p, &r, scale, loadCases};
    std::vector<OutputFile> files;
    std::string error;
    // A false return leaves the reason in error.
    if (!entry(&job, &files, &error)) throw std::runtime_error(error);
    return files;
}

}  // namespace kolom
