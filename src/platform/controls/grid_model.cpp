/*
 * Stores a grid's texts, colours, sizes and alignments, and a selection made of an anchor and a
 * current cell. Texts and colours are flat vectors laid out row by row, so they must keep step
 * with lines_, which has one entry per row, and with cols_. Changes of size therefore end in a
 * clamp that brings the selection and top row back inside. Reading a cell outside the grid gives a
 * neutral value, and writing one does nothing.
 */
#include "platform/controls/grid_model.h"

#include <algorithm>

namespace controls {
namespace {

constexpr int kDefaultWidthTwips = 1200;
constexpr int kMaxRowLines = 4;
// cell returns a reference, so the empty text must outlive the call.
const std::string kEmpty;

}  // namespace

GridModel::GridModel(int rows, int cols) {
    // Columns come first, since SetRows multiplies by cols_ to size the cells.
    SetCols(cols);
    SetRows(rows);
}

void GridModel::SetRows(int rows) {
    rows = std::max(rows, MinimumRows());
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_);
    // The place of a cell does not depend on the number of rows, so a plain resize keeps the
    // remaining texts where they are.
    texts_.resize(cells);
    colours_.resize(cells, kNoColour);
    lines_.resize(static_cast<std::size_t>(rows), 1);
    ClampState();
}

void GridModel::SetCols(int cols) {
    cols = std::max(cols, 1);
    const auto n = static_cast<std::size_t>(cols);
    widths_.resize(n, kDefaultWidthTwips);
    aligns_.resize(n, CellAlign::Left);
    // Another column count moves the start of each row: going from 3 to 2 columns, the first cell
    // of row 1 moves from index 3 to 2. The cells are therefore carried over into new vectors, and
    // columns beyond the new count are lost.
    if (cols != cols_) {
        const auto old = static_cast<std::size_t>(cols_);
        const std::size_t keep = std::min(old, n);
        std::vector<std::string> texts(lines_.size() * n);
        std::vector<std::uint32_t> colours(lines_.size() * n, kNoColour);
        for (std::size_t r = 0; r < lines_.size(); ++r) {
            for (std::size_t c = 0; c < keep; ++c) {
                texts[r * n + c] = std::move(texts_[r * old + c]);
                colours[r * n + c] = colours_[r * old + c];
            }
        }
        texts_ = std::move(texts);
        colours_ = std::move(colours);
        cols_ = cols;
    }
    ClampState();
}

void GridModel::Clear() {
    // Only the rows before the first data row survive; SetRows then adds fresh ones up to the
    // minimum, one line high and without colour.
    const auto keep = static_cast<std::size_t>(FirstDataRow());
    texts_.resize(keep * static_cast<std::size_t>(cols_));
    colours_.resize(keep * static_cast<std::size_t>(cols_));
    lines_.resize(keep);
    SetRows(MinimumRows());
    for (int c = 0; c < cols_; ++c) setCell(FirstDataRow(), c, {});
    anchor_ = current_ = Clamp({FirstDataRow(), 0});
    topRow_ = 0;
}

int GridModel::AddRow(std::vector<std::string> texts) {
    // The blank row of an empty grid is taken by the first row added.
    const auto last = texts_.end() - cols_;
    const bool onlyBlank = Rows() == MinimumRows() &&
                           std::all_of(last, texts_.end(), [](const std::string& t) { return t.empty(); });
    if (!onlyBlank) SetRows(Rows() + 1);
    const int row = Rows() - 1;
    // Too few texts are filled up with blanks, and surplus ones are dropped.
    texts.resize(static_cast<std::size_t>(cols_));
    std::move(texts.begin(), texts.end(), texts_.begin() + static_cast<std::ptrdiff_t>(At(row, 0)));
    return row;
}

bool GridModel::RemoveRow(int row) {
    if (row < FirstDataRow() || row >= Rows()) return false;
    const auto first = static_cast<std::ptrdiff_t>(At(row, 0));
    texts_.erase(texts_.begin() + first, texts_.begin() + first + cols_);
    colours_.erase(colours_.begin() + first, colours_.begin() + first + cols_);
    lines_.erase(lines_.begin() + row);
    // The count is already right; this call restores the minimum with a blank row if needed and
    // clamps the selection.
    SetRows(Rows());
    return true;
}

