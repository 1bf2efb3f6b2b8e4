// The contents and state of a grid, apart from its widget: cells, heading, selection, sizes, colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace controls {

enum class CellAlign : std::uint8_t { Left, Centre, Right };

struct GridCell {
    int Row = 0;
    int Col = 0;
    auto operator<=>(const GridCell&) const = default;
};

/// An inclusive rectangle of cells.
struct GridRange {
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    bool Contains(int row, int col) const {
        return row >= Top && row <= Bottom && col >= Left && col <= Right;
    }
    bool operator==(const GridRange&) const = default;
};

/// Row 0 is the heading when there is one, and it counts like any row. An empty grid keeps one blank
/// row below its heading. The selection is one rectangle between its anchor and the current cell; it
/// stays where it is when code moves the current cell or turns the highlight off.
class GridModel {
  public:
    GridModel(int rows = 1, int cols = 1);

    int Rows() const { return static_cast<int>(lines_.size()); }
    int Cols() const { return cols_; }
    /// Sets the number of rows, heading included; below the minimum the grid has one blank data row.
    void SetRows(int rows);
    void SetCols(int cols);
    /// Drops every data row, leaving the heading and one blank row.
    void Clear();
    int AddRow(std::vector<std::string> texts);
    bool RemoveRow(int row);

    bool HasHeading() const { return heading_; }
    void SetHeading(bool on);
    int FirstDataRow() const { return heading_ ? 1 : 0; }
    /// The name column: column 0 stays in view and is drawn like the heading.
    bool HasNameColumn() const { return nameColumn_; }
    void SetNameColumn(bool on) { nameColumn_ = on; }

    const std::string& cell(int row, int col) const;
    bool setCell(int row, int col, std::string text);
    bool Valid(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < cols_; }

    GridCell Current() const { return current_; }
    /// Moves the current cell in code: the selection and its anchor are left alone.
    bool SetCurrent(int row, int col);
    /// The user's press: current cell and anchor both go there.
    bool Press(int row, int col);
    /// The user's drag or Shift+arrow: the current cell moves, the anchor stays.
    bool Extend(int row, int col);
    bool SetSelection(GridRange range);
    GridRange Selection() const;
    GridCell Anchor() const { return anchor_; }
    bool Highlight() const { return highlight_; }
    void SetHighlight(bool on) { highlight_ = on; }

    int TopRow() const { return topRow_; }
    void SetTopRow(int row);

    /// Widths in twips, heights in lines of text, so that both follow the font.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowLines(int row) const;
    void SetRowLines(int row, int lines);
    CellAlign ColAlign(int col) const;
    void SetColAlign(int col, CellAlign align);
    /// 0x00BBGGRR, or kNoColour for the palette's text colour.
    static constexpr std::uint32_t kNoColour = 0xFFFFFFFF;
    std::uint32_t CellColour(int row, int col) const;
    void SetCellColour(int row, int col, std::uint32_t colour);

  private:
    int MinimumRows() const { return heading_ ? 2 : 1; }
    std::size_t At(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }
    GridCell Clamp(GridCell cell) const;
    void ClampState();

    // The cells row by row in one block each, so that a grid of many rows costs a few allocations,
    // not several a row.
    std::vector<std::string> texts_;
    std::vector<std::uint32_t> colours_;
    std::vector<int> lines_;
    int cols_ = 1;
    std::vector<int> widths_;
    std::vector<CellAlign> aligns_;
    bool heading_ = false;
    bool nameColumn_ = false;
    bool highlight_ = true;
    GridCell current_;
    GridCell anchor_;
    int topRow_ = 0;
};

}  // namespace controls
