/*
 * Drives the Qt grid widget in a real window and checks its geometry, drawing, signals and text
 * decoding. GridFixture fills the model, sets four visible rows and waits until the window is
 * exposed, because cell rectangles and mouse events need a laid-out viewport. Tests then send
 * input to the viewport at points taken from CellRect, and compare signals or model state with
 * what was expected. Changes to columns, widths or text made through Model() are followed by
 * Refresh where the result on screen matters.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/controls/grid.h"
#include "support/input.h"

namespace controls {
namespace {

struct GridFixture : ::testing::Test {
    GridFixture() {
        grid.Model().SetCols(2);
        grid.Model().SetHeading(true);
        grid.Model().setCell(0, 0, "Name");
        for (int r = 1; r <= 30; ++r) grid.Model().AddRow({"row" + std::to_string(r), "x"});
        grid.SetVisibleRows(4);
        grid.resize(300, grid.height());
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // The point is in viewport coordinates, so mouse input has to be sent to grid.viewport(), not
    // to the grid itself.
    QPoint CentreOf(int row, int col) const { return grid.CellRect(row, col).center(); }
    Grid grid;
};

// The heading counts as one of the visible rows: with four of them, rows 0 to 3 are in view and
// row 4 has no rectangle or starts below the viewport.
TEST_F(GridFixture, ShowsExactlyTheVisibleRows) {
    GridCell cell;
    EXPECT_TRUE(grid.CellAt(CentreOf(3, 0), cell));
    EXPECT_TRUE(grid.CellRect(4, 0).isNull() || grid.CellRect(4, 0).top() >= grid.viewport()->height());
    for (const int width : {2000, 60}) {  // without and with the horizontal bar
        grid.resize(width, grid.height());
        grid.SetVisibleRows(17);
        // The viewport may be one pixel short of 17 rows but must not reach 18. With rows of 20
        // pixels, heights from 339 to 359 pass. The horizontal bar must not take its height out of
        // the rows.
        EXPECT_GE(grid.viewport()->height() + 1, 17 * grid.CellRect(1, 0).height()) << width;
        EXPECT_LT(grid.viewport()->height(), 18 * grid.CellRect(1, 0).height()) << width;
        EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), width < 100);
    }
    grid.resize(2000, grid.height());
    grid.Model().SetCols(60);  // wider than the grid without any resize
    // The column change went to the model alone, and Refresh is what brings the bar and the height
    // up to date.
    grid.Refresh();
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_GE(grid.viewport()->height() + 1, 17 * grid.CellRect(1, 0).height());
}

TEST_F(GridFixture, AClosingLineBreakLeavesTheTextWhereItStands) {
    grid.Model().setCell(2, 1, " 1");
    grid.Model().setCell(3, 1, " 1\r\n");
    grid.Refresh();
    const QImage picture = grid.viewport()->grab().toImage();
    const QRect plain = grid.CellRect(2, 1), broken = grid.CellRect(3, 1);
    // Comparing pixels catches a vertical shift that the cell's text would not show. Both cells
    // are in the same column, so their pictures have the same size.
    EXPECT_EQ(picture.copy(broken), picture.copy(plain));
}

TEST_F(GridFixture, ClickReportsAlsoOnTheCurrentRowAndDownUpCarryTheButton) {
    QSignalSpy clicks(&grid, &Grid::Clicked);
    QSignalSpy rows(&grid, &Grid::RowChanged);
    QSignalSpy downs(&grid, &Grid::MouseDown);
    QSignalSpy ups(&grid, &Grid::MouseUp);
    support::Click(grid.viewport(), CentreOf(2, 1));
    support::Click(grid.viewport(), CentreOf(2, 1));
    // The right button gives a press and a release but no click, hence three downs and ups against
    // two clicks. RowChanged stays at one because the later presses land on row 2 again.
    support::Click(grid.viewport(), CentreOf(2, 0), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 2);
    EXPECT_EQ(rows.count(), 1);
    ASSERT_EQ(downs.count(), 3);
    EXPECT_EQ(downs.at(2).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(ups.count(), 3);
}

TEST_F(GridFixture, TheHeadingCanBeClicked) {
    QSignalSpy clicks(&grid, &Grid::Clicked);
    support::Click(grid.viewport(), CentreOf(0, 1));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 1);
}

TEST_F(GridFixture, ArrowsMoveTheRowWithoutClickingAndEnterActsOnRelease) {
    QSignalSpy clicks(&grid, &Grid::Clicked);
    QSignalSpy rows(&grid, &Grid::RowChanged);
    QSignalSpy enter(&grid, &Grid::EnterPressed);
    // Pressing in the model emits no widget signal, so the five RowChanged signals counted below
    // come from the five Down keys, which go from row 1 to row 6.
    grid.Model().Press(1, 0);
    grid.setFocus();
    for (int i = 0; i < 5; ++i) support::Key(&grid, Qt::Key_Down);
    EXPECT_EQ(rows.count(), 5);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(grid.Model().Current().Row, 6);
    EXPECT_LE(grid.Model().TopRow(), 6);
    EXPECT_GT(grid.Model().TopRow(), 1);  // scrolled to keep the row in view
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&grid, &release);  // a release whose press went elsewhere
    EXPECT_EQ(enter.count(), 0);
    // Key sends a press and a release. EnterPressed needs both on the grid, so that an Enter whose
    // press closed some other window does not act here.
    support::Key(&grid, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
}

TEST_F(GridFixture, DragSelectsARectangleFromItsAnchor) {
    support::Drag(grid.viewport(), CentreOf(1, 0), CentreOf(3, 1));
    EXPECT_EQ(grid.Model().Selection(), (GridRange{1, 0, 3, 1}));
    // Moving the current cell from code after a drag leaves the anchor where the drag began.
    grid.Model().SetCurrent(2, 0);
    EXPECT_EQ(grid.Model().Anchor(), (GridCell{1, 0}));
}

TEST_F(GridFixture, AWidthGivenAsATextHoldsThatText) {
    const std::string text = "BBBBBBBBBBBBBBB";
    // Column widths are held in twips, 15 to the pixel at 96 dpi, so text measured in pixels is
    // converted and converted back. The tolerance of one pixel below covers the rounding.
    grid.Model().SetColWidth(1, grid.TwipsOf(text));
    grid.Refresh();
    const int needed = grid.fontMetrics().horizontalAdvance(QString::fromStdString(text));
    EXPECT_NEAR(grid.CellRect(1, 1).width(), needed, 1);
}

TEST_F(GridFixture, APathColumnShowsFileSystemNamesAndKeepsTheirBytes) {
    const std::string name = "M\u00fcll\u20ac.PART";  // UTF-8, as the file system names it
    grid.Model().setCell(0, 1, "Library \xFC");       // a heading is the program's code-page text
    grid.setCell(1, 0, name);
    grid.setCell(1, 1, name);
    // From here on, column 1 is decoded as UTF-8 below the heading. This affects display and
    // measuring, while cell() still returns the stored bytes.
    grid.SetPathColumn(1);
    const QString shown = QString::fromUtf8(name.c_str());
    EXPECT_EQ(grid.ShownText(1, 1), shown);
    EXPECT_NE(grid.ShownText(1, 0), shown);  // the other columns stay in the code page
    EXPECT_EQ(grid.ShownText(0, 1), QString::fromUtf8("Library \u00fc"));
    EXPECT_EQ(grid.cell(1, 1), name);
    EXPECT_EQ(grid.TwipsOf(name, 1), grid.TwipsOf("M\xFCll\x80.PART"));
    grid.SetPathColumn(1, false);
    EXPECT_NE(grid.ShownText(1, 1), shown);
}

TEST_F(GridFixture, AFillColumnTakesTheRoomLeftAndKeepsItsOwnWhenThereIsNone) {
    grid.Model().SetColWidth(0, grid.TwipsOf("row30"));
    grid.Model().SetColWidth(1, grid.TwipsOf("x"));
    grid.resize(600, grid.height());
    const int own = grid.CellRect(1, 0).width();
    // Filling can be seen only if there is room to spare, so the test stops here if the columns
    // already reach the edge.
    ASSERT_LT(grid.CellRect(1, 1).right(), grid.viewport()->width() - 100);  // a band beside the last

    grid.SetFillColumn(0);
    // QRect::right() is the last pixel inside the rectangle, hence the added one.
    EXPECT_EQ(grid.CellRect(1, 1).right() + 1, grid.viewport()->width());
    EXPECT_GT(grid.CellRect(1, 0).width(), own);
    GridCell cell;
    ASSERT_TRUE(grid.CellAt(CentreOf(2, 1), cell));  // clicks follow the drawn columns
    EXPECT_EQ(cell.Col, 1);
    // The hint is built on the column's own width. If it used the filled width, a layout following
    // the hint could keep widening the grid.
    EXPECT_LE(grid.sizeHint().width(), own + grid.CellRect(1, 1).width() + 100);  // no growth by itself

    grid.resize(20, grid.height());
    // At 20 pixels nothing is left to fill, and the column falls back to its own width instead of
    // shrinking below it.
    EXPECT_EQ(grid.CellRect(1, 0).width(), own);
}

TEST_F(GridFixture, DoubleClickIsReported) {
    QSignalSpy doubles(&grid, &Grid::DoubleClicked);
    support::DoubleClick(grid.viewport(), CentreOf(2, 0));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 2);
}

}  // namespace
}  // namespace controls