// No row is inserted: with the heading on, the present row 0 serves as the heading.
void GridModel::SetHeading(bool on) {
    heading_ = on;
    SetRows(Rows());
}

const std::string& GridModel::cell(int row, int col) const {
    if (!Valid(row, col)) return kEmpty;
    return texts_[At(row, col)];
}

bool GridModel::setCell(int row, int col, std::string text) {
    if (!Valid(row, col)) return false;
    texts_[At(row, col)] = std::move(text);
    return true;
}

// Leaves the anchor where it is, which is what lets Extend stretch a selection while Press starts
// a new one.
bool GridModel::SetCurrent(int row, int col) {
    if (!Valid(row, col)) return false;
    current_ = {row, col};
    return true;
}

bool GridModel::Press(int row, int col) {
    if (!SetCurrent(row, col)) return false;
    anchor_ = current_;
    return true;
}

bool GridModel::Extend(int row, int col) {
    return SetCurrent(row, col);
}

// Both corners must be valid or nothing changes. The bottom right one becomes the current cell.
bool GridModel::SetSelection(GridRange range) {
    if (!Valid(range.Top, range.Left) || !Valid(range.Bottom, range.Right)) return false;
    anchor_ = {range.Top, range.Left};
    current_ = {range.Bottom, range.Right};
    return true;
}

// The anchor may lie on any side of the current cell: anchor (5, 2) and current (3, 4) give rows 3
// to 5 and columns 2 to 4.
GridRange GridModel::Selection() const {
    return {std::min(anchor_.Row, current_.Row), std::min(anchor_.Col, current_.Col),
            std::max(anchor_.Row, current_.Row), std::max(anchor_.Col, current_.Col)};
}

void GridModel::SetTopRow(int row) {
    topRow_ = std::clamp(row, 0, Rows() - 1);
}

int GridModel::ColWidth(int col) const {
    return col >= 0 && col < cols_ ? widths_[static_cast<std::size_t>(col)] : 0;
}

void GridModel::SetColWidth(int col, int twips) {
    if (col >= 0 && col < cols_) widths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
}

int GridModel::RowLines(int row) const {
    return row >= 0 && row < Rows() ? lines_[static_cast<std::size_t>(row)] : 1;
}

void GridModel::SetRowLines(int row, int lines) {
    // Unlike a bad row, a bad line count is not ignored but limited: 0 becomes 1 and 9 becomes 4.
    if (row >= 0 && row < Rows()) lines_[static_cast<std::size_t>(row)] = std::clamp(lines, 1, kMaxRowLines);
}

CellAlign GridModel::ColAlign(int col) const {
    return col >= 0 && col < cols_ ? aligns_[static_cast<std::size_t>(col)] : CellAlign::Left;
}

void GridModel::SetColAlign(int col, CellAlign align) {
    if (col >= 0 && col < cols_) aligns_[static_cast<std::size_t>(col)] = align;
}

std::uint32_t GridModel::CellColour(int row, int col) const {
    if (!Valid(row, col)) return kNoColour;
    return colours_[At(row, col)];
}

void GridModel::SetCellColour(int row, int col, std::uint32_t colour) {
    if (Valid(row, col)) colours_[At(row, col)] = colour;
}

GridCell GridModel::Clamp(GridCell cell) const {
    return {std::clamp(cell.Row, 0, Rows() - 1), std::clamp(cell.Col, 0, cols_ - 1)};
}

void GridModel::ClampState() {
    // While the constructor sets the columns there are no rows yet, and std::clamp must not get an
    // upper bound below its lower one.
    if (lines_.empty()) return;
    current_ = Clamp(current_);
    anchor_ = Clamp(anchor_);
    topRow_ = std::clamp(topRow_, 0, Rows() - 1);
}

}  // namespace controls
