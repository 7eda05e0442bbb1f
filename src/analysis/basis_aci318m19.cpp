// The ACI 318M-19 curve: the exact section with beta1 of Table 22.2.2.4.3,
// Pn,max of Table 22.4.2.1 and Po of 22.4.2.2, as SNI 2847:2019 (which
// follows ACI 318M-14) has them; only the tension-controlled limit of Table
// 21.2.2 moves from 0.005 to eps_ty + 0.003.

#include "analysis/basis_aci318m19.h"

#include "analysis/basis_sni2847.h"
#include "analysis/design_basis.h"
#include "analysis/section_forces.h"
#include "translation/translate.h"

namespace kolom {

namespace {

constexpr double kTensionMargin = 0.003;  // eps_t - eps_ty of the tension-controlled limit

double aciTensionStrain(double eps_ty) { return eps_ty + kTensionMargin; }

BasisTexts aciTexts() {
    return {tr("kurva rencana ACI 318M-19"),
            tr("kurva ACI 318M-19"),
            tr("utilisasi ACI"),
            "ACI 318M-19",
            tr("Kurva ACI 318M-19"),
            tr("ACI 318M-19, φ dari regangan tarik"),
            tr("penampang eksak, εcu = 0,003, blok 0,85 fc setinggi β1 c dengan β1 menurut "
               "ACI 318-19 Tabel 22.2.2.4.3, Pn,max = 0,80 Po (sengkang) atau 0,85 Po "
               "(spiral) (ACI 318-19 Tabel 22.4.2.1)"),
            tr("φ dari regangan tarik neto εt tulangan terluar (ACI 318-19 Tabel 21.2.2): "
               "0,65 (sengkang) atau 0,75 (spiral) bila εt ≤ εty, 0,90 bila εt ≥ εty + "
               "0,003, di antaranya 0,65 + 0,25 (εt − εty) / 0,003 atau 0,75 + 0,15 (εt − "
               "εty) / 0,003"),
            tr("Utilisasi ACI"),
            tr("Hasil ACI"),
            tr("Kasus penentu terhadap kurva ACI 318M-19: no. %1 (%2), utilisasi %3, %4"),
            tr("Kurva nominal ACI 318M-19"),
            tr("Kurva rencana ACI 318M-19"),
            tr("Kontur rencana ACI 318M-19"),
            tr("Utilisasi ACI 318M-19"),
            tr("Penampang eksak dengan β1 = %1 (ACI 318-19 Tabel 22.2.2.4.3); φ setiap titik "
               "dari regangan tarik neto εt lapis tulangan terdalam (tarik positif, ACI 318-19 "
               "Tabel 21.2.2: terkendali tarik mulai εty + 0,003); kurva rencana dipotong pada "
               "φ Pn,max = φ · %2 kN (ACI 318-19 Tabel 22.4.2.1). Digambar putus-putus magenta "
               "pada diagram.")};
}

// Table 21.2.2 from the point's net tensile strain; full tension has no strain
// and is tension-controlled.
double aciPhi(const DataKolom& d, const BasisSettings& s, const PointState& point) {
    return point.eps_t ? phiAci318m19(*point.eps_t, d.fy / kEs, s.transverse) : 0.90;
}

// Table 21.2.2 changes its slope where eps_t reaches eps_ty and eps_ty + 0.003.
PhiCorners aciPhiCorners(const DataKolom& d, const BasisSettings& /*s*/, double /*Pn_batas*/) {
    const auto [compression, tension] = aci318m19PhiCorners(d.fy / kEs);
    return {{}, {compression, tension}, {}};
}

BasisCurveVariant aciCurve(const DataKolom& d, const ProfileValues& p, const BasisSettings& s) {
    return codeBasisCurve(kAci318m19Basis, d, p, s);
}

}  // namespace

std::array<double, 2> aci318m19PhiCorners(double eps_ty) {
    return {eps_ty, aciTensionStrain(eps_ty)};
}

double phiAci318m19(double eps_t, double eps_ty, Transverse t) {
    // ACI 318-19 Table 21.2.2: compression-controlled up to eps_ty,
    // tension-controlled from eps_ty + 0.003, linear in between.
    const bool spiral = t == Transverse::Spiral;
    const double low = spiral ? 0.75 : 0.65;
    const double rise = spiral ? 0.15 : 0.25;
    const auto [compression, tension] = aci318m19PhiCorners(eps_ty);
    if (eps_t <= compression) return low;
    if (eps_t >= tension) return 0.90;
    return low + rise * (eps_t - eps_ty) / kTensionMargin;
}

const DesignBasis kAci318m19Basis{
    // drawn magenta
    CurveBasis::Aci318m19, kAci318m19Id, kAci318m19Id,     aciTexts, {190, 30, 130},
    SectionKind::Exact,    beta1Sni2847, codeTopCut,       aciPhi,   aciPhiCorners,
    transverseRefusal,     aciCurve,     aciTensionStrain,
};

}  // namespace kolom
