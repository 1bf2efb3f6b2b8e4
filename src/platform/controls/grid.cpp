/*
 * Paints a GridModel in a scroll area and turns mouse and keys into moves of the model's current
 * cell and into signals. The vertical bar counts rows and its value is the model's top row; the
 * horizontal bar counts pixels. RowTop and ColLeft place the cells for both painting and hit
 * testing, so the two agree. Moves by the user go through MoveCurrent, which changes the model,
 * scrolls the row into view and reports a new row.
 */
#include "platform/controls/grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/controls/text_bridge.h"

namespace controls {
namespace {

constexpr int kTwipsPerPixel = 15;
// Twips were laid out for a font whose average character was 7 pixels wide.
constexpr double kTwipsFontBase = 7.0;
constexpr int kCellPadding = 3;

// The lowest byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, the rows move when the handle is released, not during the drag.
    verticalScrollBar()->setTracking(false);
    horizontalScrollBar()->setTracking(false);
    verticalScrollBar()->setSingleStep(1);
    viewport()->setBackgroundRole(QPalette::Base);
    Refresh();
}

void Grid::Refresh() {
    // The order matters: FitVisibleRows asks whether the horizontal bar has a range, which is set
    // here.
    UpdateScrollBars();
    FitVisibleRows();
    updateGeometry();
    viewport()->update();
}

void Grid::setCell(int row, int col, std::string text) {
    // Only this cell is repainted; when it is scrolled off the top its rectangle is empty and
    // nothing is.
    if (model_.setCell(row, col, std::move(text))) viewport()->update(CellRect(row, col));
}

void Grid::SetVisibleRows(int rows) {
    visibleRows_ = std::max(rows, 0);
    // An earlier fixed height set both limits, so both must be released before a layout can size
    // the grid again.
    if (visibleRows_ == 0) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    Refresh();
}

void Grid::FitVisibleRows() {
    if (visibleRows_ == 0) return;
    // The horizontal bar takes its height from the rows, so it is counted when it shows.
    const bool hbar = horizontalScrollBar()->maximum() > 0;
    const int height = 2 * frameWidth() + (hbar ? horizontalScrollBar()->sizeHint().height() : 0) +
                       visibleRows_ * LinePixels();
    // A new height comes back here through resizeEvent; the comparison ends that round.
    if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

int Grid::LinePixels() const {
    return fontMetrics().height() + 2 * kCellPadding;
}

// A width of 1200 twips is 80 pixels when the average character is 7 wide, and 160 when it is 14.
// The division by 15 is in whole numbers, so 1210 twips also count as 80 before scaling.
int Grid::ModelColPixels(int col) const {
    const double scale = fontMetrics().averageCharWidth() / kTwipsFontBase;
    return static_cast<int>(model_.ColWidth(col) / kTwipsPerPixel * scale + 0.5);
}

// With a viewport of 300 pixels and other columns of 80 and 100, the fill column gets 120. It
// never falls below its own width; when the room is too small, the grid scrolls sideways instead.
int Grid::ColPixels(int col) const {
    const int own = ModelColPixels(col);
    if (col != fillColumn_) return own;
    int others = 0;
    for (int c = 0; c < model_.Cols(); ++c)
        if (c != col) others += ModelColPixels(c);
    return std::max(own, viewport()->width() - others);
}

void Grid::SetFillColumn(int col) {
    fillColumn_ = col;
    Refresh();
}

// Reverses the scaling of ModelColPixels: a text 50 pixels wide gives 750 twips at an average
// character of 7 pixels. The cell padding is not included.
int Grid::TwipsOf(const std::string& text, int col) const {
    const double scale = fontMetrics().averageCharWidth() / kTwipsFontBase;
    const QString shown = ToShown(text, IsPathColumn(col));
    return static_cast<int>(fontMetrics().horizontalAdvance(shown) * kTwipsPerPixel / scale + 0.5);
}

void Grid::SetPathColumn(int col, bool paths) {
    // Removing the column first keeps it from being listed twice when it is set again.
    std::erase(pathColumns_, col);
    if (paths) pathColumns_.push_back(col);
    viewport()->update();
}

bool Grid::IsPathColumn(int col) const {
    return std::find(pathColumns_.begin(), pathColumns_.end(), col) != pathColumns_.end();
}

QString Grid::ToShown(const std::string& text, bool path) const {
    return path ? PathToQt(std::filesystem::path(text)) : ToQt(text);
}

QString Grid::ShownText(int row, int col) const {
    // Headings are the program's own texts, in the code page like every message.
    return ToShown(model_.cell(row, col), row >= FixedRows() && IsPathColumn(col));
}

int Grid::RowPixels(int row) const {
    return model_.RowLines(row) * fontMetrics().height() + 2 * kCellPadding;
}

// The heading stays at the top and the data rows stack below it from the top row on. With a
// heading and rows of 22 pixels each and top row 5, row 7 starts at 22 + 2 * 22 = 66. A data row
// above the top row gives -1, which callers must test; a row below the viewport still gets its
// position.
int Grid::RowTop(int row) const {
    int y = 0;
    for (int r = 0; r < FixedRows() && r < row; ++r) y += RowPixels(r);
    if (row < FixedRows()) return y;
    for (int r = std::max(model_.TopRow(), FixedRows()); r < row; ++r) y += RowPixels(r);
    if (row < model_.TopRow()) return -1;
    return y;
}

int Grid::ColLeft(int col) const {
    int x = -horizontalScrollBar()->value();
    for (int c = 0; c < col; ++c) x += ColPixels(c);
    // The name column stays at the left edge while the others scroll beneath it.
    if (col == 0 && model_.HasNameColumn()) return 0;
    return x;
}

// Empty for a cell outside the model or scrolled off the top.
QRect Grid::CellRect(int row, int col) const {
    const int top = RowTop(row);
    if (top < 0 || !model_.Valid(row, col)) return {};
    return {ColLeft(col), top, ColPixels(col), RowPixels(row)};
}

bool Grid::CellAt(QPoint point, GridCell& cell) const {
    for (int r = 0; r < model_.Rows(); ++r) {
        const int top = RowTop(r);
        if (top < 0) continue;
        // Tops only grow from here, so no later row can hold the point.
        if (top > viewport()->height()) break;
        if (point.y() < top || point.y() >= top + RowPixels(r)) continue;
        // Tested before the other columns, since a scrolled column may lie under the name column
        // at the same point.
        if (model_.HasNameColumn() && point.x() < ColPixels(0)) {
            cell = {r, 0};
            return true;
        }
        for (int c = 0; c < model_.Cols(); ++c) {
            const int left = ColLeft(c);
            if (point.x() >= left && point.x() < left + ColPixels(c)) {
                cell = {r, c};
                return true;
            }
        }
        // The point is in this row but beside its columns.
        return false;
    }
    return false;
}

void Grid::ShowRow(int row) {
    if (row < FixedRows() || row >= model_.Rows()) return;
    if (row < model_.TopRow()) {
        model_.SetTopRow(row);
    } else {
        // Rows differ in height, so the top row moves down one at a time until the whole row fits.
        // A row taller than the viewport ends the loop by becoming the top row itself.
        while (model_.TopRow() < row) {
            const int top = RowTop(row);
            if (top >= 0 && top + RowPixels(row) <= viewport()->height()) break;
            model_.SetTopRow(model_.TopRow() + 1);
        }
    }
    Refresh();
}

void Grid::UpdateScrollBars() {
    // The heading is drawn separately, so the top row must not be the heading row.
    model_.SetTopRow(std::max(model_.TopRow(), FixedRows()));
    QScrollBar* v = verticalScrollBar();
    // The range reaches the last row, so even that one can be scrolled up to the top: a heading
    // and 10 rows give 1 to 10.
    v->setRange(FixedRows(), std::max(FixedRows(), model_.Rows() - 1));
    v->setPageStep(std::max(1, viewport()->height() / std::max(1, LinePixels())));
    v->setValue(model_.TopRow());
    int total = 0;
    for (int c = 0; c < model_.Cols(); ++c) total += ColPixels(c);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, total - viewport()->width()));
    h->setPageStep(viewport()->width());
}

