#include "ui/flex_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>

#include "ui/twips.h"

namespace kolom {

namespace {

bool readsAsNumber(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    QLocale().toDouble(t, &ok);
    if (!ok) t.toDouble(&ok);
    return ok;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The widths leave room for the vertical bar only; the columns always fit.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    applyRowHeight();
}

int FlexGrid::rows() const { return rowCount() + 1; }

void FlexGrid::setRows(int n) { setRowCount(n > 1 ? n - 1 : 0); }

int FlexGrid::cols() const { return columnCount(); }

void FlexGrid::setCols(int n) {
    setColumnCount(n);
    colAlignment_.resize(static_cast<std::size_t>(n));
}

void FlexGrid::setColWidth(int col, double twips) { setColumnWidth(col, pixels(twips)); }

double FlexGrid::colWidth(int col) const { return twips(columnWidth(col)); }

double FlexGrid::rowHeight(int /*row*/) const { return twips(horizontalHeader()->height()); }

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    colAlignment_.at(static_cast<std::size_t>(col)) = alignment;
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem* it = item(r, col))
            it->setTextAlignment(alignmentFor(col, it->text()));
    }
}

Qt::Alignment FlexGrid::alignmentFor(int col, const QString& text) const {
    if (const auto& set = colAlignment_.at(static_cast<std::size_t>(col))) return *set;
    return (readsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row == 0) {
        QTableWidgetItem* header = horizontalHeaderItem(col);
        if (header == nullptr) {
            header = new QTableWidgetItem;  // owned by the grid
            setHorizontalHeaderItem(col, header);
        }
        header->setText(text);
        return;
    }
    QTableWidgetItem* entry = item(row - 1, col);
    if (entry == nullptr) {
        entry = new QTableWidgetItem;  // owned by the grid
        if (col == 0) {
            // The fixed column looks like the header and cannot be selected.
            entry->setFlags(Qt::ItemIsEnabled);
            entry->setBackground(palette().button());
            entry->setForeground(palette().buttonText());
        }
        setItem(row - 1, col, entry);
    }
    entry->setText(text);
    entry->setTextAlignment(alignmentFor(col, text));
}

const QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    return row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
}

QString FlexGrid::textMatrix(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it != nullptr ? it->text() : QString();
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it != nullptr ? Qt::Alignment::fromInt(it->textAlignment()) : Qt::Alignment();
}

void FlexGrid::setSizeTwips(double width, double height) {
    int h = pixels(height);
    const int row = horizontalHeader()->height();
    // Only the data rows give way; the header row always shows.
    while (heightLimit_ && h > *heightLimit_ && h - row > 2 * row) h -= row;
    resize(pixels(width), h);
}

void FlexGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) applyRowHeight();
}

// Every row, the header included, is as high as one line of the grid's font
// with a margin of three pixels, like the flex grid's default row (240 twips
// for a 13-pixel line).
void FlexGrid::applyRowHeight() {
    const int h = fontMetrics().height() + 3;
    verticalHeader()->setDefaultSectionSize(h);
    horizontalHeader()->setFixedHeight(h);
}

}  // namespace kolom
