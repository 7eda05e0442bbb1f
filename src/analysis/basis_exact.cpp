// The exact section's basis: the system's point rules, top cut and phi on the
// exact section (the block stops at the far face, the steel inside it gives
// back the concrete it displaces).

#include "analysis/compression_block.h"
#include "analysis/design_basis.h"
#include "model/translate.h"

namespace kolom {

namespace {

BasisTexts exactTexts() {
    return {tr("kurva rencana penampang eksak"), tr("kurva penampang eksak"), tr("utilisasi eksak"),
            tr("eksak")};
}

BasisCurveVariant exactCurve(const DataKolom& d, const ProfileValues& p, const BasisSettings& s) {
    return Hitung(d, p, kExactBasis, s);
}

}  // namespace

const DesignBasis kExactBasis{
    CurveBasis::Exact, "exact",   "",        exactTexts, SectionKind::Exact, Beta1,
    systemTopCut,      systemPhi, noRefusal, exactCurve,
};

}  // namespace kolom
