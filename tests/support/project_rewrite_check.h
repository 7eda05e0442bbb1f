#pragma once
// Whether a rewrite of kolom.toml kept the old file's values: every value of
// the old text that the window does not write (and that the rewrite did not
// name as refused) is in the new text as it was, and the new text holds no
// other value beside the window's. The unit tests and the fuzz target ask it.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "run/project_settings.h"
#include "support/toml_values.h"

namespace kolom::testing {

// Whether a value's path is a key the window writes (or lies under one), as
// a new file with every setting set shows them. A key the window holds unset
// (a tie that follows the bars, an empty report field) is still its own: the
// old file's value was read into the window's settings, so the window's
// "unset" is the file's new state and the key goes.
inline bool writtenByTheWindow(const std::string& path) {
    static const TomlValues written = [] {
        ProjectSettings all;
        all.codes = {CurveBasis::Sni2847};
        all.detailing.sengkang = 10;
        for (const auto& [key, field] : kProyekKeys) all.identification.*field = "x";
        return tomlValues(projectFileText(all, std::nullopt).text);
    }();
    return std::any_of(written.begin(), written.end(), [&](const auto& w) {
        return path == w.first || path.starts_with(w.first + ".");
    });
}

// What the rewrite lost or invented, as a message; nothing when it kept
// every value. `old` must be TOML the library reads.
inline std::optional<std::string> valuesNotKept(const std::string& old, const std::string& text,
                                                const std::vector<std::string>& dropped) {
    TomlValues before = tomlValues(old);
    TomlValues after = tomlValues(text);
    const std::set<std::string> left(dropped.begin(), dropped.end());
    // the path or one of the paths it lies under was left out
    const auto leftOut = [&](const std::string& path) {
        for (std::size_t dot = path.find('.'); dot != std::string::npos;
             dot = path.find('.', dot + 1)) {
            if (left.contains(path.substr(0, dot))) return true;
        }
        return left.contains(path);
    };
    std::erase_if(before,
                  [&](const auto& v) { return writtenByTheWindow(v.first) || leftOut(v.first); });
    std::erase_if(after, [](const auto& v) { return writtenByTheWindow(v.first); });
    if (after == before) return std::nullopt;
    std::string why;
    for (const auto& [path, value] : before) {
        const auto at = after.find(path);
        if (at == after.end()) {
            why += "lost " + path + " = " + value + "\n";
        } else if (at->second != value) {
            why += "changed " + path + " = " + value + " to " + at->second + "\n";
        }
    }
    for (const auto& [path, value] : after) {
        if (!before.contains(path)) why += "added " + path + " = " + value + "\n";
    }
    return why;
}

}  // namespace kolom::testing
