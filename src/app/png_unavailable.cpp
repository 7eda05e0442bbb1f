// PNG export in a kolom built without Qt.

#include <stdexcept>

#include "export/picture_export.h"

namespace kolom {

bool pngAvailable() { return false; }

std::vector<OutputFile> pngPictures(const DataKolom&, const ProfileValues&, const HasilKurva&,
                                    double, const std::vector<LoadCase>*) {
    throw std::runtime_error("PNG export is not available: this kolom was built without Qt");
}

}  // namespace kolom
