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

// A project file larger than this (1 MiB) is refused unread.
inline constexpr std::size_t kProjectFileSizeLimit = std::size_t{1} << 20;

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

// A TOML number that reads back as exactly `v` (the shortest such decimal:
// 40, 37.5, 538.69999999999993, 4.333333333333333e+78); `v` finite.
std::string tomlNumber(double v);

// `old` with the values set in place, or nothing when a value cannot be
// placed with certainty: a key's value is replaced where it stands (its
// indent and comment kept), a cleared key loses its line, a missing key goes
// below the last line of its own table (before any table after it, and after
// a value that runs over several lines), a missing table at the end; every
// other byte stays. Only a bare key of a table with a [header] of its own is
// placed: a table made by dotted keys or by the headers of its subtables, a
// key written dotted or quoted, a file that is not TOML give nothing.
std::optional<std::string> editProjectFile(std::string_view old,
                                           const std::vector<ProjectValue>& values);

// What a rewrite gives: the new text, whether it had to be written anew
// (the old file's values are in it, its layout and comments are not) or even
// of the values alone (the old text is not TOML), and the keys of the old
// file it left out because the reader refuses them.
struct ProjectFileRewrite {
    std::string text;
    bool anew = false;
    bool valuesAlone = false;
    std::vector<std::string> dropped;
};

// The project file `old` (none: a new file) with the values set, checked:
// the new text is read back and must hold every value of the old file with
// the values set, and the reader must take it. In place when editProjectFile
// can; else the old file's values written anew with the new ones, those the
// reader refuses left out; else (the old text is not TOML) the values alone.
// A file written anew starts with `heading`, a comment. `codes` as for
// readProjectFile.
ProjectFileRewrite rewriteProjectFile(const std::optional<std::string>& old,
                                      const std::vector<ProjectValue>& values,
                                      std::string_view heading,
                                      std::span<const std::string_view> codes);

}  // namespace kolom
