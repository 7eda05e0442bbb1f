#include "ui/results_grid.h"

#include "model/number_text.h"

namespace kolom {

QString gridNumber(double v, const QString& decimalSeparator) {
    QString s = QString::fromStdString(fixedNumber(v, 1, false));
    const int zero = s.startsWith('-') ? 1 : 0;
    if (s.mid(zero, 2) == QLatin1String("0.")) s.remove(zero, 1);
    return s.replace('.', decimalSeparator);
}

void Tabulasi(FlexGrid& grid, const std::vector<BarisTitikKurva>& TitikKurva,
              const QString& decimalSeparator) {
    const int n_titik = static_cast<int>(TitikKurva.size());
    grid.show();
    grid.setRows(n_titik + 1);
    grid.setCols(3);
    grid.setColWidth(0, 500);
    // Up to six points the grid shows every row; beyond, six rows and a
    // scroll bar, which the extra 200 twips of width make room for.
    if (n_titik <= 6) {
        grid.setColWidth(1, 1060);
        grid.setSizeTwips(2 * grid.colWidth(1) + grid.colWidth(0) + 100,
                          grid.rowHeight(0) * (n_titik + 1) + 88);
    } else {
        grid.setColWidth(1, 970);
        grid.setSizeTwips(2 * grid.colWidth(1) + grid.colWidth(0) + 300,
                          grid.rowHeight(0) * 6 + 88);
    }
    grid.setColWidth(2, grid.colWidth(1));
    grid.setColAlignment(0, Qt::AlignCenter);
    grid.setColAlignment(1, Qt::AlignCenter);

    grid.setTextMatrix(0, 0, QStringLiteral("No"));
    grid.setTextMatrix(0, 1, QStringLiteral("   Pn (kN)"));
    grid.setTextMatrix(0, 2, QStringLiteral("   Mn (kNm)"));
    for (int i = 1; i <= n_titik; ++i) {
        const BarisTitikKurva& row = TitikKurva[static_cast<std::size_t>(i - 1)];
        grid.setTextMatrix(i, 0, QString::number(i));
        grid.setTextMatrix(i, 1, gridNumber(row.Pn, decimalSeparator));
        // The trailing blanks keep the right-aligned digits off the edge.
        grid.setTextMatrix(i, 2, gridNumber(row.Mn, decimalSeparator) + QStringLiteral("     "));
    }
}

}  // namespace kolom
