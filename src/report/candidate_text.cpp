#include "report/candidate_text.h"

#include <cmath>

#include "analysis/design_basis.h"
#include "model/number_text.h"
#include "report/utilisation_text.h"
#include "translation/translate.h"

namespace kolom {

std::string candidateFailureText(CandidateFailure f) {
    switch (f) {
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
                "jarak bersih antar tulangan < 1.5 dbar, < 40 mm atau < 4/3 ukuran agregat (SNI "
                "2847:2019 25.2.3)");
        case CandidateFailure::SteelCore:
            return tr("luas profil di bawah 1 % Ag (SNI 1729:2020 I2.1a(1))");
        case CandidateFailure::CompositeBarRatio:
            return tr("rasio tulangan kolom komposit di bawah 0.4 % (SNI 1729:2020 I2.1a(3))");
        case CandidateFailure::ProfileSize:
            return tr("profil terlalu besar untuk kolom");
        case CandidateFailure::ProfileGap:
            return tr(
                "jarak bersih profil ke tulangan < 1.5 dbar atau < 38 mm (SNI 1729:2020 I2.1e)");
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

std::string candidateVerdict(const Candidate& c) {
    if (!c.computed) return "-";
    if (!c.failure || *c.failure == CandidateFailure::LoadCase)
        return utilisationText(c.utilisation);
    const std::string number =
        std::isfinite(c.utilisation) ? fixedNumber(c.utilisation, 3, false) : std::string("inf");
    return number + " " + tr("TIDAK OK") + " (" + candidateFailureText(c) + ")";
}

}  // namespace kolom
