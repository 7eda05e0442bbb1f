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
#include <span>
#include <string>

#include "analysis/curve_list.h"
#include "analysis/design_basis.h"
#include "model/printable_text.h"
#include "translation/translate.h"
#include "ui/window_numbers.h"

namespace kolom {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString verdictText(bool ok) { return q(ok ? kolom::tr("OK") : kolom::tr("TIDAK OK")); }

// The case with the highest utilisation on any curve (see governingCase).
std::size_t governing(const std::vector<CaseOnCurves>& cases) {
    // The result is used as an index, so showCases calls this only after it has dealt with an
    // empty list.
    return governingCase(cases.size(), [&](std::size_t k) { return cases[k].worst(); });
}

constexpr int kGap = 8;  // pixels between the form and the table
// The least room in which a table with its scroll bars is still of use.
constexpr int kLeastWidth = 100, kLeastHeight = 80;

// The lower bound is applied last and so wins if the range is inverted: clamped(5, 10, 3) gives
// 10.
int clamped(int preferred, int low, int high) { return std::max(low, std::min(preferred, high)); }

}  // namespace

// QRect::right() and bottom() name the last pixel inside, hence the +1 and -1 terms. Example: a
// form at (100, 100), 600 by 500, on a 1920 by 1080 screen ends at x = 699, so the right-hand room
// starts at 699 + 1 + 8 = 708. A table of 480 by 360 fits there and goes to (708, 100).
QRect caseTablePlace(const QRect& form, const QSize& table, const QRect& screen) {
    // These values index rooms, so the array has to list its rectangles in this same order. A form
    // that touches or crosses a screen edge leaves a room there with no width or height, which the
    // size tests further down reject.
    enum Side { Right, Below, Left, Above };
    // The part of the screen beside each side of the form, the gap left out.
    const std::array<QRect, 4> rooms = {
        QRect(QPoint(form.right() + 1 + kGap, screen.top()), screen.bottomRight()),
        QRect(QPoint(screen.left(), form.bottom() + 1 + kGap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(form.left() - 1 - kGap, screen.bottom())),
        QRect(screen.topLeft(), QPoint(screen.right(), form.top() - 1 - kGap))};
    // Gives the table's rectangle on one side, cut to the room where the room is smaller. When the
    // table fits, it keeps its full size.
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
        // The clamp slides the table along the form's edge until it lies inside the screen. With
        // the form's top at 900 on a screen 1080 high, a table 360 high beside it moves up to 1079
        // - 360 + 1 = 720.
        return QRect(clamped(x, room.left(), room.right() - w + 1),
                     clamped(y, room.top(), room.bottom() - h + 1), w, h);
    };
    // The first pass accepts only a side that holds the whole table, and the order of the list
    // decides between several.
    for (const Side side : {Right, Below, Left, Above}) {
        if (rooms[side].width() >= table.width() && rooms[side].height() >= table.height())
            return placed(side);
    }
    // The second pass compares what is left after cutting the table to each room. best stays empty
    // if every room is below the least useful size.
    std::optional<QRect> best;
    for (const Side side : {Right, Below, Left, Above}) {
        if (rooms[side].width() < kLeastWidth || rooms[side].height() < kLeastHeight) continue;
        const QRect r = placed(side);
        const auto area = [](const QRect& q) { return qint64(q.width()) * q.height(); };
        // Only a larger area replaces the best so far, so on a tie the side listed earlier keeps
        // the table.
        if (!best || area(r) > area(*best)) best = r;
    }
    if (best) return *best;
    // The last resort may cover the form. On a 1920 by 1080 screen a table of 480 by 360 goes to
    // (1440, 720), its corner on the screen's last pixel.
    const int w = std::min(table.width(), screen.width());
    const int h = std::min(table.height(), screen.height());
    return {screen.right() - w + 1, screen.bottom() - h + 1, w, h};
}

