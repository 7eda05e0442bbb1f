#include "report/document_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/utilisation.h"
#include "graphics/report_section.h"
#include "model/document_number.h"
#include "model/section_geometry.h"
#include "translation/translate.h"

namespace kolom::document {

std::string num(double v, int decimals) { return documentNumber(v, decimals, true); }
std::string val(double v) { return documentValue(v); }
std::string strainText(double e) { return documentNumber(e, 5, false); }

std::string utilisationCell(double u) {
    return std::isfinite(u) ? documentNumber(u, 3, false) : "∞";
}
std::string verdict(bool ok) { return ok ? tr("OK") : tr("TIDAK OK"); }

std::string caseNumber(const CheckedCase& c, std::size_t index) {
    return std::to_string(c.load.number > 0 ? c.load.number : index + 1);
}

std::string caseNumber(const BiaxialCasesOnCurves& checked, std::size_t k) {
    const std::size_t n = checked.load(k).number;
    return std::to_string(n > 0 ? n : k + 1);
}

std::size_t governingIndex(const std::vector<double>& u) {
    std::size_t g = 0;
    for (std::size_t i = 1; i < u.size(); ++i) {
        if (u[i] > u[g]) g = i;
    }
    return g;
}

std::vector<double> curveUtilisations(const BiaxialCasesOnCurves& checked, std::size_t j) {
    std::vector<double> u;
    u.reserve(checked.size());
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const double v = checked.utilisations(k)[j];
        u.push_back(std::isnan(v) ? HUGE_VAL : v);
    }
    return u;
}

std::vector<std::vector<double>> furtherUtilisations(const ReportContent& c) {
    std::vector<std::vector<double>> out;
    out.reserve(c.further.size());
    for (std::size_t i = 0; i < c.further.size(); ++i) {
        std::vector<double>& u = out.emplace_back();
        u.reserve(c.cases.size());
        // the run's check of each case, as Kolom-beban.csv gives it
        for (const CheckedCase& k : c.cases) {
            u.push_back(k.further.size() == c.further.size()
                            ? k.further[i]
                            : utilisation(c.further[i], k.load.Pu, k.load.Mu));
        }
    }
    return out;
}

BasisText basisText(CurveBasis b) {
    BasisTexts t = basisInfo(b).texts();
    return {std::move(t.reportName), std::move(t.brief), std::move(t.model), std::move(t.phi)};
}

std::vector<CurveBasis> reportBases(const ReportContent& c) {
    std::vector<CurveBasis> out = {CurveBasis::Standard};
    for (const RunCurve& f : c.further) out.push_back(f.basis);
    return out;
}

std::vector<BasisText> basisTexts(const ReportContent& c) {
    std::vector<BasisText> out;
    for (const CurveBasis b : reportBases(c)) out.push_back(basisText(b));
    return out;
}

LoadColumns loadColumns(CurveBasis b) {
    BasisTexts t = basisInfo(b).texts();
    return {std::move(t.utilisationTitle), std::move(t.verdictTitle)};
}

std::string governingLine(CurveBasis b, std::initializer_list<std::string_view> args) {
    return fillIn(basisInfo(b).texts().governingLine, args);
}

std::string standardOnlyText() {
    return tr(
        "Dasar sistem: kurva standar saja, bukan peraturan yang berlaku; kurva SNI "
        "2847:2019 tidak diperiksa dan aturan detail hanya peringatan.");
}

std::string profileText(const ReportContent& c) {
    const int k = c.design.idx_profil;
    if (!isTableProfile(k)) return profileName(k);
    const ProfileValues& p = c.profile;
    return tr("%1 (H = %2, B = %3, tw = %4, tf = %5 mm)",
              {profileName(k), val(p.H), val(p.B), val(p.tw), val(p.tf)});
}

std::string gradeText(const ReportContent& c) {
    const int k = c.design.idx_mutu;
    if (k < 0 || k >= static_cast<int>(kTabelMutu.size())) return tr("tanpa mutu");
    return tr("%1, fyp = %2 MPa",
              {kTabelMutu[static_cast<std::size_t>(k)].name, val(c.profile.fyp)});
}

ClearDistances clearDistances(const DataKolom& d, const ProfileValues& p) {
    ClearDistances out;
    if (!(d.nbar <= 400)) return out;  // as many as the drawing draws
    const SectionGeometry g = sectionGeometry(d, p);
    for (std::size_t i = 0; i < g.bars.size(); ++i) {
        const GeometryBar& a = g.bars[i];
        for (std::size_t j = i + 1; j < g.bars.size(); ++j) {
            const GeometryBar& b = g.bars[j];
            const double gap = std::hypot(a.x - b.x, a.y - b.y) - (a.d + b.d) / 2;
            if (!out.bars || gap < *out.bars) out.bars = gap;
        }
        if (!hasProfile(d, p)) continue;
        for (const GeometryRect& r : g.profile) {
            const double dx = std::max({r.x0 - a.x, 0.0, a.x - r.x1});
            const double dy = std::max({r.y0 - a.y, 0.0, a.y - r.y1});
            const double gap = std::hypot(dx, dy) - a.d / 2;
            if (!out.profile || gap < *out.profile) out.profile = gap;
        }
    }
    return out;
}

}  // namespace kolom::document
