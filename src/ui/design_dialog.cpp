#include "ui/design_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "analysis/design_basis.h"
#include "model/printable_text.h"
#include "model/tabel_profil.h"
#include "report/candidate_text.h"
#include "report/utilisation_text.h"
#include "translation/translate.h"
#include "ui/window_numbers.h"

namespace kolom {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A count of candidates or cases, its thousands grouped as the window's numbers are.
std::string count(std::size_t n) { return windowNumber(static_cast<double>(n), 0); }

std::string percent(double ratio) { return windowNumber(ratio * 100, 2); }

// Why no profile was tried, when none could be.
std::string gradeNote(const DesignSearchResult& result) {
    return result.profilesWithoutGrade
               ? kolom::tr(
                     "Profil tidak dicoba: rancangan belum memilih mutu baja profil (fy "
                     "profil = 0 MPa); pilih mutu di daftar mutu untuk mencoba profil.")
               : std::string();
}

std::string governingText(const Candidate& c, const std::vector<LoadCase>& cases) {
    if (!c.computed || c.governingCase >= cases.size()) return "-";
    return printableText(cases[c.governingCase].name) + " (" + windowRatio(c.utilisation) + ")";
}

}  // namespace

std::string candidateBars(const Candidate& c) {
    return windowValue(c.nbar) + " D" + windowValue(c.dbar);
}

std::string candidateProfile(const Candidate& c) { return profileName(c.idx_profil); }

DesignDialog::DesignDialog(const DesignSearchResult& result, const std::vector<LoadCase>& cases,
                           QWidget* parent, const std::vector<CurveBasis>& curves)
    : QDialog(parent) {
    setObjectName(QStringLiteral("designDialog"));
    setWindowTitle(q(kolom::tr("Desain")));
    std::string names;
    for (const CurveBasis b : curves)
        names += (names.empty() ? "" : ", ") + basisInfo(b).texts().name;
    auto* heading = new QLabel(
        q(kolom::tr("Pencarian desain: %1 kandidat, %2 memenuhi semua syarat dan %3 kasus beban "
                    "pada setiap kurva (%4)",
                    {count(result.candidateCount), count(result.valid.size()), count(cases.size()),
                     names}) +
          (result.profilesWithoutGrade ? "\n" + gradeNote(result) : std::string())),
        this);
    heading->setWordWrap(true);

    const std::size_t rows = std::min(result.valid.size(), kDesignRows);
    table_ = new QTableWidget(static_cast<int>(rows), 6, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("No"), q(kolom::tr("Tulangan")),
                                       q(kolom::tr("Profil")), q(kolom::tr("Luas baja (mm2)")),
                                       QStringLiteral("rho_tul (%)"),
                                       q(kolom::tr("Kasus penentu"))});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t k = 0; k < rows; ++k) {
        const Candidate& c = result.valid[k];
        const std::array<std::string, 6> cells = {
            std::to_string(k + 1),          candidateBars(c),      candidateProfile(c),
            windowNumber(c.steelArea(), 1), percent(c.barRatio()), governingText(c, cases)};
        for (int col = 0; col < 6; ++col) {
            auto* item = new QTableWidgetItem(q(cells[static_cast<std::size_t>(col)]));
            if (col != 1 && col != 2 && col != 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(k), col, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    if (rows > 0) table_->selectRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(q(kolom::tr("Terapkan")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(620, 360);
}

std::optional<std::size_t> DesignDialog::chosen() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(selected.front()->row());
}

std::string noDesignMessage(const DesignSearchResult& result, const std::vector<LoadCase>& cases) {
    std::string text = kolom::tr("Tidak ada kandidat yang memenuhi semua syarat.");
    if (result.profilesWithoutGrade) text += "\n" + gradeNote(result);
    if (result.closest) {
        const Candidate& c = *result.closest;
        text += "\n\n" + kolom::tr("Kandidat terdekat (utilisasi terkecil):") + " " +
                candidateBars(c) + ", " + candidateProfile(c) +
                // Its verdict names the rule it breaks: never "OK" beside a failure.
                (c.computed && c.governingCase < cases.size()
                     ? ", " + printableText(cases[c.governingCase].name) + " " +
                           candidateVerdict(c, messageLanguage())
                     : std::string()) +
                "\n" + kolom::tr("  syarat yang tidak dipenuhi: %1", {candidateFailureText(c)});
    }
    text +=
        "\n\n" + kolom::tr("Alasan gagal (syarat pertama yang tidak dipenuhi, jumlah kandidat):");
    for (std::size_t k = 0; k < kCandidateFailureCount; ++k) {
        if (result.failures[k] == 0) continue;
        text += "\n" + count(result.failures[k]) + "  " +
                candidateFailureText(static_cast<CandidateFailure>(k));
    }
    return text;
}

}  // namespace kolom
