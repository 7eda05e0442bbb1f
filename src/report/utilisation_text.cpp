#include "report/utilisation_text.h"

#include <cmath>

#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

UtilisationWords utilisationWords() { return {tr("OK"), tr("TIDAK OK")}; }

std::string utilisationText(double u) { return utilisationText(u, utilisationWords()); }

std::string utilisationText(double u, const UtilisationWords& words) {
    return (std::isfinite(u) ? fixedNumber(u, 3, false) : std::string("inf")) + " " +
           (u <= 1 ? words.ok : words.notOk);
}

std::string weakestDirectionText(std::optional<double> turn) {
    if (!turn) return "";
    constexpr double kDegreesPerRadian = 57.29577951308232;  // 180 / pi
    return " " + tr("(arah terlemah: %1 derajat dari arah Mu)",
                    {fixedNumber(*turn * kDegreesPerRadian, 1, false)});
}

}  // namespace kolom
