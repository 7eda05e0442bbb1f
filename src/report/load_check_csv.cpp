#include "report/load_check_csv.h"

#include <cmath>
#include <span>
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

// The utilisation columns of the bases and the verdict's, ending the header.
void endHeader(std::string& out, const std::vector<CurveBasis>& bases) {
    for (const CurveBasis b : bases) {
        const std::string_view key = basisInfo(b).csvKey;
        out += key.empty() ? std::string(",utilisation") : ",utilisation " + std::string(key);
    }
    out += ",verdict\r\n";
}

// A row's utilisations and its verdict, ending the row.
void endRow(std::string& out, std::span<const double> u, const UtilisationWords& words) {
    for (const double x : u) {
        out += ',';
        out += utilisationField(x);
    }
    out += ',';
    out += csvText(withinEveryCurve(u) ? words.ok : words.notOk);
    out += "\r\n";
}

}  // namespace

std::string loadCheckCsv(const std::vector<CurveBasis>& bases, const BiaxialCasesOnCurves& checked,
                         const UtilisationWords& words) {
    std::string out = "no,name,Pu (kN),Mux (kN-m),Muy (kN-m)";
    endHeader(out, bases);
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const BiaxialCase& c = checked.load(k);
        out += std::to_string(k + 1);
        out += ',';
        out += csvText(c.name.str());
        for (const double v : {c.Pu, c.Mux, c.Muy}) {
            out += ',';
            out += boxText(v);
        }
        endRow(out, checked.utilisations(k), words);
    }
    return out;
}

std::string loadCheckCsv(const std::vector<CurveBasis>& bases, const CasesOnCurves& checked,
                         const UtilisationWords& words) {
    std::string out = "no,name,Pu (kN),Mu (kN-m)";
    endHeader(out, bases);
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
