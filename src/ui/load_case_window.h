#pragma once
// The small window beside the form that lists the loaded load cases with
// their utilisation of the design curve of the last computation and names
// the governing case.

#include <QWidget>
#include <vector>

#include "analysis/utilisation.h"

class QLabel;
class QTableView;

namespace kolom {

class LoadCaseModel;

class LoadCaseWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoadCaseWindow(QWidget* parent);

    // Shows `cases` (empty: the cases wait for a computation).
    void showCases(std::vector<CheckedCase> cases, const QString& decimalSeparator);

    QTableView* table() const { return table_; }
    QString summary() const;

private:
    LoadCaseModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace kolom
