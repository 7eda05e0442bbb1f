// The exact section's basis: the standard point rules, top cut and phi on the
// exact section (the block stops at the far face, the steel inside it gives
// back the concrete it displaces).

#include "analysis/compression_block.h"
#include "analysis/design_basis.h"
#include "translation/translate.h"

namespace kolom {

namespace {

BasisTexts exactTexts() {
    return {tr("kurva rencana penampang eksak"),
            tr("kurva penampang eksak"),
            tr("utilisasi eksak"),
            tr("eksak"),
            tr("Kurva penampang eksak"),
            tr("beton yang digantikan baja dikurangi"),
            tr("tulangan dan pias profil di dalam blok tekan memikul tegangannya "
               "dikurangi 0,85 fc, blok tekan persegi berhenti di tepi (a paling besar "
               "h), Pn,max = 0,80 Po"),
            tr("φ seperti kurva standar"),
            tr("Utilisasi eksak"),
            tr("Hasil eksak"),
            tr("Kasus penentu terhadap kurva penampang eksak: no. %1 (%2), utilisasi %3, %4"),
            tr("Kurva nominal penampang eksak"),
            tr("Kurva rencana penampang eksak"),
            tr("Kontur rencana penampang eksak"),
            tr("Utilisasi eksak"),
            ""};
}

BasisCurveVariant exactCurve(const DataKolom& d, const ProfileValues& p, const BasisSettings& s) {
    return Hitung(d, p, kExactBasis, s);
}

}  // namespace

const DesignBasis kExactBasis{
    // drawn purple
    CurveBasis::Exact,
    "exact",
    "",
    exactTexts,
    {110, 50, 160},
    SectionKind::Exact,
    Beta1,
    standardTopCut,
    standardPhi,
    standardPhiCorners,
    noRefusal,
    exactCurve,
    nullptr,  // no tension-controlled point
};

}  // namespace kolom
