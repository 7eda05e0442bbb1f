/*
 * Reads a load file and sorts the outcome into one status, tested from the whole file down to its
 * rows, so a refusal hides bad rows and bad rows hide an empty file.
 */
#include "run/load_reading.h"

#include <exception>
#include <optional>
#include <utility>

#include "input/load_file.h"

namespace kolom {

LoadFileReading readLoadCases(const std::filesystem::path& path) {
    LoadFileReading r;
    std::optional<LoadCaseFile> read;
    try {
        read = readLoadFile(path);
    } catch (const std::exception& e) {
        r.status = LoadFileStatus::Unreadable;
        r.error = e.what();
        return r;
    }
    // The status still has its default, because readLoadFile gave no value without throwing.
    if (!read) return r;  // Missing
    r.file = std::move(*read);
    if (!r.file.refusal.empty()) {
        r.status = LoadFileStatus::Refused;
    } else if (r.file.badRows > 0) {
        r.status = LoadFileStatus::BadRows;
    } else if (r.file.caseCount() == 0) {
        r.status = LoadFileStatus::Empty;
    } else {
        r.status = LoadFileStatus::Read;
    }
    return r;
}

}  // namespace kolom
