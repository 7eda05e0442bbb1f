#include "report/candidate_text.h"

#include <cmath>

#include "model/number_text.h"
#include "model/translate.h"
#include "report/utilisation_text.h"

namespace kolom {

std::string candidateFailureText(CandidateFailure f) {
    switch (f) {
        case CandidateFailure::Cover:
            return tr("jarak titik berat tulangan ke tepi d1 < dbar / 2 + 20");
        case CandidateFailure::ColumnSize:
            return tr("ukuran kolom h < 5 d1");
        case CandidateFailure::BarCount:
            return tr("jumlah tulangan bukan kelipatan 4");
        case CandidateFailure::Spacing:
            return tr("jarak bersih antar tulangan < 1.5 dbar atau < 40 mm");
        case CandidateFailure::RatioTooLow:
            return tr("rasio tulangan As_tot / Ag di bawah 1 %");
        case CandidateFailure::RatioTooHigh:
            return tr("rasio tulangan As_tot / Ag di atas 8 %");
        case CandidateFailure::ProfileSize:
            return tr("profil terlalu besar untuk kolom");
        case CandidateFailure::NotComputable:
            return tr("kurva tidak dapat dihitung");
        case CandidateFailure::LoadCase:
            return tr("ada kasus beban dengan utilisasi di atas 1");
    }
    return {};
}

std::string candidateVerdict(const Candidate& c) {
    if (!c.computed) return "-";
    if (!c.failure || *c.failure == CandidateFailure::LoadCase)
        return utilisationText(c.utilisation);
    const std::string number =
        std::isfinite(c.utilisation) ? fixedNumber(c.utilisation, 3, false) : std::string("inf");
    return number + " " + tr("TIDAK OK") + " (" + candidateFailureText(*c.failure) + ")";
}

}  // namespace kolom