// Both bars end up here. The vertical delta is in rows, not pixels, so the new top row is read
// from the bar and the whole viewport is repainted rather than shifted.
void Grid::scrollContentsBy(int, int) {
    model_.SetTopRow(verticalScrollBar()->value());
    viewport()->update();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The page step, the horizontal range and the fill column all depend on the viewport's size.
    UpdateScrollBars();
    FitVisibleRows();
}

// The current cell's frame shows the focus.
void Grid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void Grid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Uses the model's widths, because ColPixels would stretch the fill column to the present viewport
// and make the hint depend on the current size.
QSize Grid::sizeHint() const {
    int width = 2 * frameWidth();
    for (int c = 0; c < model_.Cols(); ++c) width += ModelColPixels(c);
    const int rows = visibleRows_ > 0 ? visibleRows_ : std::min(model_.Rows(), 8);
    return {width + verticalScrollBar()->sizeHint().width(), 2 * frameWidth() + rows * LinePixels()};
}

QSize Grid::minimumSizeHint() const {
    return {4 * LinePixels(), 2 * frameWidth() + LinePixels()};
}

void Grid::PaintCell(QPainter& painter, int row, int col, const QRect& rect) const {
    const bool fixed = row < FixedRows() || (col == 0 && model_.HasNameColumn());
    const bool selected = !fixed && model_.Highlight() && model_.Selection().Contains(row, col);
    const QPalette& pal = palette();
    painter.fillRect(rect, fixed ? pal.button() : selected ? pal.highlight() : pal.base());
    painter.setPen(pal.color(QPalette::Mid));
    // Each cell draws only its right and bottom lines; its neighbours supply the other two, so
    // lines stay one pixel wide.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    const std::uint32_t colour = model_.CellColour(row, col);
    QColor text = fixed      ? pal.color(QPalette::ButtonText)
                  : selected ? pal.color(QPalette::HighlightedText)
                             : pal.color(QPalette::Text);
    // A cell's own colour also replaces the text colour of headings and names, but gives way to
    // the selection so that the text stays readable on the highlight.
    if (colour != GridModel::kNoColour && !selected) text = FromBgr(colour);
    painter.setPen(text);
    Qt::Alignment align = Qt::AlignVCenter;
    switch (model_.ColAlign(col)) {
        case CellAlign::Left:
            align |= Qt::AlignLeft;
            break;
        case CellAlign::Centre:
            align |= Qt::AlignHCenter;
            break;
        case CellAlign::Right:
            align |= Qt::AlignRight;
            break;
    }
    // Headings are centred whatever the column's alignment; cells of the name column keep theirs.
    if (fixed && row < FixedRows()) align = Qt::AlignCenter;
    const QRect inner = rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    QString shown = ShownText(row, col);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A closing line break ends the text; drawn as an empty line it would push the text out of the cell.
    while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    painter.drawText(inner, static_cast<int>(align) | Qt::TextWordWrap, shown);
}

