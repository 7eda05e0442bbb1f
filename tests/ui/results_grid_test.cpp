/*
 * Checks how curve points become a table: first the text of a single number, then the size, cells
 * and scrolling of a FlexGrid filled by Tabulasi. The fixture puts a fresh grid in a shown host
 * window for each test, and curve() supplies the rows. Sizes are given in twips and checked in
 * pixels, at 15 twips to the pixel.
 */
#include "ui/results_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "ui/twips.h"

namespace kolom {
namespace {

// A value that rounds to zero loses its sign, so -0.04 gives .0, while -0.5 keeps it as -.5.
TEST(GridNumber, OneDecimalWithoutLeadingZero) {
    const struct {
        double value;
        const char* separator;
        const char* expected;
    } cases[] = {
        {0.5, ".", ".5"},           {0, ".", ".0"},
        {-250.04, ".", "-250.0"},   {-0.5, ".", "-.5"},
        {0.05, ".", ".1"},          {2.25, ".", "2.3"},  // exact binary tie, away from zero
        {-2.25, ".", "-2.3"},       {0.15, ".", ".2"},   // 0.1499999... as 15 digits is 0.15
        {10158.83, ".", "10158.8"}, {-0.04, ".", ".0"},
        {919.1504, ",", "919,2"},   {0.5, ",", ",5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gridNumber(c.value, QString::fromLatin1(c.separator)).toStdString(), c.expected)
            << c.value;
    }
}

// Point i holds 1000 - 250 * i and 0.5 * i, so point 4 is exactly zero and later ones are
// negative, which covers both signs in one table.
std::vector<BarisTitikKurva> curve(int n) {
    std::vector<BarisTitikKurva> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({1000.0 - 250.0 * i, 0.5 * i, PointKind::Tekan, "--"});
    return rows;
}

class TabulasiTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(400, 400);
        // Created before the host is shown, because a child added to a visible widget stays
        // hidden. The host owns and deletes it.
        grid = new FlexGrid(&host);
        host.show();
    }
    // Whether the rows that do not fit make the grid scroll.
    bool scrolls() {
        // The scroll range is only settled once pending layout and resize events have run.
        QApplication::processEvents();
        return grid->verticalScrollBar()->maximum() > 0;
    }
    QWidget host;
    FlexGrid* grid = nullptr;
};

TEST_F(TabulasiTest, UpToSixPointsShowWhole) {
    Tabulasi(*grid, curve(5), ".");
    EXPECT_EQ(grid->rows(), 6);
    EXPECT_EQ(grid->cols(), 3);
    EXPECT_EQ(grid->columnWidth(0), 33);  // 500 twips
    EXPECT_EQ(grid->columnWidth(1), 71);  // 1060 twips
    EXPECT_EQ(grid->columnWidth(2), 71);
    // two 1065-twip value columns, the 495-twip number column and 100 twips
    // of border: 2725 twips = 181.7 px
    EXPECT_EQ(grid->width(), 182);
    // The header and five points make six rows, all visible.
    EXPECT_EQ(grid->height(), pixels(grid->rowHeight(0) * 6 + 88));
    EXPECT_FALSE(scrolls());

    EXPECT_EQ(grid->textMatrix(0, 0), "No");
    EXPECT_EQ(grid->textMatrix(0, 1), "   Pn (kN)");
    EXPECT_EQ(grid->textMatrix(0, 2), "   Mn (kNm)");
    EXPECT_EQ(grid->textMatrix(1, 0), "1");
    EXPECT_EQ(grid->textMatrix(1, 1), "750.0");
    // The trailing blanks are part of the cell's text and hold the right-aligned number off the
    // edge.
    EXPECT_EQ(grid->textMatrix(1, 2), ".5     ");
    EXPECT_EQ(grid->textMatrix(4, 1), ".0");
    EXPECT_EQ(grid->textMatrix(5, 0), "5");
    EXPECT_EQ(grid->textMatrix(5, 1), "-250.0");
    EXPECT_EQ(grid->textMatrix(5, 2), "2.5     ");

    EXPECT_EQ(grid->cellAlignment(2, 0), Qt::AlignCenter);
    EXPECT_EQ(grid->cellAlignment(2, 1), Qt::AlignCenter);
    EXPECT_EQ(grid->cellAlignment(2, 2), Qt::AlignRight | Qt::AlignVCenter);  // a number
}

TEST_F(TabulasiTest, MorePointsScrollUnderSixRowsAndLeaveNoStaleRows) {
    Tabulasi(*grid, curve(3), ".");
    EXPECT_EQ(grid->height(), pixels(grid->rowHeight(0) * 4 + 88));

    Tabulasi(*grid, curve(7), ".");
    EXPECT_EQ(grid->rows(), 8);
    EXPECT_EQ(grid->columnWidth(0), 33);
    EXPECT_EQ(grid->columnWidth(1), 65);  // 970 twips
    EXPECT_EQ(grid->columnWidth(2), 65);
    // 975-twip value columns and 300 twips of border and scroll bar: 2745
    // twips = 183 px
    EXPECT_EQ(grid->width(), 183);
    // Eight rows now, but the height stays at six, so the rest must scroll.
    EXPECT_EQ(grid->height(), pixels(grid->rowHeight(0) * 6 + 88));
    EXPECT_TRUE(scrolls());
    EXPECT_EQ(grid->textMatrix(7, 1), "-750.0");

    Tabulasi(*grid, curve(5), ".");
    EXPECT_EQ(grid->rows(), 6);
    EXPECT_EQ(grid->rowCount(), 5);  // the data rows below the header
    // Row 6 held -500.0 in the seven-point table; it now lies past the last row and must read as
    // empty.
    EXPECT_EQ(grid->textMatrix(6, 1), "");
    EXPECT_FALSE(scrolls());
}

}  // namespace
}  // namespace kolom
