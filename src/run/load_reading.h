#pragma once
// A load file read for a run, with what is wrong with it as data: both front
// ends read a load file through this and only say it in their own words.

#include <filesystem>
#include <string>

#include "input/load_cases.h"

namespace kolom {

// What became of the file, in the order the checks are made.
enum class LoadFileStatus {
    Read,        // the cases are there
    Missing,     // no such file
    Unreadable,  // it exists but cannot be opened or read: `error` says why
    Refused,     // refused as a whole (not text, too large, undecided decimals): file.refusal
    BadRows,     // rows that do not read: file.problems (the first of them) and file.badRows
    Empty,       // no case (empty, or a header alone)
};

struct LoadFileReading {
    LoadFileStatus status = LoadFileStatus::Missing;
    std::string error;  // Unreadable: the reason
    LoadCaseFile file;  // as read; its cases (or biaxial cases) are the file's only when Read
};

// Reads the file whole; it is used only when the status is Read.
LoadFileReading readLoadCases(const std::filesystem::path& path);

}  // namespace kolom
