#include "ui/load_case_window.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "analysis/curve_list.h"
#include "input/load_cases.h"
#include "model/number_text.h"
#include "translation/translate.h"
#include "ui/results_grid.h"

namespace kolom {

namespace {

QString ratioText(double u, const QString& separator) {
    if (!std::isfinite(u)) return QStringLiteral("∞");
    return QString::fromStdString(fixedNumber(u, 3, false)).replace('.', separator);
}

QString verdictText(bool ok) {
    return QString::fromStdString(ok ? kolom::tr("OK") : kolom::tr("TIDAK OK"));
}

// The case with the highest utilisation on any curve (see governingCase).
std::size_t governing(const std::vector<CaseOnCurves>& cases) {
    return governingCase(cases.size(), [&](std::size_t k) { return cases[k].worst(); });
}

constexpr int kGap = 8;  // pixels between the form and the table
// The least room in which a table with its scroll bars is still of use.
constexpr int kLeastWidth = 100, kLeastHeight = 80;

int clamped(int preferred, int low, int high) { return std::max(low, std::min(preferred, high)); }

}  // namespace

QRect caseTablePlace(const QRect& form, const QSize& table, const QRect& screen) {
    enum Side { Right, Below, Left, Above };
    // The part of the screen beside each side of the form, the gap left out.
    const std::array<QRect, 4> rooms = {
        QRect(QPoint(form.right() + 1 + kGap, screen.top()), screen.bottomRight()),
        QRect(QPoint(screen.left(), form.bottom() + 1 + kGap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(form.left() - 1 - kGap, screen.bottom())),
        QRect(screen.topLeft(), QPoint(screen.right(), form.top() - 1 - kGap))};
    auto placed = [&](Side side) {
        const QRect& room = rooms[side];
        const int w = std::min(table.width(), room.width());
        const int h = std::min(table.height(), room.height());
        // Right and left line up with the form's top, below and above with its left.
        const int x = side == Right  ? room.left()
                      : side == Left ? room.right() - w + 1
                                     : form.left();
        const int y = side == Below   ? room.top()
                      : side == Above ? room.bottom() - h + 1
                                      : form.top();
        return QRect(clamped(x, room.left(), room.right() - w + 1),
                     clamped(y, room.top(), room.bottom() - h + 1), w, h);
    };
    for (const Side side : {Right, Below, Left, Above}) {
        if (rooms[side].width() >= table.width() && rooms[side].height() >= table.height())
            return placed(side);
    }
    std::optional<QRect> best;
    for (const Side side : {Right, Below, Left, Above}) {
        if (rooms[side].width() < kLeastWidth || rooms[side].height() < kLeastHeight) continue;
        const QRect r = placed(side);
        const auto area = [](const QRect& q) { return qint64(q.width()) * q.height(); };
        if (!best || area(r) > area(*best)) best = r;
    }
    if (best) return *best;
    const int w = std::min(table.width(), screen.width());
    const int h = std::min(table.height(), screen.height());
    return {screen.right() - w + 1, screen.bottom() - h + 1, w, h};
}

// A model over the cases, so that a file of a million rows is shown without a
// widget per cell: No, name, Pu, Mu, then a utilisation and a verdict for
// each curve shown, in its order (the standard curve first), each headed by
// its basis.
class LoadCaseModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(std::vector<CurveBasis> bases, std::vector<CaseOnCurves> cases,
               const QString& separator) {
        beginResetModel();
        bases_ = std::move(bases);
        cases_ = std::move(cases);
        // the curves every case carries a value of
        curves_ = cases_.empty() ? 0 : bases_.size();
        for (const CaseOnCurves& c : cases_) curves_ = std::min(curves_, c.utilisation.size());
        separator_ = separator;
        endResetModel();
    }
    const std::vector<CaseOnCurves>& cases() const { return cases_; }
    const std::vector<CurveBasis>& bases() const { return bases_; }
    std::size_t curves() const { return curves_; }
    const QString& separator() const { return separator_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(cases_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        if (parent.isValid()) return 0;
        return FirstCurve + 2 * static_cast<int>(std::max<std::size_t>(curves_, 1));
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
            default:
                break;
        }
        const auto [k, isVerdict] = curveColumn(section);
        const BasisTexts t =
            basisInfo(k < bases_.size() ? bases_[k] : CurveBasis::Standard).texts();
        return QString::fromStdString(isVerdict ? t.verdictTitle : t.utilisationTitle);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const CaseOnCurves& c = cases_[row];
        const bool onCurve = index.column() >= FirstCurve;
        const auto [k, isVerdict] = curveColumn(index.column());
        const double u = onCurve && k < c.utilisation.size() ? c.utilisation[k] : HUGE_VAL;
        if (role == Qt::ForegroundRole && onCurve && isVerdict)
            return QBrush(u <= 1 ? QColor(0, 128, 0) : QColor(192, 0, 0));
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
            default:
                break;
        }
        return isVerdict ? verdictText(u <= 1) : ratioText(u, separator_);
    }

private:
    enum Column { Number, Name, Pu, Mu, FirstCurve };
    // The curve of a column from FirstCurve on, and whether it is its verdict.
    static std::pair<std::size_t, bool> curveColumn(int column) {
        const int k = std::max(column - FirstCurve, 0);
        return {static_cast<std::size_t>(k / 2), k % 2 == 1};
    }

