#pragma once
// The settings of a design beyond its data file, as kolom.toml beside it
// holds them: the bases of its curves, the detailing assumptions and the
// report's identification. The window reads them at start-up and with every
// design it opens, and writes them with the files of its next computation;
// the command line reads the same file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/design_basis.h"
#include "input/project_file.h"
#include "io/atomic_files.h"
#include "model/basis_settings.h"
#include "report/report_identification.h"

namespace kolom {

struct ProjectSettings {
    // The design codes whose curves are added, the first registered code
    // unless kolom.toml or --code name others; none for "sistem", the
    // standard curve alone.
    std::vector<CurveBasis> codes = defaultCodes();
    BasisSettings basis;  // tied or spiral, for the code's curve
    DetailingSettings detailing;
    ReportIdentification identification;
    bool operator==(const ProjectSettings&) const = default;
};

// The registered codes of these names, each once, in the order given; a name
// that is not a code's ("sistem") adds none.
std::vector<CurveBasis> codesNamed(const std::vector<std::string>& names);

// The settings a project file gives, over the defaults.
ProjectSettings settingsOf(const ProjectFile& file);

// The bases of a run with these settings, in the list's order: the standard curve's,
// the exact section's when asked for, the code's when there is one.
std::vector<CurveBasis> runBases(const ProjectSettings& s, bool exact);

// folder/kolom.toml as found: absent (defaults), read, or refused with why.
// Its messages name it `shownName`, or kolom.toml.
struct ProjectSettingsReading {
    ProjectSettings settings;
    bool exists = false;
    std::optional<std::string> problem;  // refused or unreadable: the defaults are used
    bool unreadable = false;             // the problem is that it cannot be read at all
    std::vector<std::string> warnings;   // keys and tables the reader ignored
};
// How kolom.toml's bytes are read: readFileIfExists, unless a test puts a
// fault in its place (a file root cannot read). Nothing when the file does
// not exist.
using ProjectFileReader =
    std::function<std::optional<std::string>(const std::filesystem::path& path, std::size_t limit)>;

// A dangling link in its place or a file that cannot be read is unreadable;
// a file above 1 MiB is refused unread.
ProjectSettingsReading readProjectSettings(const std::filesystem::path& folder,
                                           const std::string& shownName = {},
                                           const ProjectFileReader& reader = {});

// The text of kolom.toml holding `s`. With the old text, its comments, its
// unknown keys and tables and the layout of every line stay as they were and
// only the values change; `rewritten` says when that could not be done with
// certainty and the file was written anew from the old file's values and the
// new ones. Either way the text is read back and holds every value of the old
// file (but those the reader refuses, named in `dropped`) and the new ones.
struct ProjectFileText {
    std::string text;
    bool rewritten = false;
    bool valuesAlone = false;          // rewritten with `s` alone: the old text is not TOML
    std::vector<std::string> dropped;  // keys of the old file the reader refuses, left out
};
ProjectFileText projectFileText(const ProjectSettings& s, const std::optional<std::string>& old);

// What saving the settings into the folder writes: kolom.toml, and first a
// .bak copy of the old file when it is kept in no other way (the reader
// refused it, or its lines could not be kept). An error, and nothing to
// write, when the old file exists but cannot be read.
struct ProjectFileWrite {
    std::optional<OutputFile> backup;
    OutputFile file;
    std::optional<std::string> error;
    bool rewritten = false;            // written anew (see ProjectFileText)
    bool valuesAlone = false;          // of the settings alone
    std::vector<std::string> dropped;  // values of the old file left out (in the backup)
};
ProjectFileWrite projectFileWrite(const std::filesystem::path& folder, const ProjectSettings& s,
                                  const ProjectFileReader& reader = {});

// What a save with a backup tells the user: where the old file went, whether
// the new one was written anew (its comments and layout not kept) and which
// refused values of the old file only the backup holds.
std::string projectBackupMessage(const ProjectFileWrite& w);

}  // namespace kolom
