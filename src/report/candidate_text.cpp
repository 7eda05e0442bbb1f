#include "report/candidate_text.h"

#include <cmath>

#include "analysis/design_basis.h"
#include "model/document_number.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

std::string candidateFailureText(CandidateFailure f) {
    switch (f) {
        case CandidateFailure::ProfileGrade:
            return tr("profil tanpa mutu baja, fy profil = 0 MPa (SNI 1729:2020 I1.3)");
        case CandidateFailure::ConcreteStrength:
            return tr("kuat tekan beton fc di bawah 17 MPa (SNI 2847:2019 19.2.1.1)");
        case CandidateFailure::FrameConcrete:
            return tr(
                "kuat tekan beton fc di bawah 21 MPa pada SRPMK (SNI 2847:2019 Tabel "
                "19.2.1.1)");
        case CandidateFailure::FrameBarYield:
            return tr(
                "tegangan leleh tulangan fy di atas 420 MPa pada SRPMK (SNI 2847:2019 "
                "20.2.2.5)");
        case CandidateFailure::FrameLeastDimension:
            return tr(
                "dimensi penampang terkecil di bawah 300 mm pada SRPMK (SNI 2847:2019 "
                "18.7.2.1)");
        case CandidateFailure::CompositeConcrete:
            return tr(
                "kuat tekan beton kolom komposit fc di luar 21 sampai 70 MPa (SNI 1729:2020 "
                "I1.3)");
        case CandidateFailure::TieDiameter:
            return tr(
                "diameter sengkang lebih kecil dari D10, atau D13 untuk tulangan D36 ke atas "
                "(SNI 2847:2019 25.7.2.2)");
        case CandidateFailure::SpiralDiameter:
            return tr("diameter spiral di bawah 10 mm (SNI 2847:2019 25.7.3.2)");
        case CandidateFailure::SpiralRatio:
            return tr(
                "rasio volumetrik spiral rho_s di bawah 0.45 (Ag / Ach - 1) fc / fyt (SNI "
                "2847:2019 25.7.3.3)");
        case CandidateFailure::SpiralPitch:
            return tr(
                "jarak bersih lilitan spiral di luar 25 mm (atau 4/3 ukuran agregat) sampai "
                "75 mm (SNI 2847:2019 25.7.3.1)");
        case CandidateFailure::Cover:
            return tr("jarak titik berat tulangan ke tepi d1 < dbar / 2 + 20");
        case CandidateFailure::CoverToTie:
            return tr(
                "d1 < selimut + sengkang + dbar / 2, selimut beton sampai sengkang (SNI 2847:2019 "
                "20.6.1.3.1)");
        case CandidateFailure::ColumnSize:
            return tr("ukuran kolom h < 5 d1");
        case CandidateFailure::BarCount:
            return tr("jumlah tulangan bukan kelipatan 4");
        case CandidateFailure::BarCountMin:
            return tr("kurang dari 4 tulangan (sengkang) atau 6 (spiral) (SNI 2847:2019 10.7.3.1)");
        case CandidateFailure::RatioTooLow:
            return tr("rasio tulangan As_tot / Ag di bawah 1 % (SNI 2847:2019 10.6.1.1)");
        case CandidateFailure::RatioTooHigh:
            return tr(
                "rasio tulangan As_tot / Ag di atas 8 %, 6 % pada SRPMK (SNI 2847:2019 10.6.1.1, "
                "18.7.4.1)");
        case CandidateFailure::Spacing:
            return tr(
                "jarak bersih antar tulangan < 1,5 dbar, < 40 mm atau < 4/3 ukuran agregat (SNI "
                "2847:2019 25.2.3)");
        case CandidateFailure::SteelCore:
            return tr("luas profil di bawah 1 % Ag (SNI 1729:2020 I2.1a(1))");
        case CandidateFailure::CompositeBarRatio:
            return tr("rasio tulangan kolom komposit di bawah 0,4 % (SNI 1729:2020 I2.1a(3))");
        case CandidateFailure::ProfileSize:
            return tr("profil terlalu besar untuk kolom");
        case CandidateFailure::ProfileGap:
            return tr(
                "jarak bersih profil ke tulangan < 1,5 dbar atau < 38 mm (SNI 1729:2020 I2.1e)");
        case CandidateFailure::CodeRule:
            return tr("aturan detail peraturan yang lain (lihat pemeriksaan detail)");
        case CandidateFailure::NotComputable:
            return tr("kurva tidak dapat dihitung");
        case CandidateFailure::LoadCase:
            return tr("ada kasus beban dengan utilisasi di atas 1");
    }
    return {};
}

std::string candidateFailureText(const Candidate& c) {
    if (!c.failure) return {};
    if (*c.failure == CandidateFailure::CodeRule && !c.brokenClause.empty())
        return tr("aturan detail %1 tidak dipenuhi", {c.brokenClause});
    // a case beyond a curve names the curve, the code's among them
    if (*c.failure == CandidateFailure::LoadCase && c.computed)
        return tr("ada kasus beban dengan utilisasi di atas 1 pada %1",
                  {basisInfo(c.governingCurve).texts().inSentence});
    return candidateFailureText(*c.failure);
}

namespace {

std::string verdictWith(const Candidate& c, const std::string& number) {
    if (!c.computed) return "-";
    const bool ok = !c.failure && c.utilisation <= 1;
    std::string verdict = number + " " + (ok ? tr("OK") : tr("TIDAK OK"));
    if (c.failure && *c.failure != CandidateFailure::LoadCase)
        verdict += " (" + candidateFailureText(c) + ")";
    return verdict;
}

}  // namespace

std::string candidateVerdict(const Candidate& c) {
    return verdictWith(c,
                       std::isfinite(c.utilisation) ? fixedNumber(c.utilisation, 3, false) : "inf");
}

std::string candidateVerdict(const Candidate& c, Language language) {
    return verdictWith(
        c, std::isfinite(c.utilisation) ? documentNumber(c.utilisation, 3, true, language) : "∞");
}

}  // namespace kolom
