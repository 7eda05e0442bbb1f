#include "app/basis_cli.h"

#include <ostream>
#include <variant>

#include "app/cli.h"
#include "input/project_file.h"
#include "model/number_text.h"
#include "model/translate.h"
#include "report/basis_csv.h"
#include "run/project_settings.h"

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
            // the window reads the file into the same settings
            const ProjectSettings settings = settingsOf(project);
            basis.code = settings.code;
            basis.settings = settings.basis;
            basis.detailing = settings.detailing;
            basis.proyek = std::move(project.proyek);
        } catch (const ProjectFileError& e) {
            err << "kolom: " << e.what() << "; " << tr("tidak ada yang dihitung atau ditulis")
                << "\n";
            return kExitRefused;
        }
    }
    // the options override the project file
    if (opt.code) basis.code = codeBasis(*opt.code);  // "sistem" names none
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

void appendBasisFiles(RunFiles& files, const CurveList& curves, const Options& opt) {
    if (!opt.csv) return;
    for (const RunCurve& c : curves) {
        if (const auto* code = std::get_if<BasisCurve>(&c.curve))
            files.add(RunFileKind::Csv, {basisCurveCsvFileName(*code), basisCurveCsv(*code)});
    }
}

void printBasisSummary(std::ostream& out, const BasisRun& basis, const CurveList& curves) {
    for (const RunCurve& rc : curves) {
        const auto* c = std::get_if<BasisCurve>(&rc.curve);
        if (!c) continue;
        out << "\n"
            << tr("%1: beta1 = %2, Po = %3 kN, Pn,max = %4 kN, Pn balans = %5 kN",
                  {basisTitle(basis), fixedNumber(c->beta1, 4, false), fixedNumber(c->Po, 1, false),
                   fixedNumber(c->PnMax, 1, false), fixedNumber(c->Pnb, 1, false)})
            << "\n";
    }
}

}  // namespace kolom
