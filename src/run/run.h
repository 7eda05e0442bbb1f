#pragma once
// One run of kolom, shared by the command line and the window and free of Qt:
// the start-up design (default.txt of the folder, or the built-in example),
// the list of files the run writes for a computed design, and writing them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/kurva.h"
#include "input/data_file.h"
#include "io/atomic_files.h"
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

// What a file is to a run. The files replace the old ones in this order, so
// that a run interrupted part-way never leaves a new report beside an old
// design (the next run recomputes the report from default.txt): a backup copy
// first, then default.txt, Kolom.out, the pictures, the CSVs and the PDF.
enum class RunFileKind { Backup, Design, Report, Picture, Csv, Pdf };

// The files of one run, held in the order they are to be written: a file
// goes behind those of its own kind and earlier kinds, ahead of later kinds.
class RunFiles {
public:
    void add(RunFileKind kind, OutputFile file);
    void addAll(RunFileKind kind, std::vector<OutputFile> files);
    const std::vector<OutputFile>& inOrder() const { return files_; }

private:
    std::vector<OutputFile> files_;
    std::vector<RunFileKind> kinds_;  // kinds_[k] is the kind of files_[k]
};

// The files a run writes for a computed design: default.txt and Kolom.out,
// both of the record and the profile it selects, and the curves as CSV when
// asked for.
struct RunFileChoice {
    bool csv = false;  // also both curves as Kolom-kurva.csv
    // The name the design is saved under in the folder.
    std::string dataFileName = std::string(kDataFileName);
};
RunFiles runFiles(const DataKolom& d, const HasilKurva& result, const RunFileChoice& choice = {});

// Writes the files of a run into the folder in their order, each whole; the
// failure, if any. `fault` lets a test watch or fail each step.
std::optional<std::string> writeRunFiles(const std::filesystem::path& folder, const RunFiles& files,
                                         const WriteFault& fault = {});

// The copy of a default.txt that the window did not use, to write with its
// first save. Nothing to copy when the file is gone; an error when it still
// cannot be read (then nothing may replace it).
struct DataFileCopy {
    std::optional<OutputFile> copy;
    std::optional<std::string> error;
};
DataFileCopy copyOfUnusedDataFile(const std::filesystem::path& folder);

// NAME.bak, or the first of NAME.bak.1, .2, ... that is free in the folder, so
// that an older copy is not lost either.
std::string freeBackupName(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace kolom
