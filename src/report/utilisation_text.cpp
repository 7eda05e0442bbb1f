#include "report/utilisation_text.h"

#include <cmath>

#include "model/number_text.h"

namespace kolom {

std::string utilisationText(double u) {
    return (std::isfinite(u) ? fixedNumber(u, 3, false) : std::string("inf")) +
           (u <= 1 ? " OK" : " NOT OK");
}

}  // namespace kolom
