#pragma once
// The settings of a kolom run: kolom.toml beside default.txt (read as the
// window reads it), with --code, --transverse, --title, --revision and
// --date over it; and the totals line of each code curve of the run.

#include <filesystem>
#include <iosfwd>
#include <variant>

#include "analysis/curve_list.h"
#include "app/cli_options.h"
#include "run/project_settings.h"

namespace kolom {

// Reads folder/kolom.toml (if there is one) and applies the options over it;
// prints its warnings. The exit status when the file or the options are refused.
std::variant<ProjectSettings, int> prepareSettings(const std::filesystem::path& folder,
                                                   const Options& opt, std::ostream& err);

// The totals line of every code curve of the run (beta1, Po, Pn,max, Pn balans).
void printBasisSummary(std::ostream& out, const ProjectSettings& settings, const CurveList& curves);

}  // namespace kolom
