#pragma once
// What the window starts from, and how a data file it could not use is kept:
// default.txt when it can be read, the built-in example otherwise; a data file
// that exists but was not used is copied to a .bak file before the window
// first replaces it, and is never replaced while it cannot be read.

#include <filesystem>
#include <optional>
#include <string>

#include "io/atomic_files.h"
#include "model/data_file.h"

namespace kolom {

struct StartupData {
    DataFileContent content;  // the selections and box texts to apply
    bool compute = true;      // false: the window opens with stale results
    // default.txt exists but was not used: keep a copy before replacing it.
    bool keepDataFile = false;
    std::optional<std::string> message;  // to tell the user at start-up
    std::optional<std::string> note;     // worth a line on standard error only
};

// The content of the data file that a design record would be saved as.
DataFileContent contentOf(const DataKolom& d);

// Reads folder/default.txt; a missing file gives the built-in example.
StartupData readStartupData(const std::filesystem::path& folder);

// The copy of the unused data file to write with the first save. Nothing to
// copy when the file is gone; an error when it still cannot be read.
struct DataFileCopy {
    std::optional<OutputFile> copy;
    std::optional<std::string> error;
};
DataFileCopy copyOfUnusedDataFile(const std::filesystem::path& folder);

}  // namespace kolom
