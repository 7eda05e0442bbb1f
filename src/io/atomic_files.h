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
#include <string_view>
#include <vector>

namespace kolom {

struct OutputFile {
    std::string name;   // file name inside the folder
    std::string bytes;  // exact contents
};

// The steps of the writer that a test may make fail.
enum class WriteStep {
    Write,   // the bytes of a file go to its temporary (fails as a full disk would)
    Rename,  // the temporary replaces the file (fails as a vanished folder would)
};

// A seam for tests: called before each step for file `index` (its place in
// the list given); returning false makes that step fail.
using WriteFault = std::function<bool(WriteStep step, std::size_t index, const std::string& name)>;

// Writes the files into `folder` and replaces the old ones in the order of the
// list: the caller puts first what must never be older than what follows it.
// Each goes to an unnamed temporary (O_TMPFILE) or, where the file system has
// none, a hidden ".kolom-XXXXXX" one in the folder of its target, is synced,
// and is renamed into place. A file that is a symbolic link is written
// through to its target (the link stays); the target keeps its permissions. A
// dangling link, a directory or a file we may not write refuses the run
// before anything is replaced. Stale temporaries of our naming older than an
// hour are removed. Returns an error message, which says which files are new
// and which were kept, or nothing on success.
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

// Reads a file in pieces of up to 1 MiB, handing each to `piece`, so that a
// reader need not hold the text. Returns false when the file does not exist;
// throws std::runtime_error with a message when it exists but cannot be read
// or is not a regular file; throws FileTooLarge as soon as it holds more than
// `limit` bytes (a regular file larger than that is not read at all).
bool readFileInPieces(const std::filesystem::path& path, std::size_t limit,
                      const std::function<void(std::string_view)>& piece);

// Reads a whole file. Returns nothing when the file does not exist; throws
// std::runtime_error with a message when it exists but cannot be read, is not
// a regular file; throws FileTooLarge when it holds more than `limit` bytes
// (refused without reading it whole).
std::optional<std::string> readFileIfExists(const std::filesystem::path& path,
                                            std::size_t limit = kNoSizeLimit);

}  // namespace kolom
