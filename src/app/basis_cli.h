#pragma once
// The design basis of a kolom run: kolom.toml beside default.txt, overridden
// by --code and --transverse. The code's curve is one more curve of the run's
// list (curve_list.h); here are only its own CSV and its totals line.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/curve_list.h"
#include "app/cli_options.h"
#include "model/basis_settings.h"
#include "run/run.h"

namespace kolom {

struct BasisRun {
    std::optional<CurveBasis> code;  // the code whose curve the run adds, if one is asked for
    BasisSettings settings;
    DetailingSettings detailing;
    std::vector<std::pair<std::string, std::string>> proyek;
};

// Reads folder/kolom.toml (if there is one) and applies the options over it;
// prints its warnings. The exit status when the file or the options are refused.
std::variant<BasisRun, int> prepareBasis(const std::filesystem::path& folder, const Options& opt,
                                         std::ostream& err);

// With --csv, the CSV of every code curve of the run.
void appendBasisFiles(RunFiles& files, const CurveList& curves, const Options& opt);

// The totals line of every code curve of the run (beta1, Po, Pn,max, Pn balans).
void printBasisSummary(std::ostream& out, const BasisRun& basis, const CurveList& curves);

}  // namespace kolom
