#include "report/load_check_csv.h"

#include <cmath>
#include <string_view>

#include "model/number_text.h"
#include "report/curve_csv.h"

namespace kolom {

namespace {

std::string utilisationField(double u) {
    if (std::isnan(u)) return "nan";
    if (std::isinf(u)) return u > 0 ? "inf" : "-inf";
    return boxText(u);
}

}  // namespace

std::string loadCheckCsv(const std::vector<CurveBasis>& bases, const CasesOnCurves& checked,
                         const UtilisationWords& words) {
    std::string out = "no,name,Pu (kN),Mu (kN-m)";
    for (const CurveBasis b : bases) {
        const std::string_view key = basisInfo(b).csvKey;
        out += key.empty() ? std::string(",utilisation") : ",utilisation " + std::string(key);
    }
    out += ",verdict\r\n";
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const CaseOnCurves& c = checked[k];
        out += std::to_string(k + 1);
        out += ',';
        out += csvText(c.load.name.str());
        out += ',';
        out += boxText(c.load.Pu);
        out += ',';
        out += boxText(c.load.Mu);
        for (const double u : c.utilisation) {
            out += ',';
            out += utilisationField(u);
        }
        out += ',';
        out += csvText(c.ok() ? words.ok : words.notOk);
        out += "\r\n";
    }
    return out;
}

}  // namespace kolom
