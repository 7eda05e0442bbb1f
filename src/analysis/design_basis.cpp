#include "analysis/design_basis.h"

#include <stdexcept>

#include "translation/translate.h"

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

std::vector<CurveBasis> defaultCodes() {
    for (const DesignBasis* basis : kDesignBases) {
        if (!basis->codeName.empty()) return {basis->basis};
    }
    return {};
}

std::optional<Refusal> transverseRefusal(const DataKolom& d, const BasisSettings& s) {
    if (s.transverse == Transverse::Spiral && d.bentuk == Bentuk::Persegi) {
        return Refusal{"transverse", "spiral",
                       msg("tulangan spiral hanya untuk kolom bulat (SNI 2847:2019 Tabel "
                           "22.4.2.1); kolom persegi memakai sengkang")};
    }
    return std::nullopt;
}

std::vector<std::string_view> codeNames() {
    std::vector<std::string_view> names;
    for (const DesignBasis* basis : kDesignBases) {
        if (!basis->codeName.empty()) names.push_back(basis->codeName);
    }
    return names;
}

}  // namespace kolom
