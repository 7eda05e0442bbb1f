#pragma once
// The results grid with the operations of the flex grid the window was laid
// out with: row 0 is the fixed header row, column 0 the fixed number column,
// widths and heights in twips. Row 0 lives in Qt's horizontal header, so it
// stays in place while the data rows scroll.

#include <QString>
#include <QTableWidget>
#include <optional>
#include <vector>

namespace kolom {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int rows() const;  // the header row included
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    void setColWidth(int col, double twips);
    double colWidth(int col) const;   // as the grid holds it, in whole pixels
    double rowHeight(int row) const;  // every row has the header's height
    // A column without an alignment of its own uses the general alignment:
    // texts that read as numbers to the right, other texts to the left.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setTextMatrix(int row, int col, const QString& text);
    QString textMatrix(int row, int col) const;
    Qt::Alignment cellAlignment(int row, int col) const;
    void setSizeTwips(double width, double height);
    // The grid stays at most this many pixels high: a taller size loses
    // whole rows (and scrolls) so that it ends above the controls below it.
    void setHeightLimit(int pixels) { heightLimit_ = pixels; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyRowHeight();
    const QTableWidgetItem* cell(int row, int col) const;  // row 0: the header
    Qt::Alignment alignmentFor(int col, const QString& text) const;

    std::vector<std::optional<Qt::Alignment>> colAlignment_;
    std::optional<int> heightLimit_;
};

}  // namespace kolom
