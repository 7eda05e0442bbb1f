/*
 * Builds the file name and the CSV text of a basis curve, numbering its points from 1 in the order
 * they are stored.
 */
#include "report/basis_csv.h"

#include "model/number_text.h"
#include "report/curve_csv.h"

namespace kolom {

std::string basisCurveCsvFileName(const BasisCurve& c) { return "Kolom-kurva-" + c.id + ".csv"; }

std::string basisCurveCsv(const BasisCurve& c) {
    std::string out = "point,label,Pn (kN),Mn (kN-m),eps_t,phi,phiPn (kN),phiMn (kN-m)\r\n";
    for (std::size_t k = 0; k < c.points.size(); ++k) {
        const BasisPoint& p = c.points[k];
        // A point without eps_t still writes its comma, so the row keeps eight fields and phi
        // stays in its column.
        out += std::to_string(k + 1) + "," + csvLabel(p.label) + "," + boxText(p.Pn) + "," +
               boxText(p.Mn) + "," + (p.eps_t ? boxText(*p.eps_t) : std::string()) + "," +
               boxText(p.phi) + "," + boxText(p.phiPn) + "," + boxText(p.phiMn) + "\r\n";
    }
    return out;
}

}  // namespace kolom
