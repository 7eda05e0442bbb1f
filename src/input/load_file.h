#pragma once
// Reading a load file from disk in chunks, so that its size never decides the
// memory the program needs: only the cases are kept, never the text.

#include <filesystem>
#include <optional>

#include "input/load_cases.h"

namespace kolom {

// The file's cases as LoadCaseReader reads them. Nothing when the file does
// not exist; throws std::runtime_error with a message when it exists but
// cannot be opened or read, or is not a regular file. A file larger than
// kLoadFileSizeLimit is refused (LoadCaseFile::refusal) without being read.
std::optional<LoadCaseFile> readLoadFile(const std::filesystem::path& path);

}  // namespace kolom
