#include "model/data_kolom.h"

namespace kolom {

double& fieldRef(DataKolom& d, Field f) {
    switch (f) {
        case Field::h:
            return d.h;
        case Field::d1:
            return d.d1;
        case Field::nbar:
            return d.nbar;
        case Field::dbar:
            return d.dbar;
        case Field::fy:
            return d.fy;
        case Field::fc:
            return d.fc;
        case Field::n_tambahan:
            return d.n_tambahan;
        case Field::Pu:
            return d.Pu;
        case Field::Mu:
            return d.Mu;
        case Field::phi_kolom:
            return d.phi_kolom;
        case Field::phi_balok:
            return d.phi_balok;
    }
    return d.h;
}

double fieldValue(const DataKolom& d, Field f) { return fieldRef(const_cast<DataKolom&>(d), f); }

std::string_view fieldName(Field f) {
    switch (f) {
        case Field::h:
            return "h";
        case Field::d1:
            return "d1";
        case Field::nbar:
            return "nbar";
        case Field::dbar:
            return "dbar";
        case Field::fy:
            return "fy";
        case Field::fc:
            return "fc";
        case Field::n_tambahan:
            return "n_tambahan";
        case Field::Pu:
            return "Pu";
        case Field::Mu:
            return "Mu";
        case Field::phi_kolom:
            return "phi_kolom";
        case Field::phi_balok:
            return "phi_balok";
    }
    return "?";
}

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
