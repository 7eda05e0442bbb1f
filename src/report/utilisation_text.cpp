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

}  // namespace kolom
