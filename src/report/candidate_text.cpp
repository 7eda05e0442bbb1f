#include "report/candidate_text.h"

#include <cmath>

#include "model/document_number.h"
#include "model/number_text.h"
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
        case CandidateFailure::NotComputable:
            return tr("kurva tidak dapat dihitung");
        case CandidateFailure::LoadCase:
            return tr("ada kasus beban dengan utilisasi di atas 1");
    }
    return {};
}

namespace {

std::string verdictWith(const Candidate& c, const std::string& number) {
    if (!c.computed) return "-";
    const bool ok = !c.failure && c.utilisation <= 1;
    std::string verdict = number + " " + (ok ? tr("OK") : tr("TIDAK OK"));
    if (c.failure && *c.failure != CandidateFailure::LoadCase)
        verdict += " (" + candidateFailureText(*c.failure) + ")";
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
