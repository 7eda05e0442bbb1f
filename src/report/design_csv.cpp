#include "report/design_csv.h"

#include <algorithm>
#include <string_view>

#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/curve_csv.h"

namespace kolom {

std::string designCsv(const DesignSearchResult& result, const std::vector<LoadCase>& cases,
                      const std::vector<CurveBasis>& bases) {
    std::string out =
        "rank,nbar,dbar (mm),profile,As_tot (mm2),Aprofil (mm2),steel area (mm2),rho_tul (%),"
        "rho_total (%),governing case,utilisation";
    for (const CurveBasis b : bases) {
        const std::string_view key = basisInfo(b).csvKey;
        const std::string name = key.empty() ? std::string("system") : std::string(key);
        out.append(",utilisation ").append(name).append(",governing case ").append(name);
    }
    out += "\r\n";
    auto caseName = [&](std::size_t k) {
        return k < cases.size() ? csvText(cases[k].name) : std::string();
    };
    for (std::size_t k = 0; k < result.valid.size(); ++k) {
        const Candidate& c = result.valid[k];
        const std::string profile =
            isTableProfile(c.idx_profil) ? profileName(c.idx_profil) : std::string("none");
        out += std::to_string(k + 1) + "," + boxText(c.nbar) + "," + boxText(c.dbar) + "," +
               profile + "," + boxText(c.As_tot) + "," + boxText(c.Aprop) + "," +
               boxText(c.steelArea()) + "," + boxText(c.As_tot / c.Ag * 100) + "," +
               boxText(c.steelArea() / c.Ag * 100) + "," + caseName(c.governingCase) + "," +
               boxText(c.utilisation);
        for (const CurveBasis b : bases) {
            const auto on = std::find_if(c.onCurves.begin(), c.onCurves.end(),
                                         [&](const CurveGoverning& g) { return g.basis == b; });
            out += on == c.onCurves.end()
                       ? std::string(",,")
                       : "," + boxText(on->utilisation) + "," + caseName(on->governingCase);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace kolom
