#pragma once
// The project file kolom.toml beside default.txt: the design basis, the
// detailing assumptions and the project's names for the report. Optional; an
// absent file leaves every setting at its default.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/basis_settings.h"

namespace kolom {

inline constexpr std::string_view kProjectFileName = "kolom.toml";

struct ProjectFile {
    // [dasar] kode: "sni2847-2019" adds the code's curve; "sistem" (or none) does not.
    std::optional<std::string> kode;
    std::optional<Transverse> transverse;  // [dasar] tulangan_transversal
    DetailingSettings detailing;           // [detail], over the defaults
    // [proyek]: every key with its text, in the file's order, for the report
    std::vector<std::pair<std::string, std::string>> proyek;
    std::vector<std::string> warnings;  // unknown tables and keys, with their lines
};

// A file that cannot be read as a project file: the message names the file,
// the line, the key and the values it accepts.
class ProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text of a project file; `name` is how messages name it.
ProjectFile readProjectFile(std::string_view text, std::string_view name);

}  // namespace kolom