void Grid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    const bool frozenName = model_.HasNameColumn();
    for (int r = 0; r < model_.Rows(); ++r) {
        const int top = RowTop(r);
        if (top < 0) continue;
        if (top > viewport()->height()) break;
        for (int c = frozenName ? 1 : 0; c < model_.Cols(); ++c) PaintCell(painter, r, c, CellRect(r, c));
        // Painted last, so that it covers the columns scrolled beneath it.
        if (frozenName) PaintCell(painter, r, 0, CellRect(r, 0));
    }
    if (hasFocus() && model_.Highlight()) {
        const GridCell cur = model_.Current();
        QRect rect = CellRect(cur.Row, cur.Col);
        if (!rect.isNull()) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            // drawRect reaches one pixel beyond its rectangle's width. In a cell 80 wide the frame
            // covers pixels 1 to 78 and leaves the grid line at 79 visible.
            painter.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    }
}

// Takes targets outside the grid and clamps them, so the key handler can add and subtract freely.
// RowChanged comes last, when model and picture already agree, and a move within the row does not
// send it.
void Grid::MoveCurrent(int row, int col, bool extend) {
    row = std::clamp(row, 0, model_.Rows() - 1);
    col = std::clamp(col, 0, model_.Cols() - 1);
    const int oldRow = model_.Current().Row;
    if (extend)
        model_.Extend(row, col);
    else
        model_.Press(row, col);
    ShowRow(row);
    viewport()->update();
    if (row != oldRow) emit RowChanged(row);
}

