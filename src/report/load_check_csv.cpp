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

// The text in double quotes, each quote doubled: a CSV field, and also the
// string of a spreadsheet formula.
std::string quotedField(const std::string& text) {
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

}  // namespace

std::string csvText(const std::string& text) {
    // A leading tab or carriage return also starts a formula once a
    // spreadsheet trims it; such a name goes in as a formula of the text.
    if (!text.empty() && (text.front() == '\t' || text.front() == '\r'))
        return quotedField("=" + quotedField(text));
    std::string label = csvLabel(text);
    if (label != text) return label;  // already a quoted formula field
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return quotedField(text);
}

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