// The columns of a case table: the case's own (number, name, loads), one
// utilisation per curve of the run, each titled by its basis's registration,
// and the verdict on every curve. A model over the cases, so that a file of a
// million rows is shown without a widget per cell.
class CaseTableModel : public QAbstractTableModel {
    static constexpr QColor kGreen{0, 128, 0}, kRed{192, 0, 0};

public:
    using QAbstractTableModel::QAbstractTableModel;

    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ownColumns() + curveCount() + 1;
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(caseCount());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section < ownColumns()) return ownHeading(section);
        const int k = section - ownColumns();
        if (k == curveCount()) return q(kolom::tr("Hasil"));
        return q(basisInfo(bases_[static_cast<std::size_t>(k)]).texts().windowColumn);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const int column = index.column();
        const int k = column - ownColumns();  // the curve, or the verdict at curveCount()
        if (role == Qt::TextAlignmentRole) {
            if (column == nameColumn()) return {};
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (k < 0) return role == Qt::DisplayRole ? QVariant(ownCell(row, column)) : QVariant();
        const std::span<const double> u = utilisations(row);
        if (k == curveCount()) {
            const bool ok = withinEveryCurve(u);
            if (role == Qt::ForegroundRole) return QBrush(ok ? kGreen : kRed);
            return role == Qt::DisplayRole ? QVariant(verdictText(ok)) : QVariant();
        }
        if (static_cast<std::size_t>(k) >= u.size()) return {};
        const double on = u[static_cast<std::size_t>(k)];
        // A curve's utilisation beyond 1 in red, so that the failing curve shows.
        if (role == Qt::ForegroundRole) return on <= 1 ? QVariant() : QVariant(QBrush(kRed));
        return role == Qt::DisplayRole ? QVariant(q(windowRatio(on))) : QVariant();
    }

protected:
    // The curves of the cases' utilisations, in their order; the cases
    // must carry one utilisation per basis.
    void setBases(std::vector<CurveBasis> bases) { bases_ = std::move(bases); }

    virtual int ownColumns() const = 0;
    virtual int nameColumn() const = 0;
    virtual QString ownHeading(int column) const = 0;
    virtual QString ownCell(std::size_t row, int column) const = 0;
    virtual std::size_t caseCount() const = 0;
    virtual std::span<const double> utilisations(std::size_t row) const = 0;

private:
    int curveCount() const { return static_cast<int>(bases_.size()); }

    std::vector<CurveBasis> bases_;
};

// The cases a three-field file gives: No, name, Pu, Mu.
class LoadCaseModel : public CaseTableModel {
public:
    using CaseTableModel::CaseTableModel;

    void reset(std::vector<CurveBasis> bases, std::vector<CaseOnCurves> cases) {
        beginResetModel();
        setBases(std::move(bases));
        cases_ = std::move(cases);
        endResetModel();
    }
    const std::vector<CaseOnCurves>& cases() const { return cases_; }

protected:
    enum Column { Number, Name, Pu, Mu, Count };
    int ownColumns() const override { return Count; }
    int nameColumn() const override { return Name; }
    QString ownHeading(int column) const override {
        switch (column) {
            case Number:
                return QStringLiteral("No");
            case Name:
                return q(kolom::tr("Nama"));
            case Pu:
                return QStringLiteral("Pu (kN)");
            default:
                return QStringLiteral("Mu (kN-m)");
        }
    }
    QString ownCell(std::size_t row, int column) const override {
        const LoadCase& c = cases_[row].load;
        switch (column) {
            case Number:
                return QString::number(c.number);
            case Name:
                return q(printableText(c.name));
            case Pu:
                return q(windowNumber(c.Pu, 1));
            default:
                return q(windowNumber(c.Mu, 1));
        }
    }
    std::size_t caseCount() const override { return cases_.size(); }
    std::span<const double> utilisations(std::size_t row) const override {
        return cases_[row].utilisation;
    }

private:
    std::vector<CaseOnCurves> cases_;
};

// Biaxial cases: No, name, Pu, Mux, Muy and the moment's angle (degrees, 0
// along +Muy, 90 along +Mux).
class BiaxialCaseModel : public CaseTableModel {
public:
    using CaseTableModel::CaseTableModel;

