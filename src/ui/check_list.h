#pragma once
// The window's list of checks: the detailing warnings of the design as the
// controls now hold it (profile size, cover, spacing, bar count and ratio,
// as the run lists them) and the reason it cannot be computed, if any. It
// shows them only; the questions stay with the compute button.

#include <QIcon>
#include <QListWidget>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "model/basis_settings.h"
#include "model/data_kolom.h"

namespace kolom {

// What the list shows for a design: a heading that names the design checked,
// its verdict on the code's rules and the number of warnings, then the
// refusal, each rule of the code it breaks and each warning.
struct CheckListContent {
    std::string heading;
    std::optional<std::string> refusal;
    std::vector<std::string> failed;  // the code's rules broken, each failing the column
    std::vector<std::string> warnings;
};
// The detailing rules are those of `detailing` (cover, tie, aggregate, frame);
// `more` are further warnings of the design's settings, listed after them.
// With a design code in the settings (`codeRules`) a broken rule fails the
// column, as in the run; without one it is a warning.
CheckListContent checkListContent(const DataKolom& d, const DetailingSettings& detailing = {},
                                  const std::vector<std::string>& more = {},
                                  bool codeRules = false);

// The icon of a warning or of a refusal, `size` pixels square at `pixelRatio`
// device pixels each.
QIcon paintedCheckIcon(int size, double pixelRatio, bool critical);

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent);

    // Checks `d` again and shows the result.
    void showChecks(const DataKolom& d, const DetailingSettings& detailing = {},
                    const std::vector<std::string>& more = {}, bool codeRules = false);

    // Each row's text, the heading first.
    QStringList texts() const;

private:
    const QIcon& icon(bool critical);
    QIcon warningIcon_, criticalIcon_;
};

}  // namespace kolom
