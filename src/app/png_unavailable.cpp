// PNG export in a kolom built without Qt.

#include <stdexcept>

#include "export/picture_export.h"
#include "model/translate.h"

namespace kolom {

bool pngAvailable() { return false; }

std::vector<OutputFile> pngPictures(const DataKolom&, const ProfileValues&, const HasilKurva&,
                                    double, const std::vector<LoadCase>*) {
    throw std::runtime_error(tr("ekspor PNG tidak tersedia: kolom ini dibangun tanpa Qt"));
}

}  // namespace kolom
