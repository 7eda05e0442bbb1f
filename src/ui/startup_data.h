#pragma once
// What the window starts from, and what it tells the user about it: the
// start-up design of the shared run, with the window's rule for a data file it
// could not use (kept as a .bak copy before the window first replaces it, and
// never replaced while it cannot be read).

#include <filesystem>
#include <optional>
#include <string>

#include "run/run.h"

namespace kolom {

struct StartupData {
    DataFileContent content;  // the selections and box texts to apply
    bool compute = true;      // false: the window opens with stale results
    // default.txt exists but was not used: keep a copy before replacing it.
    bool keepDataFile = false;
    std::optional<std::string> message;  // to tell the user at start-up
    std::optional<std::string> note;     // worth a line on standard error only
};

// Reads folder/default.txt; a missing file gives the built-in example.
StartupData readStartupData(const std::filesystem::path& folder);

}  // namespace kolom
