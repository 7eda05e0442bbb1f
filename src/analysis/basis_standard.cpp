// The standard basis: the curve of Kolom.out. The block acts on the gross
// section, Pn,max is 0.8 of the squash load, and phi moves from phi_kolom to
// phi_balok below Pn_batas by the point's load alone.

#include "analysis/compression_block.h"
#include "analysis/design_basis.h"
#include "translation/translate.h"

namespace kolom {

namespace {

BasisTexts standardTexts() {
    return {tr("kurva rencana"),
            tr("kurva standar"),
            tr("utilisasi"),
            tr("utilisasi"),
            tr("Kurva standar"),
            tr("blok bruto, φ menurut beban aksial"),
            tr("blok tekan 0,85 fc pada penampang bruto (beton yang digantikan tulangan "
               "dan profil tidak dikurangi), Pn,max = 0,80 Po"),
            tr("φ menurut beban aksial nominal (aturan gaya SNI 03-2847-2002): φ kolom di "
               "atas Pn_batas = min(0,1 fc Ag; Pnb), berubah linear ke φ balok pada Pn = "
               "0; bukan aturan regangan tarik SNI 2847:2019 Tabel 21.2.2"),
            tr("Utilisasi"),
            tr("Hasil"),
            tr("Kasus penentu terhadap kurva standar: no. %1 (%2), utilisasi %3, %4"),
            tr("Kurva nominal (Pn, Mn)"),
            tr("Kurva rencana (φPn, φMn)"),
            tr("Kontur rencana (φMnx, φMny) pada Pu kasus penentu"),
            tr("Utilisasi"),
            ""};
}

BasisCurveVariant standardCurve(const DataKolom& d, const ProfileValues& p,
                                const BasisSettings& s) {
    return Hitung(d, p, kStandardBasis, s);
}

}  // namespace

double standardTopCut(const BasisSettings& /*s*/) { return 0.8; }

double standardPhi(const DataKolom& d, const BasisSettings& /*s*/, const PointState& point) {
    return reductionFactor(point.Pn, point.Pn_batas, d.phi_kolom, d.phi_balok);
}

PhiCorners standardPhiCorners(const DataKolom& d, const BasisSettings& /*s*/, double Pn_batas) {
    // phi_kolom down to Pn_batas, linear to phi_balok at zero load, then
    // constant; with the balanced load in tension (Pn_batas < 0) phi_kolom
    // down to it and phi_balok below: a step there
    if (Pn_batas <= 0) return {{}, {}, {{Pn_batas, d.phi_kolom, d.phi_balok}}};
    return {{Pn_batas, 0}, {}, {}};
}

const DesignBasis kStandardBasis{
    CurveBasis::Standard,
    "",
    "",
    standardTexts,
    {0, 0, 0},
    SectionKind::Gross,
    Beta1,
    standardTopCut,
    standardPhi,
    standardPhiCorners,
    noRefusal,
    standardCurve,
    nullptr,  // no tension-controlled point
};

}  // namespace kolom
