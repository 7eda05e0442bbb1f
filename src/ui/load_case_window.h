#pragma once
// The small window beside the form that lists the loaded load cases with
// their utilisation on every curve of the last computation (the design
// curve, the exact section's and the code's, as they are on) and names the
// governing case; biaxial cases with both moments and their angle.

#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"

class QAbstractItemModel;
class QLabel;
class QTableView;

namespace kolom {

class LoadCaseModel;
class BiaxialCaseModel;

// Where the table's frame goes, a pure function of the form's frame, the
// table's frame size and the screen's available rectangle: beside the form and
// never over it, on the first side that has room for the whole table (right,
// below, left, above), lined up with the form's top or left edge and kept
// inside the screen. When no side has room for all of it, the side that shows
// the most of it takes the table narrowed or shortened to its room; only a
// form that leaves no usable room anywhere gets the table over it, in the
// screen's lower right corner.
QRect caseTablePlace(const QRect& form, const QSize& table, const QRect& screen);

class LoadCaseWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoadCaseWindow(QWidget* parent);

    // Shows `cases` (empty: the cases wait for a computation) checked on the
    // curves of `bases`, one utilisation per basis in that order: No, name,
    // Pu, Mu, the utilisation on each curve under its basis's title and the
    // verdict on all of them.
    void showCases(const std::vector<CurveBasis>& bases, std::vector<CaseOnCurves> cases);

    // Shows biaxial cases likewise, with Mux, Muy and the angle of the moment
    // (degrees, 0 along +Muy, 90 along +Mux) in place of Mu.
    void showBiaxialCases(const std::vector<CurveBasis>& bases, BiaxialCasesOnCurves cases);

    QTableView* table() const { return table_; }
    // The row of the case the user picked in the table, if any.
    std::optional<std::size_t> selectedRow() const;
    QString summary() const;

signals:
    // The user picked another row (or none).
    void rowPicked();

private:
    // Shows the window, `wanted` large inside its frame, beside the form it
    // belongs to (smaller where the screen has no room for all of it).
    void placeBesideForm(QSize wanted);
    // Fits the window to the table's columns, as each kind of case widens it.
    void fitColumns();
    void showRow(std::size_t row);
    // Shows `model` in the table, a pick in it said by rowPicked.
    void useModel(QAbstractItemModel* model);

    LoadCaseModel* model_ = nullptr;
    BiaxialCaseModel* biaxialModel_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace kolom
