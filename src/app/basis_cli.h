#pragma once
// The design basis of a kolom run: kolom.toml beside default.txt, overridden
// by --code and --transverse; the code's curve, its CSV, its summary lines and
// its load checks beside the system's curve.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/curve_basis.h"
#include "analysis/utilisation.h"
#include "app/cli_options.h"
#include "io/atomic_files.h"
#include "model/basis_settings.h"

namespace kolom {

struct BasisRun {
    std::optional<std::string> code;  // the basis id of the code curve, if one is asked for
    BasisSettings settings;
    DetailingSettings detailing;
    std::vector<std::pair<std::string, std::string>> proyek;
    std::optional<BasisCurve> curve;  // the code curve, once computed
};

// Reads folder/kolom.toml (if there is one) and applies the options over it;
// prints its warnings. The exit status when the file or the options are refused.
std::variant<BasisRun, int> prepareBasis(const std::filesystem::path& folder, const Options& opt,
                                         std::ostream& err);

// Computes the code curve, if asked for; the exit status when it is refused.
std::optional<int> computeBasisCurve(BasisRun& basis, const DataKolom& d,
                                     const ProfileValues& profile, std::ostream& err);

// With --csv, the code curve's CSV.
void appendBasisFiles(std::vector<OutputFile>& files, const BasisRun& basis, const Options& opt);

// The code curve's lines of the summary: its totals, the stored load point and
// the load cases against it. Whether a case exceeds it.
void printBasisSummary(std::ostream& out, const BasisRun& basis, const DataKolom& d,
                       const std::vector<CheckedCase>& checked);
bool basisOverloaded(const BasisRun& basis, const std::vector<CheckedCase>& checked);

}  // namespace kolom
