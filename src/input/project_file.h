#pragma once
// The project file kolom.toml beside default.txt: the design basis, the
// detailing assumptions and the project's names for the report. Optional; an
// absent file leaves every setting at its default.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/basis_settings.h"
#include "translation/refusal.h"

namespace kolom {

inline constexpr std::string_view kProjectFileName = "kolom.toml";

struct ProjectFile {
    // [dasar] kode: a registered code's name, or a list of them, each adding its curve;
    // "sistem" alone (an empty list here) names the standard curve alone; none
    // leaves the default.
    std::optional<std::vector<std::string>> kode;
    std::optional<Transverse> transverse;  // [dasar] tulangan_transversal
    DetailingSettings detailing;           // [detail], over the defaults
    // [proyek]: every key with its text, in the file's order, for the report
    std::vector<std::pair<std::string, std::string>> proyek;
    std::vector<std::string> warnings;  // unknown tables and keys, with their lines
};

// A file that cannot be read as a project file: the refusal names the file,
// the line, the key and the values it accepts; what() holds its text for a
// handler that knows only std::exception.
class ProjectFileError : public std::runtime_error {
public:
    explicit ProjectFileError(Refusal refusal);
    const Refusal& refusal() const { return refusal_; }

private:
    Refusal refusal_;
};

// Reads the text of a project file; `name` is how messages name it, `codes`
// the design codes [dasar] kode may name besides "sistem" (the registered
// bases' --code names).
ProjectFile readProjectFile(std::string_view text, std::string_view name,
                            std::span<const std::string_view> codes);

// One key of a project file as a rewrite sets it: its table, its name and its
// value as TOML text (a quoted string, a number, true or false); no value
// removes the key.
struct ProjectValue {
    std::string table;
    std::string key;
    std::optional<std::string> toml;
};

// A TOML basic string holding `text`.
std::string tomlString(std::string_view text);

// `old` with the values set in place: a key's line keeps its indent and its
// comment, a missing key goes below the last line of its table, a missing
// table at the end; every other line (comments, keys and tables this program
// does not know) stays as it was, line ends included. Nothing when `old` is
// not a project file that can be edited line by line (not TOML, a table
// written inline or a key written dotted or across lines): then only a new
// file can hold the values.
std::optional<std::string> editProjectFile(std::string_view old,
                                           const std::vector<ProjectValue>& values);

}  // namespace kolom