    void reset(std::vector<CurveBasis> bases, BiaxialCasesOnCurves cases) {
        beginResetModel();
        setBases(std::move(bases));
        cases_ = std::move(cases);
        endResetModel();
    }
    const BiaxialCasesOnCurves& cases() const { return cases_; }

protected:
    enum Column { Number, Name, Pu, Mux, Muy, Angle, Count };
    int ownColumns() const override { return Count; }
    int nameColumn() const override { return Name; }
    QString ownHeading(int column) const override {
        switch (column) {
            case Number:
                return QStringLiteral("No");
            case Name:
                return q(kolom::tr("Nama"));
            case Pu:
                return QStringLiteral("Pu (kN)");
            case Mux:
                return QStringLiteral("Mux (kN-m)");
            case Muy:
                return QStringLiteral("Muy (kN-m)");
            default:
                return q(kolom::tr("Sudut (°)"));
        }
    }
    QString ownCell(std::size_t row, int column) const override {
        const BiaxialCase& c = cases_.load(row);
        switch (column) {
            case Number:
                return QString::number(c.number);
            case Name:
                return q(printableText(c.name));
            case Pu:
                return q(windowNumber(c.Pu, 1));
            case Mux:
                return q(windowNumber(c.Mux, 1));
            case Muy:
                return q(windowNumber(c.Muy, 1));
            default:
                return q(windowNumber(momentAngleDegrees(c.Mux, c.Muy), 1));
        }
    }
    std::size_t caseCount() const override { return cases_.size(); }
    std::span<const double> utilisations(std::size_t row) const override {
        return cases_.utilisations(row);
    }

private:
    BiaxialCasesOnCurves cases_;
};

// Both models live as long as the window and are its children, so switching the table between them
// creates and frees no model.
LoadCaseWindow::LoadCaseWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("loadCaseWindow"));
    setWindowTitle(QString::fromStdString(kolom::tr("Kasus beban")));
    model_ = new LoadCaseModel(this);
    biaxialModel_ = new BiaxialCaseModel(this);
    table_ = new QTableView(this);
    // A view has no selection model until it has a model. Attaching one here lets selectedRow be
    // called before any cases are shown.
    useModel(model_);
    table_->verticalHeader()->hide();
    // selectedRows reports only rows selected across all their columns, so selectedRow depends on
    // a click selecting the whole row.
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

namespace {

// The count of failing cases among `count`, or that none fails.
std::string verdictSummary(std::size_t failing, std::size_t count) {
    if (failing == 0) {
        return count == 1 ? kolom::tr("Kasus OK.")
                          : kolom::tr("Semua %1 kasus OK.", {std::to_string(count)});
    }
    return count == 1 ? kolom::tr("TIDAK OK: 1 dari 1 kasus.")
                      : kolom::tr("TIDAK OK: %1 dari %2 kasus.",
                                  {std::to_string(failing), std::to_string(count)});
}

// The governing case with its utilisation on each curve, as the command line
// names it, then the verdict on all cases.
std::string summaryText(const std::vector<CurveBasis>& bases, std::size_t number,
                        const std::string& name, std::span<const double> u, std::size_t failing,
                        std::size_t count) {
    std::string onCurves;
    for (std::size_t j = 0; j < bases.size() && j < u.size(); ++j) {
        onCurves +=
            (j == 0 ? "" : ", ") + basisInfo(bases[j]).texts().shortName + " " + windowRatio(u[j]);
    }
    return kolom::tr("Kasus penentu: %1 %2, %3.", {std::to_string(number), name, onCurves}) + " " +
           verdictSummary(failing, count);
}

}  // namespace

void LoadCaseWindow::showCases(const std::vector<CurveBasis>& bases,
                               std::vector<CaseOnCurves> cases) {
    model_->reset(bases, std::move(cases));
    if (table_->model() != model_) useModel(model_);
    fitColumns();
    const std::vector<CaseOnCurves>& shown = model_->cases();
    if (shown.empty()) {
        summary_->setText(q(kolom::tr("Belum ada hasil yang tampil.")));
        return;
    }
    const auto failing = static_cast<std::size_t>(
        std::count_if(shown.begin(), shown.end(), [](const CaseOnCurves& c) { return !c.ok(); }));
    const std::size_t g = governing(shown);
    showRow(g);
    summary_->setText(q(summaryText(bases, shown[g].load.number, printableText(shown[g].load.name),
                                    shown[g].utilisation, failing, shown.size())));
}

