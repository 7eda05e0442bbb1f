/*
 * Looks up profile and grade rows by index, copies their numbers into the current profile values,
 * and derives captions and a fit check from those values.
 */
#include "model/tabel_profil.h"

#include <cmath>

#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

std::string profileName(int k) {
    if (!isTableProfile(k)) return tr("tanpa profil");
    return std::string(kTabelProfil[static_cast<std::size_t>(k)].name);
}

void applyProfile(ProfileValues& p, int k) {
    if (!isTableProfile(k)) return;
    const BarisProfil& row = kTabelProfil[static_cast<std::size_t>(k)];
    p.H = row.H;
    p.B = row.B;
    p.tw = row.tw;
    p.tf = row.tf;
}

void applyGrade(ProfileValues& p, int k) {
    if (k < 0 || k >= static_cast<int>(kTabelMutu.size())) return;
    p.fyp = kTabelMutu[static_cast<std::size_t>(k)].fyp;
}

// Starting from zeros matters: an index outside its table changes nothing, so its values stay 0
// instead of keeping an earlier choice.
ProfileValues profileFor(const DataKolom& d) {
    ProfileValues p;
    applyProfile(p, d.idx_profil);
    applyGrade(p, d.idx_mutu);
    return p;
}

namespace {

std::string wholeNumber(double v) { return fixedNumber(v, 0, false); }

// Shortest general form with the given decimal separator (6 -> 6, 6.5 -> 6,5).
std::string generalNumber(double v, char decimalSeparator) {
    std::string s = boxText(v);
    for (char& c : s) {
        if (c == '.') c = decimalSeparator;
    }
    return s;
}

}  // namespace

ProfileLabels profileLabels(const ProfileValues& p, char decimalSeparator) {
    return {"H=" + wholeNumber(p.H) + "  tw=" + generalNumber(p.tw, decimalSeparator),
            "B=" + wholeNumber(p.B) + "  tf=" + generalNumber(p.tf, decimalSeparator)};
}

bool profileTooLarge(const DataKolom& d, const ProfileValues& p) {
    // In a circle the corners govern, and H times sqrt 2 is the diagonal when B = H. With WH 300,
    // h = 500, d1 = 60 and dbar = 20, the square leaves 100 against 80 and fits; the circle leaves
    // about 37.9 and does not.
    const double extent = d.bentuk == Bentuk::Persegi ? p.H : p.H * std::pow(2.0, 0.5);
    const double clearance = (d.h - extent) / 2;
    return clearance < d.d1 + d.dbar;
}

}  // namespace kolom
