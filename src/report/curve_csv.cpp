#include "report/curve_csv.h"

#include "model/number_text.h"

namespace kolom {

std::string curveCsv(const HasilKurva& r) {
    std::string out = "point,label,Pn (kN),Mn (kN-m),phi,phiPn (kN),phiMn (kN-m)\r\n";
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const TitikKurvaRow& n = r.TitikKurva[k];
        const TitikKurvaReduksiRow& d = r.TitikKurvaReduksi[k];
        out += std::to_string(k + 1) + "," + n.Keterangan + "," + boxText(n.Pn) + "," +
               boxText(n.Mn) + "," + boxText(d.phi) + "," + boxText(d.phiPn) + "," +
               boxText(d.phiMn) + "\r\n";
    }
    return out;
}

}  // namespace kolom
