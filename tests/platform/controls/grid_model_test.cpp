/*
 * Exercises the grid's data model without any widget: rows and columns, the selection, and the
 * sizes and colours attached to cells. The tests share HeadedGrid, whose three-column result has a
 * heading at row 0, so data row n stands at grid row n + 1. They then change the model through its
 * public calls and read it back. The column test builds a grid without a heading instead, where
 * data begins at row 0.
 */
#include <gtest/gtest.h>

#include "platform/controls/grid_model.h"

namespace controls {
namespace {

// SetHeading must come before AddRow: it leaves a blank row 1, which the first AddRow fills.
// HeadedGrid(2) therefore has three rows, with "n0" in row 1 and "n1" in row 2.
GridModel HeadedGrid(int dataRows) {
    GridModel grid(1, 3);
    grid.SetHeading(true);
    for (int r = 0; r < dataRows; ++r) grid.AddRow({"n" + std::to_string(r), "a", "b"});
    return grid;
}

TEST(GridModel, KeepsOneBlankRowBelowTheHeadingWhenEmpty) {
    GridModel grid = HeadedGrid(0);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.AddRow({"first"}), 1);  // the blank row is taken, not added to
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.AddRow({"second"}), 2);
    EXPECT_TRUE(grid.RemoveRow(1));
    // After the first removal "second" has moved up to row 1. Removing that last data row succeeds
    // too, but leaves a blank row, so the count stays at 2.
    EXPECT_TRUE(grid.RemoveRow(1));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.cell(1, 0), "");
    EXPECT_FALSE(grid.RemoveRow(0));  // the heading stays
}

TEST(GridModel, HeadingIsRowZeroAndCellsOutsideAreRefused) {
    GridModel grid = HeadedGrid(2);
    EXPECT_TRUE(grid.setCell(0, 1, "Name"));
    EXPECT_EQ(grid.cell(0, 1), "Name");
    EXPECT_EQ(grid.cell(2, 0), "n1");
    EXPECT_FALSE(grid.setCell(3, 0, "x"));
    EXPECT_FALSE(grid.setCell(0, 3, "x"));
    EXPECT_EQ(grid.cell(-1, 0), "");
}

TEST(GridModel, SelectionKeepsItsAnchorWhenCodeMovesTheCurrentCell) {
    GridModel grid = HeadedGrid(6);
    grid.Press(2, 0);
    grid.Extend(4, 2);
    EXPECT_EQ(grid.Selection(), (GridRange{2, 0, 4, 2}));
    // With the highlight off, Selection still spans from the anchor to the current cell.
    // SetCurrent moves just the current end, while Press puts both ends on one cell.
    grid.SetHighlight(false);
    grid.SetCurrent(5, 1);
    EXPECT_EQ(grid.Anchor(), (GridCell{2, 0}));
    EXPECT_EQ(grid.Selection(), (GridRange{2, 0, 5, 1}));
    grid.Press(3, 1);
    EXPECT_EQ(grid.Selection(), (GridRange{3, 1, 3, 1}));
    // Six data rows and the heading make rows 0 to 6, so row 7 is refused.
    EXPECT_FALSE(grid.SetCurrent(7, 0));
}

TEST(GridModel, ShrinkingClampsCurrentAnchorAndTopRow) {
    GridModel grid = HeadedGrid(10);
    grid.Press(9, 2);
    grid.SetTopRow(8);
    // Four rows leave 3 as the last index, so current row 9, its anchor and top row 8 are all
    // pulled back to 3.
    grid.SetRows(4);
    EXPECT_EQ(grid.Current(), (GridCell{3, 2}));
    EXPECT_EQ(grid.Anchor(), (GridCell{3, 2}));
    EXPECT_EQ(grid.TopRow(), 3);
    grid.SetCols(1);
    EXPECT_EQ(grid.Current().Col, 0);
    EXPECT_EQ(grid.cell(1, 0), "n0");
}

TEST(GridModel, SizesAlignmentAndColoursStayWithTheirCells) {
    GridModel grid = HeadedGrid(2);
    grid.SetColWidth(1, 2400);
    grid.SetRowLines(1, 2);
    // A line count above the limit is clamped rather than refused: 99 becomes 4.
    grid.SetRowLines(2, 99);
    grid.SetColAlign(2, CellAlign::Right);
    grid.SetCellColour(2, 1, 0x000000FF);
    EXPECT_EQ(grid.ColWidth(1), 2400);
    EXPECT_EQ(grid.RowLines(1), 2);
    EXPECT_EQ(grid.RowLines(2), 4);
    EXPECT_EQ(grid.ColAlign(2), CellAlign::Right);
    EXPECT_EQ(grid.CellColour(2, 1), 0x000000FFu);
    EXPECT_EQ(grid.CellColour(1, 1), GridModel::kNoColour);
    // Row 2 moves up to row 1 and must take its colour with it.
    grid.RemoveRow(1);
    EXPECT_EQ(grid.CellColour(1, 1), 0x000000FFu);
}

TEST(GridModel, ChangingTheColumnsKeepsEachCellInItsRowAndColumn) {
    GridModel grid(3, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) grid.setCell(r, c, std::to_string(r) + std::to_string(c));
    grid.SetCellColour(2, 1, 0x00FF0000);
    grid.SetCols(4);
    EXPECT_EQ(grid.cell(2, 1), "21");
    EXPECT_EQ(grid.cell(1, 0), "10");
    EXPECT_EQ(grid.cell(1, 3), "");
    EXPECT_EQ(grid.CellColour(2, 1), 0x00FF0000u);
    EXPECT_EQ(grid.CellColour(2, 3), GridModel::kNoColour);
    grid.setCell(2, 3, "23");
    // Narrowing discards the cut cells, so widening again gives blank ones and "23" does not come
    // back.
    grid.SetCols(2);
    grid.SetCols(4);
    EXPECT_EQ(grid.cell(2, 3), "");
    EXPECT_EQ(grid.cell(2, 1), "21");
    EXPECT_EQ(grid.AddRow({"30", "31", "32", "33", "dropped"}), 3);
    EXPECT_EQ(grid.cell(3, 3), "33");
    EXPECT_EQ(grid.cell(2, 0), "20");
}

}  // namespace
}  // namespace controls
