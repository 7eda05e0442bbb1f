#include "ui/startup_data.h"

#include <stdexcept>
#include <system_error>
#include <variant>

#include "model/translate.h"

namespace kolom {

namespace {

std::string dataFileName() { return std::string(kDataFileName); }

// default.txt.bak, or the first of default.txt.bak.1, .2, ... that is free, so
// that an older copy is not lost either.
std::string freeBackupName(const std::filesystem::path& folder) {
    const std::string base = dataFileName() + ".bak";
    std::string name = base;
    std::error_code ec;
    for (int k = 1; std::filesystem::exists(folder / name, ec) || ec; ++k) {
        name = base + "." + std::to_string(k);
    }
    return name;
}

}  // namespace

DataFileContent contentOf(const DataKolom& d) {
    DataFileContent c;
    for (std::size_t k = 0; k < kBoxOrder.size(); ++k) {
        c.fields[k] = FieldItem{true, fieldValue(d, kBoxOrder[k]), {}};
    }
    c.bentuk = d.bentuk;
    c.idx_profil = d.idx_profil;
    c.idx_mutu = d.idx_mutu;
    c.sumbu = d.sumbu;
    return c;
}

StartupData readStartupData(const std::filesystem::path& folder) {
    StartupData s;
    s.content = contentOf(exampleDesign());
    std::optional<std::string> bytes;
    try {
        bytes = readFileIfExists(folder / kDataFileName);
    } catch (const std::exception& e) {
        s.compute = false;
        s.keepDataFile = true;
        s.message =
            tr("Berkas data tidak dapat dipakai (%1).\n\nJendela dimulai dengan contoh "
               "rancangan bawaan dan tidak menghitung apa pun sampai %2 dapat dibaca dan "
               "disimpan sebagai salinan .bak.",
               {e.what(), dataFileName()});
        return s;
    }
    if (!bytes) {
        // A first start: the example, saved by its computation.
        s.note = tr("%1 tidak ada; dimulai dari contoh rancangan bawaan", {dataFileName()});
        return s;
    }
    const DataFileResult parsed = bacaData(*bytes);
    if (const auto* e = std::get_if<DataFileError>(&parsed)) {
        s.compute = false;
        s.keepDataFile = true;
        s.message =
            tr("%1 tidak dapat dibaca: %2.\n\nJendela dimulai dengan contoh rancangan "
               "bawaan. Berkas itu disimpan sebagai salinan .bak sebelum pertama kali "
               "diganti.",
               {dataFileName(), e->message});
        return s;
    }
    s.content = std::get<DataFileContent>(parsed);
    return s;
}

DataFileCopy copyOfUnusedDataFile(const std::filesystem::path& folder) {
    DataFileCopy c;
    try {
        if (auto bytes = readFileIfExists(folder / kDataFileName)) {
            c.copy = OutputFile{freeBackupName(folder), std::move(*bytes)};
        }
    } catch (const std::exception& e) {
        c.error =
            tr("%1, sehingga berkas itu tidak dapat disimpan: berkas itu tidak diganti dan "
               "tidak ada yang dihitung.",
               {e.what()});
    }
    return c;
}

}  // namespace kolom
