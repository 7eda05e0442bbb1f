#include "app/basis_cli.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "analysis/kurva.h"
#include "app/cli.h"
#include "input/project_file.h"
#include "model/number_text.h"
#include "model/translate.h"
#include "report/basis_csv.h"
#include "report/utilisation_text.h"

namespace kolom {

namespace {

std::string basisTitle(const BasisRun& basis) {
    return basis.settings.transverse == Transverse::Spiral ? tr("Kurva SNI 2847:2019 (spiral)")
                                                           : tr("Kurva SNI 2847:2019 (sengkang)");
}

}  // namespace

std::variant<BasisRun, int> prepareBasis(const std::filesystem::path& folder, const Options& opt,
                                         std::ostream& err) {
    BasisRun basis;
    const std::filesystem::path path = folder / kProjectFileName;
    std::optional<std::string> text;
    try {
        text = readFileIfExists(path);
    } catch (const std::exception& e) {
        err << "kolom: " << e.what() << "; " << tr("tidak ada yang dihitung atau ditulis") << "\n";
        return kExitFileError;
    }
    if (text) {
        try {
            ProjectFile project = readProjectFile(*text, path.string());
            for (const std::string& w : project.warnings)
                err << "kolom: " << tr("peringatan") << ": " << w << "\n";
            if (project.kode && *project.kode != "sistem") basis.code = project.kode;
            if (project.transverse) basis.settings.transverse = *project.transverse;
            basis.detailing = project.detailing;
            basis.proyek = std::move(project.proyek);
        } catch (const ProjectFileError& e) {
            err << "kolom: " << e.what() << "; " << tr("tidak ada yang dihitung atau ditulis")
                << "\n";
            return kExitRefused;
        }
    }
    // the options override the project file
    if (opt.code) basis.code = *opt.code == "sistem" ? std::nullopt : opt.code;
    if (opt.transverse) {
        if (!basis.code) {
            err << "kolom: "
                << tr("--transverse hanya berlaku dengan --code sni2847-2019 (atau kode di "
                      "kolom.toml); tidak ada yang dihitung atau ditulis")
                << "\n";
            return kExitRefused;
        }
        basis.settings.transverse =
            *opt.transverse == "spiral" ? Transverse::Spiral : Transverse::Tied;
    }
    basis.detailing.transverse = basis.settings.transverse;
    return basis;
}

std::optional<int> computeBasisCurve(BasisRun& basis, const DataKolom& d,
                                     const ProfileValues& profile, std::ostream& err) {
    if (!basis.code) return std::nullopt;
    const BasisEntry* entry = findBasis(*basis.code);
    if (!entry) return std::nullopt;  // the options and the project file accept only known ids
    try {
        basis.curve = entry->produce(d, profile, basis.settings);
    } catch (const Refused& e) {
        err << "kolom: "
            << tr("ditolak: %1: %2; tidak ada yang ditulis", {basisTitle(basis), e.what()}) << "\n";
        return kExitRefused;
    }
    return std::nullopt;
}

void appendBasisFiles(std::vector<OutputFile>& files, const BasisRun& basis, const Options& opt) {
    if (opt.csv && basis.curve)
        files.push_back({basisCurveCsvFileName(*basis.curve), basisCurveCsv(*basis.curve)});
}

void printBasisSummary(std::ostream& out, const BasisRun& basis, const DataKolom& d,
                       const std::vector<CheckedCase>& checked) {
    if (!basis.curve) return;
    const BasisCurve& c = *basis.curve;
    out << "\n"
        << tr("%1: beta1 = %2, Po = %3 kN, Pn,max = %4 kN, Pn balans = %5 kN",
              {basisTitle(basis), fixedNumber(c.beta1, 4, false), fixedNumber(c.Po, 1, false),
               fixedNumber(c.PnMax, 1, false), fixedNumber(c.Pnb, 1, false)})
        << "\n"
        << tr("Titik beban terhadap %1: utilisasi %2",
              {basisTitle(basis), utilisationText(utilisation(c, d.Pu, d.Mu))})
        << "\n";
    if (checked.empty()) return;
    std::size_t governing = 0, failed = 0;
    double worst = 0;
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const double u = utilisation(c, checked[k].load.Pu, checked[k].load.Mu);
        if (!(u <= 1)) ++failed;
        if (k == 0 || u > worst || std::isnan(u)) {
            worst = u;
            governing = k;
        }
    }
    out << tr("%1: kasus yang menentukan %2, utilisasi %3; tidak OK: %4 dari %5 kasus",
              {basisTitle(basis), checked[governing].load.name, utilisationText(worst),
               std::to_string(failed), std::to_string(checked.size())})
        << "\n";
}

bool basisOverloaded(const BasisRun& basis, const std::vector<CheckedCase>& checked) {
    if (!basis.curve) return false;
    return std::any_of(checked.begin(), checked.end(), [&](const CheckedCase& c) {
        return !(utilisation(*basis.curve, c.load.Pu, c.load.Mu) <= 1);
    });
}

}  // namespace kolom
