#include "report/design_csv.h"

#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "report/curve_csv.h"

namespace kolom {

std::string csvTextField(const std::string& text) {
    std::string label = csvLabel(text);
    if (label != text) return label;  // already a quoted formula
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string designCsv(const DesignSearchResult& result, const std::vector<LoadCase>& cases) {
    std::string out =
        "rank,nbar,dbar (mm),profile,As_tot (mm2),Aprofil (mm2),steel area (mm2),rho_tul (%),"
        "rho_total (%),governing case,utilisation\r\n";
    for (std::size_t k = 0; k < result.valid.size(); ++k) {
        const Candidate& c = result.valid[k];
        const std::string profile =
            c.idx_profil >= 0 && c.idx_profil < static_cast<int>(kTabelProfil.size())
                ? std::string(kTabelProfil[static_cast<std::size_t>(c.idx_profil)].name)
                : std::string("none");
        const std::string governing =
            c.governingCase < cases.size() ? cases[c.governingCase].name : std::string();
        out += std::to_string(k + 1) + "," + boxText(c.nbar) + "," + boxText(c.dbar) + "," +
               profile + "," + boxText(c.As_tot) + "," + boxText(c.Aprop) + "," +
               boxText(c.steelArea()) + "," + boxText(c.As_tot / c.Ag * 100) + "," +
               boxText(c.steelArea() / c.Ag * 100) + "," + csvTextField(governing) + "," +
               boxText(c.utilisation) + "\r\n";
    }
    return out;
}

}  // namespace kolom
