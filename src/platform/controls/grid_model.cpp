#include "platform/controls/grid_model.h"

#include <algorithm>

namespace controls {
namespace {

constexpr int kDefaultWidthTwips = 1200;
constexpr int kMaxRowLines = 4;
const std::string kEmpty;

}  // namespace

GridModel::GridModel(int rows, int cols) {
    SetCols(cols);
    SetRows(rows);
}

void GridModel::SetRows(int rows) {
    rows = std::max(rows, MinimumRows());
    Row blank;
    blank.Texts.resize(static_cast<std::size_t>(cols_));
    blank.Colours.assign(static_cast<std::size_t>(cols_), kNoColour);
    cells_.resize(static_cast<std::size_t>(rows), blank);
    ClampState();
}

void GridModel::SetCols(int cols) {
    cols_ = std::max(cols, 1);
    const auto n = static_cast<std::size_t>(cols_);
    widths_.resize(n, kDefaultWidthTwips);
    aligns_.resize(n, CellAlign::Left);
    for (Row& row : cells_) {
        row.Texts.resize(n);
        row.Colours.resize(n, kNoColour);
    }
    ClampState();
}

void GridModel::Clear() {
    cells_.resize(static_cast<std::size_t>(FirstDataRow()));
    SetRows(MinimumRows());
    for (int c = 0; c < cols_; ++c) setCell(FirstDataRow(), c, {});
    anchor_ = current_ = Clamp({FirstDataRow(), 0});
    topRow_ = 0;
}

int GridModel::AddRow(std::vector<std::string> texts) {
    // The blank row of an empty grid is taken by the first row added.
    const bool onlyBlank =
        Rows() == MinimumRows() && std::all_of(cells_.back().Texts.begin(), cells_.back().Texts.end(),
                                               [](const std::string& t) { return t.empty(); });
    if (!onlyBlank) SetRows(Rows() + 1);
    const int row = Rows() - 1;
    texts.resize(static_cast<std::size_t>(cols_));
    cells_.back().Texts = std::move(texts);
    return row;
}

bool GridModel::RemoveRow(int row) {
    if (row < FirstDataRow() || row >= Rows()) return false;
    cells_.erase(cells_.begin() + row);
    SetRows(Rows());
    return true;
}

void GridModel::SetHeading(bool on) {
    heading_ = on;
    SetRows(Rows());
}

const std::string& GridModel::cell(int row, int col) const {
    if (!Valid(row, col)) return kEmpty;
    return cells_[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(col)];
}

bool GridModel::setCell(int row, int col, std::string text) {
    if (!Valid(row, col)) return false;
    cells_[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(col)] = std::move(text);
    return true;
}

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

bool GridModel::SetSelection(GridRange range) {
    if (!Valid(range.Top, range.Left) || !Valid(range.Bottom, range.Right)) return false;
    anchor_ = {range.Top, range.Left};
    current_ = {range.Bottom, range.Right};
    return true;
}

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
    return row >= 0 && row < Rows() ? cells_[static_cast<std::size_t>(row)].Lines : 1;
}

void GridModel::SetRowLines(int row, int lines) {
    if (row >= 0 && row < Rows())
        cells_[static_cast<std::size_t>(row)].Lines = std::clamp(lines, 1, kMaxRowLines);
}

CellAlign GridModel::ColAlign(int col) const {
    return col >= 0 && col < cols_ ? aligns_[static_cast<std::size_t>(col)] : CellAlign::Left;
}

void GridModel::SetColAlign(int col, CellAlign align) {
    if (col >= 0 && col < cols_) aligns_[static_cast<std::size_t>(col)] = align;
}

std::uint32_t GridModel::CellColour(int row, int col) const {
    if (!Valid(row, col)) return kNoColour;
    return cells_[static_cast<std::size_t>(row)].Colours[static_cast<std::size_t>(col)];
}

void GridModel::SetCellColour(int row, int col, std::uint32_t colour) {
    if (Valid(row, col))
        cells_[static_cast<std::size_t>(row)].Colours[static_cast<std::size_t>(col)] = colour;
}

GridCell GridModel::Clamp(GridCell cell) const {
    return {std::clamp(cell.Row, 0, Rows() - 1), std::clamp(cell.Col, 0, cols_ - 1)};
}

void GridModel::ClampState() {
    if (cells_.empty()) return;
    current_ = Clamp(current_);
    anchor_ = Clamp(anchor_);
    topRow_ = std::clamp(topRow_, 0, Rows() - 1);
}

}  // namespace controls
