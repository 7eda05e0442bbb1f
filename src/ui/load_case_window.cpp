#include "ui/load_case_window.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "model/load_cases.h"
#include "model/number_text.h"
#include "model/translate.h"
#include "ui/results_grid.h"

namespace kolom {

namespace {

enum Column { Number, Name, Pu, Mu, Ratio, Verdict, ColumnCount };

QString ratioText(double u, const QString& separator) {
    if (!std::isfinite(u)) return QStringLiteral("∞");
    return QString::fromStdString(fixedNumber(u, 3, false)).replace('.', separator);
}

QString verdictText(const CheckedCase& c) {
    return QString::fromStdString(c.ok() ? kolom::tr("OK") : kolom::tr("TIDAK OK"));
}

// The index of the case with the highest utilisation, the first of equals.
std::size_t governing(const std::vector<CheckedCase>& cases) {
    std::size_t g = 0;
    for (std::size_t k = 1; k < cases.size(); ++k) {
        if (cases[k].utilisation > cases[g].utilisation) g = k;
    }
    return g;
}

}  // namespace

// A model over the cases, so that a file of a million rows is shown without a
// widget per cell.
class LoadCaseModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(std::vector<CheckedCase> cases, const QString& separator) {
        beginResetModel();
        cases_ = std::move(cases);
        separator_ = separator;
        endResetModel();
    }
    const std::vector<CheckedCase>& cases() const { return cases_; }
    const QString& separator() const { return separator_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(cases_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case Number:
                return QStringLiteral("No");
            case Name:
                return QString::fromStdString(kolom::tr("Nama"));
            case Pu:
                return QStringLiteral("Pu (kN)");
            case Mu:
                return QStringLiteral("Mu (kN-m)");
            case Ratio:
                return QString::fromStdString(kolom::tr("Utilisasi"));
            case Verdict:
                return QString::fromStdString(kolom::tr("Hasil"));
            default:
                return {};
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const CheckedCase& c = cases_[static_cast<std::size_t>(index.row())];
        if (role == Qt::ForegroundRole && index.column() == Verdict) {
            return QBrush(c.ok() ? QColor(0, 128, 0) : QColor(192, 0, 0));
        }
        if (role == Qt::TextAlignmentRole && index.column() != Name) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            case Number:
                return QString::number(c.load.number);
            case Name:
                return QString::fromStdString(printableText(c.load.name));
            case Pu:
                return gridNumber(c.load.Pu, separator_);
            case Mu:
                return gridNumber(c.load.Mu, separator_);
            case Ratio:
                return ratioText(c.utilisation, separator_);
            case Verdict:
                return verdictText(c);
            default:
                return {};
        }
    }

private:
    std::vector<CheckedCase> cases_;
    QString separator_ = QStringLiteral(".");
};

LoadCaseWindow::LoadCaseWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("loadCaseWindow"));
    setWindowTitle(QString::fromStdString(kolom::tr("Kasus beban")));
    model_ = new LoadCaseModel(this);
    table_ = new QTableView(this);
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);
    layout->addWidget(summary_);
    resize(440, 320);
}

void LoadCaseWindow::showCases(std::vector<CheckedCase> cases, const QString& decimalSeparator) {
    model_->reset(std::move(cases), decimalSeparator);
    table_->resizeColumnsToContents();
    const std::vector<CheckedCase>& shown = model_->cases();
    if (shown.empty()) {
        summary_->setText(QString::fromStdString(kolom::tr("Belum ada hasil yang tampil.")));
        return;
    }
    std::size_t failing = 0;
    for (const CheckedCase& c : shown) failing += c.ok() ? 0 : 1;
    const CheckedCase& g = shown[governing(shown)];
    summary_->setText(QString::fromStdString(
        kolom::tr("Kasus yang menentukan: %1 %2, utilisasi %3. Tidak OK: %4 dari %5 kasus.",
                  {std::to_string(g.load.number), printableText(g.load.name),
                   ratioText(g.utilisation, decimalSeparator).toStdString(),
                   std::to_string(failing), std::to_string(shown.size())})));
}

QString LoadCaseWindow::summary() const { return summary_->text(); }

}  // namespace kolom
