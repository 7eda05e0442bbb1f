#include "app/basis_cli.h"

#include <ostream>
#include <variant>

#include "app/cli.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

std::string basisTitle(const ProjectSettings& settings) {
    return settings.basis.transverse == Transverse::Spiral ? tr("Kurva SNI 2847:2019 (spiral)")
                                                           : tr("Kurva SNI 2847:2019 (sengkang)");
}

}  // namespace

std::variant<ProjectSettings, int> prepareSettings(const std::filesystem::path& folder,
                                                   const Options& opt, std::ostream& err) {
    const ProjectSettingsReading read =
        readProjectSettings(folder, (folder / kProjectFileName).string());
    if (read.problem) {
        err << "kolom: " << *read.problem << "; " << tr("tidak ada yang dihitung atau ditulis")
            << "\n";
        return read.unreadable ? kExitFileError : kExitRefused;
    }
    for (const std::string& w : read.warnings)
        err << "kolom: " << tr("peringatan") << ": " << w << "\n";
    ProjectSettings s = read.settings;
    // the options override the project file
    if (opt.code) s.code = codeBasis(*opt.code);  // "sistem" names none
    if (opt.transverse) {
        if (!s.code) {
            err << "kolom: "
                << tr("--transverse hanya berlaku dengan kurva SNI 2847:2019, bukan dengan "
                      "dasar sistem (--code sistem atau kode di kolom.toml); tidak ada yang "
                      "dihitung atau ditulis")
                << "\n";
            return kExitRefused;
        }
        s.basis.transverse = *opt.transverse == "spiral" ? Transverse::Spiral : Transverse::Tied;
    }
    s.detailing.transverse = s.basis.transverse;
    // The report's cover block: each field the command line gives over [proyek].
    if (opt.title) s.identification.nama = opt.title;
    if (opt.revision) s.identification.revisi = opt.revision;
    if (opt.date) s.identification.tanggal = opt.date;
    return s;
}

void printBasisSummary(std::ostream& out, const ProjectSettings& settings,
                       const CurveList& curves) {
    for (const RunCurve& rc : curves) {
        const auto* c = std::get_if<BasisCurve>(&rc.curve);
        if (!c) continue;
        out << "\n"
            << tr("%1: beta1 = %2, Po = %3 kN, Pn,max = %4 kN, Pn balans = %5 kN",
                  {basisTitle(settings), fixedNumber(c->beta1, 4, false),
                   fixedNumber(c->Po, 1, false), fixedNumber(c->PnMax, 1, false),
                   fixedNumber(c->Pnb, 1, false)})
            << "\n";
    }
}

}  // namespace kolom
