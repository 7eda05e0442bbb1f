#pragma once
// One run of kolom, shared by the command line and the window and free of Qt:
// the start-up design (default.txt of the folder, or the built-in example),
// the computation, the list of files the run writes, and writing them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/kurva.h"
#include "io/atomic_files.h"
#include "model/data_file.h"
#include "model/tabel_profil.h"

namespace kolom {

// Where the start-up design came from.
enum class StartupSource {
    File,        // default.txt was read
    Missing,     // no default.txt: the built-in example, saved by its first computation
    Unreadable,  // default.txt exists but cannot be opened or read: never replaced
    Refused,     // default.txt was read but its items cannot be used: never replaced
};

struct StartupDesign {
    StartupSource source = StartupSource::Missing;
    DataFileContent content;  // the file's items, or the built-in example's
    std::string problem;      // Unreadable or Refused: what is wrong with the file
};

// The content of the data file that a design record would be saved as.
DataFileContent contentOf(const DataKolom& d);

// Reads folder/default.txt (or another data file of the folder); anything but
// File starts from the built-in example.
StartupDesign readStartupDesign(const std::filesystem::path& folder,
                                std::string_view fileName = kDataFileName);

// The files a run writes for a computed design, in the order they are written.
struct RunFileChoice {
    bool csv = false;  // also both curves as Kolom-kurva.csv
    // The name the design is saved under in the folder.
    std::string dataFileName = std::string(kDataFileName);
};
std::vector<OutputFile> runFiles(const DataKolom& d, const ProfileValues& profile,
                                 const HasilKurva& result, const RunFileChoice& choice = {});

// Writes the files of a run into the folder, all or nothing; the failure, if any.
std::optional<std::string> writeRunFiles(const std::filesystem::path& folder,
                                         const std::vector<OutputFile>& files);

// The copy of a default.txt that the window did not use, to write with its
// first save. Nothing to copy when the file is gone; an error when it still
// cannot be read (then nothing may replace it).
struct DataFileCopy {
    std::optional<OutputFile> copy;
    std::optional<std::string> error;
};
DataFileCopy copyOfUnusedDataFile(const std::filesystem::path& folder);

}  // namespace kolom