    std::vector<CurveBasis> bases_;
    std::vector<CaseOnCurves> cases_;
    std::size_t curves_ = 0;
    QString separator_ = QStringLiteral(".");
};

// Biaxial cases: No, name, Pu, Mux, Muy, the moment's angle, one utilisation
// per curve of the run, and the verdict on every curve.
class BiaxialCaseModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    enum FixedColumn { BNumber, BName, BPu, BMux, BMuy, BAngle, FirstRatio };

    void reset(std::vector<CurveBasis> bases, BiaxialCasesOnCurves cases,
               const QString& separator) {
        beginResetModel();
        bases_ = std::move(bases);
        cases_ = std::move(cases);
        separator_ = separator;
        endResetModel();
    }
    const BiaxialCasesOnCurves& cases() const { return cases_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(cases_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : FirstRatio + ratioCount() + 1;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case BNumber:
                return QStringLiteral("No");
            case BName:
                return QString::fromStdString(kolom::tr("Nama"));
            case BPu:
                return QStringLiteral("Pu (kN)");
            case BMux:
                return QStringLiteral("Mux (kN-m)");
            case BMuy:
                return QStringLiteral("Muy (kN-m)");
            case BAngle:
                return QString::fromStdString(kolom::tr("Sudut (°)"));
            default:
                break;
        }
        const int k = section - FirstRatio;
        if (k == ratioCount()) return QString::fromStdString(kolom::tr("Hasil"));
        return QString::fromStdString(
            basisInfo(bases_[static_cast<std::size_t>(k)]).texts().windowColumn);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const int verdict = FirstRatio + ratioCount();
        if (role == Qt::ForegroundRole && index.column() == verdict)
            return QBrush(cases_.ok(row) ? QColor(0, 128, 0) : QColor(192, 0, 0));
        if (role == Qt::TextAlignmentRole && index.column() != BName)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const BiaxialCase& c = cases_.load(row);
        switch (index.column()) {
            case BNumber:
                return QString::number(c.number);
            case BName:
                return QString::fromStdString(printableText(c.name));
            case BPu:
                return gridNumber(c.Pu, separator_);
            case BMux:
                return gridNumber(c.Mux, separator_);
            case BMuy:
                return gridNumber(c.Muy, separator_);
            case BAngle:
                return QString::fromStdString(
                           fixedNumber(momentAngleDegrees(c.Mux, c.Muy), 1, false))
                    .replace('.', separator_);
            default:
                break;
        }
        if (index.column() == verdict) return verdictText(cases_.ok(row));
        return ratioText(
            cases_.utilisations(row)[static_cast<std::size_t>(index.column() - FirstRatio)],
            separator_);
    }

private:
    int ratioCount() const { return static_cast<int>(cases_.curveCount()); }

    std::vector<CurveBasis> bases_;
    BiaxialCasesOnCurves cases_;
    QString separator_ = QStringLiteral(".");
};

LoadCaseWindow::LoadCaseWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("loadCaseWindow"));
    setWindowTitle(QString::fromStdString(kolom::tr("Kasus beban")));
    model_ = new LoadCaseModel(this);
    biaxialModel_ = new BiaxialCaseModel(this);
    table_ = new QTableView(this);
    useModel(model_);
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

