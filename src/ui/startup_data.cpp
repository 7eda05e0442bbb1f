#include "ui/startup_data.h"

#include <stdexcept>
#include <system_error>
#include <variant>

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
        bytes = readFileIfExists(folder / kDataFileName, kDataFileSizeLimit);
    } catch (const std::exception& e) {
        s.compute = false;
        s.keepDataFile = true;
        s.message = "The data file cannot be used (" + std::string(e.what()) +
                    ").\n\nThe window starts with the built-in example design and computes nothing "
                    "until " +
                    dataFileName() + " can be read and kept as a .bak copy.";
        return s;
    }
    if (!bytes) {
        // A first start: the example, saved by its computation.
        s.note = dataFileName() + " does not exist; starting from the built-in example design";
        return s;
    }
    const DataFileResult parsed = bacaData(*bytes);
    if (const auto* e = std::get_if<DataFileError>(&parsed)) {
        s.compute = false;
        s.keepDataFile = true;
        s.message = "Cannot read " + dataFileName() + ": " + e->message +
                    ".\n\nThe window starts with the built-in example design. The file is kept as "
                    "a .bak copy before it is first replaced.";
        return s;
    }
    s.content = std::get<DataFileContent>(parsed);
    return s;
}

DataFileCopy copyOfUnusedDataFile(const std::filesystem::path& folder) {
    DataFileCopy c;
    try {
        if (auto bytes = readFileIfExists(folder / kDataFileName, kDataFileSizeLimit)) {
            c.copy = OutputFile{freeBackupName(folder), std::move(*bytes)};
        }
    } catch (const std::exception& e) {
        c.error = std::string(e.what()) +
                  ", so it cannot be kept: it is not replaced and "
                  "nothing is computed.";
    }
    return c;
}

}  // namespace kolom
