#pragma once
// The dialogs of the design's settings: the bases of its curves, the
// detailing assumptions, the report's identification, and the choices of a
// design search. Each edits a copy and hands it back when confirmed; a value
// it cannot use is said inside the dialog, which then stays open.

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/design_search.h"
#include "model/data_kolom.h"
#include "run/project_settings.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kolom {

// Desain > Dasar desain: the standard curve, and beside it the curve of each
// registered design code ticked (none: the standard curve alone); ties, or a
// spiral (a circle only).
class BasisDialog : public QDialog {
    Q_OBJECT
public:
    BasisDialog(const ProjectSettings& s, Bentuk bentuk, QWidget* parent);
    ProjectSettings settings() const;

private:
    void followCode();
    ProjectSettings settings_;
    bool circle_;
    std::vector<std::pair<CurveBasis, QCheckBox*>> codes_;  // every registered code
    QRadioButton* tied_ = nullptr;
    QRadioButton* spiral_ = nullptr;
};

// Desain > Detail…: cover to the tie, tie and aggregate sizes, special
// moment frame.
class DetailDialog : public QDialog {
    Q_OBJECT
public:
    DetailDialog(const ProjectSettings& s, QWidget* parent);
    ProjectSettings settings() const;
    // Why the sizes cannot be used, if any (each must be a number above 0 and
    // at most 1000 mm, as kolom.toml takes them; the tie may be left empty).
    std::optional<std::string> problem() const;
    void accept() override;

private:
    // The tie box is empty: the tie follows the bars.
    bool tieFollowsBars() const;

    ProjectSettings settings_;
    std::array<QLineEdit*, 3> sizes_{};  // selimut, sengkang, agregat
    QCheckBox* srpmk_ = nullptr;
    QLabel* problem_ = nullptr;
};

// Laporan > Data laporan…: the [proyek] fields, the project's name being the
// report's title.
class ReportDataDialog : public QDialog {
    Q_OBJECT
public:
    ReportDataDialog(const ProjectSettings& s, QWidget* parent);
    ProjectSettings settings() const;

private:
    ProjectSettings settings_;
    std::vector<QLineEdit*> fields_;  // in the order of the cover block
};

// Desain > Desain…: the bar diameters and profiles a search tries and the
// curves every case must lie within.
class DesignOptionsDialog : public QDialog {
    Q_OBJECT
public:
    DesignOptionsDialog(const ProjectSettings& s, QWidget* parent);
    DesignSearchOptions options() const;
    std::optional<std::string> problem() const;
    void accept() override;

private:
    ProjectSettings settings_;
    std::vector<QCheckBox*> bars_;      // kDefaultBarDiameters
    std::vector<QCheckBox*> profiles_;  // none, then each row of the profile table
    QRadioButton* withCode_ = nullptr;
    std::vector<CurveBasis> codes_;  // the codes withCode_ adds
    QLabel* problem_ = nullptr;
};

// The line every settings dialog shows about kolom.toml.
std::string projectFileNote();

}  // namespace kolom
