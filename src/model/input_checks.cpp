#include "model/input_checks.h"

#include <cmath>

#include "model/number_text.h"

namespace kolom {

namespace {

// A value in a prompt: one blank (or "-") and the plain form. The texts before
// it end with a blank, so the prompt shows two blanks before the number.
std::string signedForm(double v) { return (v < 0 ? "-" : " ") + boxText(std::fabs(v)); }

constexpr const char* kBarCountTitle = "Evaluasi jumlah tulangan yang dipasang";

}  // namespace

std::optional<CheckPrompt> checkCover(const DataKolom& d) {
    if (!(d.d1 < d.dbar / 2 + 20)) return std::nullopt;
    const double m = roundHalfEven(d.dbar / 2 + 20);
    return CheckPrompt{
        Field::d1, "Evaluasi jarak titik berat tulangan ketepi ",
        "Jarak titik berat tulangan terlalu kecil sebaiknya berjarak >= " + signedForm(m) + " mm",
        boxText(m)};
}

std::optional<CheckPrompt> checkColumnSize(const DataKolom& d) {
    if (!(d.h < 5 * d.d1)) return std::nullopt;
    const double m = roundHalfEven(5 * d.d1);
    return CheckPrompt{Field::h, "Evaluasi ukuran kolom ",
                       "Ukuran kolom terlalu kecil sebaiknya >= " + signedForm(m) + " mm",
                       boxText(m)};
}

std::optional<CheckPrompt> squareBarCountQuestion(double nbar) {
    if (std::fmod(roundHalfEven(nbar), 4.0) == 0) return std::nullopt;
    return CheckPrompt{Field::nbar, kBarCountTitle, "Jumlah tulangan harus kelipatan 4 ",
                       boxText(4 * roundHalfEven(nbar / 4))};
}

std::optional<CheckPrompt> checkBarCount(const DataKolom& d) {
    if (d.bentuk == Bentuk::Persegi) return squareBarCountQuestion(d.nbar);
    if (!(d.nbar < 4)) return std::nullopt;
    return CheckPrompt{Field::nbar, kBarCountTitle, "Jumlah tulangan minimum 4 ", "4"};
}

}  // namespace kolom
