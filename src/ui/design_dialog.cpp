#include "ui/design_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "model/number_text.h"
#include "model/printable_text.h"
#include "model/tabel_profil.h"
#include "report/candidate_text.h"
#include "report/utilisation_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string percent(double ratio) { return fixedNumber(ratio * 100, 2, false); }

std::string governingText(const Candidate& c, const std::vector<LoadCase>& cases) {
    if (!c.computed || c.governingCase >= cases.size()) return "-";
    return printableText(cases[c.governingCase].name) + " (" +
           fixedNumber(c.utilisation, 3, false) + ")";
}

}  // namespace

std::string candidateBars(const Candidate& c) { return boxText(c.nbar) + " D" + boxText(c.dbar); }

std::string candidateProfile(const Candidate& c) { return profileName(c.idx_profil); }

DesignDialog::DesignDialog(const DesignSearchResult& result, const std::vector<LoadCase>& cases,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("designDialog"));
    setWindowTitle(q(kolom::tr("Desain")));
    auto* heading = new QLabel(
        q(kolom::tr("Pencarian desain: %1 kandidat, %2 memenuhi semua syarat dan %3 kasus beban "
                    "(%4)",
                    {std::to_string(result.candidateCount), std::to_string(result.valid.size()),
                     std::to_string(cases.size()), kolom::tr("kurva rencana")})),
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
            std::to_string(k + 1), candidateBars(c),
            candidateProfile(c),   fixedNumber(c.steelArea(), 1, false),
            percent(c.barRatio()), governingText(c, cases)};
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
    if (result.closest) {
        const Candidate& c = *result.closest;
        text += "\n\n" + kolom::tr("Kandidat terdekat (utilisasi terkecil):") + " " +
                candidateBars(c) + ", " + candidateProfile(c) +
                // Its verdict names the rule it breaks: never "OK" beside a failure.
                (c.computed && c.governingCase < cases.size()
                     ? ", " + printableText(cases[c.governingCase].name) + " " + candidateVerdict(c)
                     : std::string()) +
                "\n" + kolom::tr("  syarat yang tidak dipenuhi: %1", {candidateFailureText(c)});
    }
    text +=
        "\n\n" + kolom::tr("Alasan gagal (syarat pertama yang tidak dipenuhi, jumlah kandidat):");
    for (std::size_t k = 0; k < kCandidateFailureCount; ++k) {
        if (result.failures[k] == 0) continue;
        text += "\n" + std::to_string(result.failures[k]) + "  " +
                candidateFailureText(static_cast<CandidateFailure>(k));
    }
    return text;
}

}  // namespace kolom
