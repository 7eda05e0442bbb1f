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

std::vector<std::string_view> codeNames() {
    std::vector<std::string_view> names;
    for (const DesignBasis* basis : kDesignBases) {
        if (!basis->codeName.empty()) names.push_back(basis->codeName);
    }
    return names;
}

}  // namespace kolom
