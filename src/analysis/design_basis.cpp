#include "analysis/design_basis.h"

#include <stdexcept>

namespace kolom {

std::optional<Refusal> noRefusal(const DataKolom& /*d*/, const BasisSettings& /*s*/) {
    return std::nullopt;
}

const DesignBasis& basisInfo(CurveBasis b) {
    for (const DesignBasis* basis : kDesignBases) {
        if (basis->basis == b) return *basis;
    }
    throw std::logic_error("curve basis without an entry in kDesignBases");
}

}  // namespace kolom
