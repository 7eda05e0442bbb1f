#include "model/data_kolom.h"

namespace kolom {

// fieldInfo() indexes the table by the enum, so the rows follow its order.
static_assert([] {
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        if (kFields[k].field != static_cast<Field>(k)) return false;
    }
    return true;
}());

DataKolom exampleDesign() {
    DataKolom d;
    d.h = 500;
    d.d1 = 60;
    d.nbar = 12;
    d.dbar = 19;
    d.fy = 400;
    d.fc = 30;
    d.n_tambahan = 3;
    d.Pu = 1500;
    d.Mu = 150;
    d.phi_kolom = 0.65;
    d.phi_balok = 0.8;
    d.bentuk = Bentuk::Persegi;
    d.sumbu = Sumbu::Kuat;
    d.idx_profil = 6;
    d.idx_mutu = 1;
    return d;
}

}  // namespace kolom
