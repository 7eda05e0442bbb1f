#pragma once
// The small window beside the form that lists the loaded load cases with
// their utilisation of the design curve of the last computation (and of the
// exact-section curve, when asked for) and names the governing case.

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

    // Shows `cases` (empty: the cases wait for a computation). `exact`, when
    // not empty, holds each case's utilisation of the exact-section curve,
    // shown with its verdict in two more columns.
    void showCases(std::vector<CheckedCase> cases, const QString& decimalSeparator,
                   std::vector<double> exact = {});

    QTableView* table() const { return table_; }
    QString summary() const;

private:
    LoadCaseModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace kolom
