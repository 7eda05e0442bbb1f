#include "ui/check_list.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/design_rules.h"
#include "model/tabel_profil.h"
#include "run/detailing_warnings.h"
#include "translation/translate.h"
#include "ui/window_numbers.h"

namespace kolom {

namespace {

// The design in the words of the window's own captions.
std::string designText(const DataKolom& d) {
    return std::string(d.bentuk == Bentuk::Persegi ? "Persegi" : "Lingkaran") +
           ", h = " + windowValue(d.h) + " mm, " + windowValue(d.nbar) + " D" +
           windowValue(d.dbar) + ", " + profileName(d.idx_profil) + ", " +
           (d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah");
}

}  // namespace

QIcon paintedCheckIcon(int size, double pixelRatio, bool critical) {
    const int side = std::max(1, static_cast<int>(std::lround(size * pixelRatio)));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side, pen = std::max(1.0, s / 16);
    if (critical) {  // a red disc with a white cross
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QRectF(pen / 2, pen / 2, s - pen, s - pen));
        p.setPen(QPen(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.32 * s, 0.32 * s), QPointF(0.68 * s, 0.68 * s));
        p.drawLine(QPointF(0.68 * s, 0.32 * s), QPointF(0.32 * s, 0.68 * s));
    } else {  // an amber triangle with a dark exclamation mark
        const std::array<QPointF, 3> corners = {{{s / 2, pen}, {s - pen, s - pen}, {pen, s - pen}}};
        p.setPen(QPen(QColor(120, 80, 0), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(250, 190, 20));
        p.drawPolygon(corners.data(), static_cast<int>(corners.size()));
        p.setPen(QPen(QColor(40, 30, 0), s / 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s / 2, 0.36 * s), QPointF(s / 2, 0.64 * s));
        p.drawPoint(QPointF(s / 2, 0.8 * s));
    }
    p.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return {pixmap};
}

CheckListContent checkListContent(const DataKolom& d, const DetailingSettings& detailing,
                                  const std::vector<std::string>& more, bool codeRules) {
    CheckListContent c;
    if (const auto why = designRefusal(d, profileFor(d))) c.refusal = translated(*why);
    DesignChecks checks = designChecks(d, profileFor(d), detailing, codeRules);
    c.warnings = std::move(checks.warnings);
    c.warnings.insert(c.warnings.end(), more.begin(), more.end());
    for (const DetailingCheck& rule : checks.broken) c.failed.push_back(detailingRuleWarning(rule));
    const std::size_t count = c.warnings.size() + (c.refusal ? 1 : 0);
    const std::string design = designText(d);
    if (!c.failed.empty()) {
        const std::size_t n = c.failed.size();
        const std::string rules = n == 1 ? tr("1 aturan peraturan dilanggar")
                                         : tr("%1 aturan peraturan dilanggar", {std::to_string(n)});
        const std::string warnings = count == 0   ? tr("tidak ada peringatan")
                                     : count == 1 ? tr("1 peringatan")
                                                  : tr("%1 peringatan", {std::to_string(count)});
        c.heading = tr("Pemeriksaan (%1): TIDAK OK, %2, %3.", {design, rules, warnings});
    } else {
        c.heading = count == 0 ? tr("Pemeriksaan (%1): tidak ada peringatan.", {design})
                    : count == 1
                        ? tr("Pemeriksaan (%1): 1 peringatan.", {design})
                        : tr("Pemeriksaan (%1): %2 peringatan.", {design, std::to_string(count)});
    }
    return c;
}

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);  // it shows; the form's tab order stays as drawn
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Icons of the text's height keep a warning to one line where it fits.
    const int line = fontMetrics().height();
    setIconSize(QSize(line, line));
}

void CheckList::showChecks(const DataKolom& d, const DetailingSettings& detailing,
                           const std::vector<std::string>& more, bool codeRules) {
    const CheckListContent c = checkListContent(d, detailing, more, codeRules);
    clear();
    auto* heading = new QListWidgetItem(QString::fromStdString(c.heading), this);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    if (c.refusal) {
        auto* item = new QListWidgetItem(
            icon(true),
            QString::fromStdString(kolom::tr("Tidak dapat dihitung: %1.", {*c.refusal})), this);
        item->setForeground(QColor(192, 0, 0));
    }
    for (const std::string& f : c.failed) {
        auto* item =
            new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxCritical),
                                QString::fromStdString(kolom::tr("TIDAK OK: %1", {f})), this);
        item->setForeground(QColor(192, 0, 0));
    }
    for (const std::string& w : c.warnings)
        new QListWidgetItem(icon(false), QString::fromStdString(w), this);
    for (int k = 0; k < count(); ++k) item(k)->setToolTip(item(k)->text());
}

// The list's own icons, painted when first needed at the height of its text:
// the style's come from the desktop's icon theme, whose search took a sixth
// of the window's start even when there was nothing to warn of.
const QIcon& CheckList::icon(bool critical) {
    QIcon& kept = critical ? criticalIcon_ : warningIcon_;
    if (kept.isNull()) kept = paintedCheckIcon(iconSize().height(), devicePixelRatioF(), critical);
    return kept;
}

QStringList CheckList::texts() const {
    QStringList out;
    for (int k = 0; k < count(); ++k) out << item(k)->text();
    return out;
}

}  // namespace kolom