void LoadCaseWindow::showCases(const std::vector<CurveBasis>& bases,
                               std::vector<CaseOnCurves> cases, const QString& decimalSeparator) {
    model_->reset(bases, std::move(cases), decimalSeparator);
    if (table_->model() != model_) useModel(model_);
    fitColumns();
    const std::vector<CaseOnCurves>& shown = model_->cases();
    if (shown.empty()) {
        summary_->setText(QString::fromStdString(kolom::tr("Belum ada hasil yang tampil.")));
        return;
    }
    const auto failing = static_cast<std::size_t>(
        std::count_if(shown.begin(), shown.end(), [](const CaseOnCurves& c) { return !c.ok(); }));
    const CaseOnCurves& g = shown[governing(shown)];
    showRow(governing(shown));
    // the governing case on the design curve, then on each further curve shown
    std::string further;
    for (std::size_t k = 1; k < model_->curves(); ++k) {
        further += ", " + basisInfo(model_->bases()[k]).texts().shortName + " " +
                   ratioText(g.utilisation[k], decimalSeparator).toStdString();
    }
    summary_->setText(QString::fromStdString(
        kolom::tr("Kasus penentu: %1 %2, utilisasi %3%4. TIDAK OK: %5 dari %6 kasus.",
                  {std::to_string(g.load.number), printableText(g.load.name),
                   ratioText(g.utilisation[0], decimalSeparator).toStdString(), further,
                   std::to_string(failing), std::to_string(shown.size())})));
}

void LoadCaseWindow::showBiaxialCases(const std::vector<CurveBasis>& bases,
                                      BiaxialCasesOnCurves cases, const QString& decimalSeparator) {
    biaxialModel_->reset(bases, std::move(cases), decimalSeparator);
    if (table_->model() != biaxialModel_) useModel(biaxialModel_);
    fitColumns();
    const BiaxialCasesOnCurves& shown = biaxialModel_->cases();
    if (shown.empty()) {
        summary_->setText(QString::fromStdString(kolom::tr("Belum ada hasil yang tampil.")));
        return;
    }
    std::size_t failing = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) failing += shown.ok(k) ? 0 : 1;
    const std::size_t g = shown.governing();
    showRow(g);
    summary_->setText(QString::fromStdString(
        kolom::tr("Kasus penentu: %1 %2, utilisasi %3. TIDAK OK: %4 dari %5 kasus.",
                  {std::to_string(shown.load(g).number), printableText(shown.load(g).name),
                   ratioText(shown.worst(g), decimalSeparator).toStdString(),
                   std::to_string(failing), std::to_string(shown.size())})));
}

void LoadCaseWindow::fitColumns() {
    // Further curves' columns widen the table: the window grows to show
    // every column rather than hide the second check behind a scroll bar.
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->resizeColumnsToContents();
    const int columns = table_->horizontalHeader()->length();
    table_->horizontalHeader()->setStretchLastSection(true);
    // The window's margins, the table's frame and room for a vertical scroll bar.
    const QMargins m = layout()->contentsMargins();
    const int wanted = columns + m.left() + m.right() + 2 * table_->frameWidth() +
                       table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Placed when it first shows and whenever it must widen, so that growing
    // never carries it over the form or off the screen.
    if (!isVisible() || width() < wanted)
        placeBesideForm(QSize(std::max(width(), wanted), height()));
}

void LoadCaseWindow::useModel(QAbstractItemModel* model) {
    table_->setModel(model);  // a new selection model with each model
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LoadCaseWindow::rowPicked);
}

// A table squeezed beside the form may hold only a row or two: the governing
// case is scrolled into view, as it is the one the summary names.
void LoadCaseWindow::showRow(std::size_t row) {
    if (row >= static_cast<std::size_t>(table_->model()->rowCount())) return;
    table_->scrollTo(table_->model()->index(static_cast<int>(row), 0));
}

QString LoadCaseWindow::summary() const { return summary_->text(); }

std::optional<std::size_t> LoadCaseWindow::selectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(rows.front().row());
}

void LoadCaseWindow::placeBesideForm(QSize wanted) {
    show();  // a shown window knows its frame
    const QWidget* form = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = form != nullptr ? form->screen() : this->screen();
    if (form == nullptr || screen == nullptr) return;
    const QSize frameExtra = frameGeometry().size() - size();
    const QRect place =
        caseTablePlace(form->frameGeometry(), wanted + frameExtra, screen->availableGeometry());
    resize(place.size() - frameExtra);
    move(place.topLeft());  // a window's position is that of its frame
}

}  // namespace kolom
