#pragma once
// Writing a group of files whole or not at all: each goes to a uniquely named
// temporary file in the same folder first; only when all are complete are they
// renamed into place. A failure leaves the old files as they were.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolom {

struct OutputFile {
    std::string name;   // file name inside the folder
    std::string bytes;  // exact contents
};

// A seam for tests: called before the bytes of file k are written; returning
// false makes that write fail as a full disk would.
using WriteFault = std::function<bool(std::size_t index, const std::string& name)>;

// Writes all files into `folder`. Returns an error message, or nothing on success.
std::optional<std::string> writeFilesAtomically(const std::filesystem::path& folder,
                                                const std::vector<OutputFile>& files,
                                                const WriteFault& fault = {});

// Reads a whole file. Returns nothing when the file does not exist; throws
// std::runtime_error with a message when it exists but cannot be read or is
// not a regular file.
std::optional<std::string> readFileIfExists(const std::filesystem::path& path);

}  // namespace kolom
