#include "ui/window_numbers.h"

#include <cmath>

#include "model/document_number.h"
#include "translation/translate.h"

namespace kolom {

std::string windowNumber(double v, int decimals, Language language) {
    if (!std::isfinite(v)) return std::isnan(v) ? "–" : (v < 0 ? "-∞" : "∞");
    return documentNumber(v, decimals, true, language);
}

std::string windowValue(double v, Language language) {
    if (!std::isfinite(v)) return windowNumber(v, 0, language);
    return documentValue(v, language);
}

std::string windowRatio(double u, Language language) {
    return std::isfinite(u) ? documentNumber(u, 3, true, language) : "∞";
}

std::string windowUtilisation(double u, Language language) {
    return windowRatio(u, language) + " " + (u <= 1 ? tr("OK") : tr("TIDAK OK"));
}

}  // namespace kolom
