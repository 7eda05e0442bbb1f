#pragma once
// Writing the files of a run so that each is always whole, the old version or
// the new one, also when the process is killed at any moment, and reading a
// file without trusting its size.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolom {

struct OutputFile {
    std::string name;   // file name inside the folder
    std::string bytes;  // exact contents
    // The design's data file, whatever its name (default.txt unless the
    // user saved the design under another): replaced before the report.
    bool dataFile = false;
};

// The steps of the writer that a test may make fail.
enum class WriteStep {
    Write,   // the bytes of a file go to its temporary (fails as a full disk would)
    Rename,  // the temporary replaces the file (fails as a vanished folder would)
};

// A seam for tests: called before each step for file `index`; returning false
// makes that step fail.
using WriteFault = std::function<bool(WriteStep step, std::size_t index, const std::string& name)>;

// The order in which the files of a run replace the old ones: a backup copy
// first, then the data file (default.txt or the one marked dataFile), Kolom.out, the pictures, the
// CSV and the rest. A run interrupted part-way can then never leave a new report beside an old
// design; the next run recomputes the report from default.txt.
std::vector<OutputFile> inReplacementOrder(std::vector<OutputFile> files);

// Writes the files into `folder`, in replacement order. Each goes to an
// unnamed temporary (O_TMPFILE) or, where the file system has none, a hidden
// ".kolom-XXXXXX" one in the folder of its target, is synced, and is renamed
// into place. A file that is a symbolic link is written through to its target
// (the link stays); the target keeps its permissions. A dangling link, a
// directory or a file we may not write refuses the run before anything is
// replaced. Stale temporaries of our naming older than an hour are removed.
// Returns an error message, which says which files are new and which were
// kept, or nothing on success.
std::optional<std::string> writeFilesAtomically(const std::filesystem::path& folder,
                                                const std::vector<OutputFile>& files,
                                                const WriteFault& fault = {});

// Whether `name` is one of our temporary names (".kolom-" and six letters or digits).
bool isTemporaryName(const std::string& name);

// No real data file exceeds a few hundred bytes; a larger one is not read.
inline constexpr std::size_t kDataFileSizeLimit = std::size_t{64} * 1024;

// A file refused for its size alone.
class FileTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

// Reads a whole file. Returns nothing when the file does not exist; throws
// std::runtime_error with a message when it exists but cannot be read, is not
// a regular file; throws FileTooLarge when it holds more than `limit` bytes
// (refused without reading it whole).
std::optional<std::string> readFileIfExists(const std::filesystem::path& path,
                                            std::size_t limit = kNoSizeLimit);

}  // namespace kolom
