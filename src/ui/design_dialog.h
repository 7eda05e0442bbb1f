#pragma once
// The ranked candidates of a design search in a small modal table: the user
// picks one and confirms, or cancels.

#include <QDialog>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/design_search.h"
#include "input/load_cases.h"

class QLabel;
class QTableWidget;

namespace kolom {

// The best candidates the table lists.
inline constexpr std::size_t kDesignRows = 10;

class DesignDialog : public QDialog {
    Q_OBJECT
public:
    // `curves`: the curves the search checked every case on, named in the heading.
    DesignDialog(const DesignSearchResult& result, const std::vector<LoadCase>& cases,
                 QWidget* parent, const std::vector<CurveBasis>& curves = {CurveBasis::Standard});

    QTableWidget* table() const { return table_; }
    // The chosen candidate's index in result.valid; none when nothing is selected.
    std::optional<std::size_t> chosen() const;

private:
    QTableWidget* table_ = nullptr;
};

// "12 D19": the bars of a candidate.
std::string candidateBars(const Candidate& c);
// The profile's name, or "tanpa profil".
std::string candidateProfile(const Candidate& c);

// What the window says when no candidate carries the cases: the closest one
// and how many candidates broke each rule first.
std::string noDesignMessage(const DesignSearchResult& result, const std::vector<LoadCase>& cases);

}  // namespace kolom
