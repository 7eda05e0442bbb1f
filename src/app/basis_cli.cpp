#include "app/basis_cli.h"

#include <algorithm>
#include <ostream>
#include <variant>

#include "app/cli.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

std::string basisTitle(const RunCurve& c, const ProjectSettings& settings) {
    return tr("%1 (%2)",
              {basisInfo(c.basis).texts().reportName,
               settings.basis.transverse == Transverse::Spiral ? tr("spiral") : tr("sengkang")});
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
    if (!opt.code.empty()) {
        if (opt.code.size() > 1 &&
            std::find(opt.code.begin(), opt.code.end(), "sistem") != opt.code.end()) {
            err << "kolom: "
                << tr("--code sistem berarti kurva standar saja dan tidak digabung dengan "
                      "kode lain; tidak ada yang dihitung atau ditulis")
                << "\n";
            return kExitRefused;
        }
        s.codes = codesNamed(opt.code);  // "sistem" names none
    }
    if (opt.transverse) {
        if (s.codes.empty()) {
            err << "kolom: "
                << tr("--transverse hanya berlaku dengan kurva peraturan desain, bukan dengan "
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
                  {basisTitle(rc, settings), fixedNumber(c->beta1, 4, false),
                   fixedNumber(c->Po, 1, false), fixedNumber(c->PnMax, 1, false),
                   fixedNumber(c->Pnb, 1, false)})
            << "\n";
    }
}

}  // namespace kolom