void LoadCaseWindow::showBiaxialCases(const std::vector<CurveBasis>& bases,
                                      BiaxialCasesOnCurves cases) {
    biaxialModel_->reset(bases, std::move(cases));
    if (table_->model() != biaxialModel_) useModel(biaxialModel_);
    fitColumns();
    const BiaxialCasesOnCurves& shown = biaxialModel_->cases();
    if (shown.empty()) {
        summary_->setText(q(kolom::tr("Belum ada hasil yang tampil.")));
        return;
    }
    std::size_t failing = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) failing += shown.ok(k) ? 0 : 1;
    const std::size_t g = shown.governing();
    showRow(g);
    summary_->setText(q(summaryText(bases, shown.load(g).number, printableText(shown.load(g).name),
                                    shown.utilisations(g), failing, shown.size())));
}

// Stretching is off while the columns are measured: a stretched last column would fill the table,
// and length() would report the present width instead of the width needed. The window only ever
// grows here. One that is already visible and wide enough keeps its place and size, including what
// the user gave it.
void LoadCaseWindow::fitColumns() {
    // Further curves' columns widen the table: the window grows to show
    // every column rather than hide the second check behind a scroll bar.
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->resizeColumnsToContents();
    const int columns = table_->horizontalHeader()->length();
    table_->horizontalHeader()->setStretchLastSection(true);
    // The window's margins, the table's frame and room for a vertical scroll bar.
    const QMargins m = layout()->contentsMargins();
    // For example, columns of 500 pixels with margins of 6 and 6, a frame of 1 on each side and a
    // scroll bar of 16 ask for 530.
    const int wanted = columns + m.left() + m.right() + 2 * table_->frameWidth() +
                       table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Placed when it first shows and whenever it must widen, so that growing
    // never carries it over the form or off the screen.
    if (!isVisible() || width() < wanted)
        placeBesideForm(QSize(std::max(width(), wanted), height()));
}

void LoadCaseWindow::useModel(QAbstractItemModel* model) {
    // The connection has to follow setModel, since it is made to the selection model that comes
    // with the new model. rowPicked is itself a signal, so it is passed on without the selection's
    // details.
    table_->setModel(model);  // a new selection model with each model
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LoadCaseWindow::rowPicked);
}

// A table squeezed beside the form may hold only a row or two: the governing
// case is scrolled into view, as it is the one the summary names.
void LoadCaseWindow::showRow(std::size_t row) {
    // A row the model does not have is ignored. Scrolling selects nothing, so showing the
    // governing case does not emit rowPicked.
    if (row >= static_cast<std::size_t>(table_->model()->rowCount())) return;
    table_->scrollTo(table_->model()->index(static_cast<int>(row), 0));
}

QString LoadCaseWindow::summary() const { return summary_->text(); }

// The row is also the index in the list last shown, as the models keep its order. Resetting a
// model clears the selection, so the result is empty until the user picks again. If several rows
// are selected, the first in Qt's list is returned.
std::optional<std::size_t> LoadCaseWindow::selectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(rows.front().row());
}

// Without a parent form or a known screen the window is still shown, but is neither resized nor
// moved.
void LoadCaseWindow::placeBesideForm(QSize wanted) {
    show();  // a shown window knows its frame
    // The parent may be a widget inside the form; window() finds the top-level window whose frame
    // must stay uncovered.
    const QWidget* form = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = form != nullptr ? form->screen() : this->screen();
    if (form == nullptr || screen == nullptr) return;
    // caseTablePlace works with outer frames while resize takes the inner size, so the difference
    // is added before the call and taken off after it. If the frame adds 16 by 39, a wanted 530 by
    // 320 is placed as 546 by 359 and, where that fits, resized back to 530 by 320.
    const QSize frameExtra = frameGeometry().size() - size();
    const QRect place =
        caseTablePlace(form->frameGeometry(), wanted + frameExtra, screen->availableGeometry());
    resize(place.size() - frameExtra);
    move(place.topLeft());  // a window's position is that of its frame
}

}  // namespace kolom
