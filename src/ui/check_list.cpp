#include "ui/check_list.h"

#include <QStyle>

#include "model/design_rules.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "run/detailing_warnings.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// The design in the words of the window's own captions.
std::string designText(const DataKolom& d) {
    return std::string(d.bentuk == Bentuk::Persegi ? "Persegi" : "Lingkaran") +
           ", h = " + boxText(d.h) + " mm, " + boxText(d.nbar) + " D" + boxText(d.dbar) + ", " +
           profileName(d.idx_profil) + ", " +
           (d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah");
}

}  // namespace

CheckListContent checkListContent(const DataKolom& d, const DetailingSettings& detailing,
                                  const std::vector<std::string>& more, bool codeRules) {
    CheckListContent c;
    if (const auto why = designRefusal(d, profileFor(d))) c.refusal = translated(*why);
    DesignChecks checks = designChecks(d, profileFor(d), detailing, codeRules);
    c.warnings = std::move(checks.warnings);
    c.warnings.insert(c.warnings.end(), more.begin(), more.end());
    for (const DetailingCheck& rule : checks.broken) c.failed.push_back(detailingRuleWarning(rule));
    const std::size_t count = c.warnings.size() + (c.refusal ? 1 : 0);
    if (!c.failed.empty()) {
        c.heading = tr("Pemeriksaan (%1): TIDAK OK, %2 aturan peraturan dilanggar, %3 peringatan.",
                       {designText(d), std::to_string(c.failed.size()), std::to_string(count)});
    } else {
        c.heading = count == 0 ? tr("Pemeriksaan (%1): tidak ada peringatan.", {designText(d)})
                               : tr("Pemeriksaan (%1): %2 peringatan.",
                                    {designText(d), std::to_string(count)});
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
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    if (c.refusal) {
        auto* item = new QListWidgetItem(
            style()->standardIcon(QStyle::SP_MessageBoxCritical),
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
        new QListWidgetItem(warning, QString::fromStdString(w), this);
    for (int k = 0; k < count(); ++k) item(k)->setToolTip(item(k)->text());
}

QStringList CheckList::texts() const {
    QStringList out;
    for (int k = 0; k < count(); ++k) out << item(k)->text();
    return out;
}

}  // namespace kolom
