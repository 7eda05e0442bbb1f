// The section drawn at a scale of the usual series, so that a ruler on the
// printed page reads its millimetres, with its written details.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/standard_worked_point.h"
#include "graphics/report_section.h"
#include "report/document_blocks.h"
#include "report/document_text.h"
#include "translation/translate.h"

namespace kolom::document {

namespace {

// The smallest drawing scale 1:n of the usual series at which `mm` of the
// section fit in `points` of the page; 0 when none up to 1:100000 does.
double drawingScale(double mm, double points) {
    constexpr std::array<double, 9> kSeries = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5};
    for (double decade = 1; decade <= 10000; decade *= 10) {
        for (const double k : kSeries) {
            if (mm / (k * decade) <= points * 25.4 / 72) return k * decade;
        }
    }
    return 0;
}

}  // namespace

void addSection(Document& doc, const ReportContent& c) {
    const DataKolom& d = c.design;
    SectionFigure f;
    f.design = d;
    f.profile = c.profile;
    const bool sized = d.h > 0 && std::isfinite(d.h);
    // The drawing maps 1.08 h onto its square, centre to centre.
    constexpr double kMaxSize = 190;
    f.scale = sized ? drawingScale(1.08 * d.h, kMaxSize) : 0;
    f.size = f.scale > 0 ? 1.08 * d.h / f.scale * 72 / 25.4 : kMaxSize;
    f.withProfile = hasProfile(d, c.profile);
    f.height = std::max(f.size + (f.withProfile ? 66 : 52), 150.0);
    f.compressionFace = tr("sisi tekan (εcu = %1)", {val(kCrushingStrain)});
    f.bendingAxis = tr("sumbu lentur");
    const ClearDistances gaps = clearDistances(d, c.profile);
    f.details = {
        tr("%1 D%2", {val(d.nbar), val(d.dbar)}),
        tr("As = %1 mm²", {num(c.result.totals.As_tot, 0)}),
        d.bentuk == Bentuk::Persegi ? tr("Persegi %1 x %1 mm", {val(d.h)})
                                    : tr("Lingkaran, diameter %1 mm", {val(d.h)}),
        profileText(c),
        d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah",
        f.scale > 0 ? tr("Skala 1:%1 (A4 dicetak 100 %)", {val(f.scale)}) : tr("Tanpa skala"),
        tr("Selimut bersih ke tulangan = %1 mm", {num(d.d1 - d.dbar / 2, 1)}),
    };
    if (gaps.bars)
        f.details.push_back(tr("Jarak bersih antar tulangan = %1 mm", {num(*gaps.bars, 1)}));
    if (gaps.profile)
        f.details.push_back(tr("Jarak bersih profil ke tulangan = %1 mm", {num(*gaps.profile, 1)}));
    doc.add(Heading{tr("Penampang"), f.height});
    doc.add(std::move(f));
}

}  // namespace kolom::document