void Grid::mousePressEvent(QMouseEvent* event) {
    GridCell hit;
    const bool onCell = CellAt(event->position().toPoint(), hit);
    // Other buttons leave the selection alone and are only reported.
    if (onCell && event->button() == Qt::LeftButton) {
        MoveCurrent(hit.Row, hit.Col, (event->modifiers() & Qt::ShiftModifier) != 0);
        dragging_ = true;
    }
    // A press beside the cells is reported with the current cell.
    if (!onCell) hit = model_.Current();
    emit MouseDown(event->button(), event->modifiers(), hit.Row, hit.Col);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    GridCell hit;
    if (dragging_ && (event->buttons() & Qt::LeftButton) && CellAt(event->position().toPoint(), hit) &&
        hit != model_.Current())
        MoveCurrent(hit.Row, hit.Col, true);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    GridCell hit;
    const bool onCell = CellAt(event->position().toPoint(), hit);
    if (!onCell) hit = model_.Current();
    const bool wasDrag = dragging_;
    // Cleared before the signals, so that a slot which runs for long does not leave a drag open.
    dragging_ = false;
    emit MouseUp(event->button(), event->modifiers(), hit.Row, hit.Col);
    // A click needs a left press on a cell and a release on a cell, but not the same one; the cell
    // of the release is reported.
    if (wasDrag && event->button() == Qt::LeftButton && onCell) emit Clicked(hit.Row, hit.Col);
}

// A left double click on a cell does not start a drag, so its second release sends MouseUp but no
// further Clicked. Other double clicks count as a second press.
void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    GridCell hit;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), hit)) {
        emit DoubleClicked(hit.Row, hit.Col);
        return;
    }
    mousePressEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const GridCell cur = model_.Current();
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    // A page is the number of one-line rows that fit the viewport, as set in UpdateScrollBars.
    const int page = std::max(1, verticalScrollBar()->pageStep());
    switch (event->key()) {
        case Qt::Key_Up:
            MoveCurrent(cur.Row - 1, cur.Col, extend);
            break;
        case Qt::Key_Down:
            MoveCurrent(cur.Row + 1, cur.Col, extend);
            break;
        case Qt::Key_Left:
            MoveCurrent(cur.Row, cur.Col - 1, extend);
            break;
        case Qt::Key_Right:
            MoveCurrent(cur.Row, cur.Col + 1, extend);
            break;
        case Qt::Key_PageUp:
            // Limited here, since the clamp in MoveCurrent would let the move run on into the
            // heading.
            MoveCurrent(std::max(cur.Row - page, FixedRows()), cur.Col, extend);
            break;
        case Qt::Key_PageDown:
            MoveCurrent(cur.Row + page, cur.Col, extend);
            break;
        case Qt::Key_Home:
            MoveCurrent(FixedRows(), cur.Col, extend);
            break;
        case Qt::Key_End:
            MoveCurrent(model_.Rows() - 1, cur.Col, extend);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter acts on release, so a press that closed a dialog above never reaches the grid.
            if (!event->isAutoRepeat()) enterDown_ = true;
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key can send repeated releases; only the real one counts, and only when its press
    // arrived here.
    if (enter && !event->isAutoRepeat() && enterDown_) {
        enterDown_ = false;
        emit EnterPressed();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

}  // namespace controls
