#pragma once
// The options of the kolom command line and their parsing.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolom {

// The smallest --scale: below it the diagram's text and marks cannot be read.
inline constexpr double kMinPictureScale = 0.1;
// The longest --title, in characters: it must fit the report's title block.
inline constexpr std::size_t kMaxTitleCharacters = 200;

struct Options {
    std::string folder = ".";
    bool quiet = false;
    bool svg = false;
    bool png = false;
    double scale = 1;
    std::string loads;  // CSV file of load cases
    bool csv = false;
    bool annotated = false;  // also the annotated diagram with --svg/--png
    // The calculation report's formats asked for (reportFormats()), by key.
    std::map<std::string, bool, std::less<>> reports;
    std::optional<std::string> title, date, revision;
    bool exact = false;   // also the exact-section curve
    bool design = false;  // design mode: search bars and profile for --loads
    bool apply = false;
    std::string bars;
    std::string profiles;
    int top = 5;
    std::string sizes;                      // --sizes FROM:TO:STEP with --design
    std::string grade;                      // --grade: the profiles' steel grade with --design
    std::vector<std::string> code;          // --code: registered codes (repeated or a comma
                                            // list), or sistem alone
    std::optional<std::string> transverse;  // --transverse: tied or spiral
    bool reportAsked(std::string_view key) const {
        const auto found = reports.find(key);
        return found != reports.end() && found->second;
    }
    bool operator==(const Options&) const = default;
};

// Parses the options; returns the exit status when there is nothing more to
// do (--help, --version, or a usage error, which is written to `err`).
std::optional<int> parseOptions(const std::vector<std::string>& args, Options& opt,
                                std::ostream& out, std::ostream& err);

// The everyday command (nothing, or only --quiet, --csv, --exact and --svg,
// each at most once) read without building the full parser, whose forty
// options cost a plain run a third of its time. False, and `opt` untouched,
// for any other command; parseOptions then reads it in full.
bool parsePlainOptions(const std::vector<std::string>& args, Options& opt);

// parseOptions without that shortcut: the reference the shortcut must equal.
std::optional<int> parseOptionsInFull(const std::vector<std::string>& args, Options& opt,
                                      std::ostream& out, std::ostream& err);

}  // namespace kolom
