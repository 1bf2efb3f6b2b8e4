// A read-only grid drawn from a GridModel. It reports what the user did and never edits a cell.
#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "platform/controls/grid_model.h"

namespace controls {

class Grid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit Grid(QWidget* parent = nullptr);

    GridModel& Model() { return model_; }
    const GridModel& Model() const { return model_; }
    /// Call after changing the model: sizes, scroll range and picture follow it.
    void Refresh();

    const std::string& cell(int row, int col) const { return model_.cell(row, col); }
    void setCell(int row, int col, std::string text);
    /// The height shows exactly this many rows of one line; 0 lets the layout decide.
    void SetVisibleRows(int rows);
    int VisibleRows() const { return visibleRows_; }
    /// This column takes the room the others leave, so that no empty band shows beside the last;
    /// -1: every column keeps the model's width.
    void SetFillColumn(int col);
    /// Brings the row into view, changing the top row only when it is outside.
    void ShowRow(int row);
    /// The cell at a point of the viewport, or false when the point is on no cell.
    bool CellAt(QPoint point, GridCell& cell) const;
    QRect CellRect(int row, int col) const;
    /// The width of a text in the grid's font, in twips, for widths given as "the width of" a text;
    /// with a column, the text is read as that column's cells are.
    int TwipsOf(const std::string& text, int col = -1) const;
    /// The cells of this column below the heading are file system names (UTF-8), shown as such
    /// rather than through the code page; their text stays as it was set.
    void SetPathColumn(int col, bool paths = true);
    bool IsPathColumn(int col) const;
    /// A cell's text as the grid shows it.
    QString ShownText(int row, int col) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void Clicked(int row, int col);
    void DoubleClicked(int row, int col);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int row, int col);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int row, int col);
    /// The user moved the current cell to another row.
    void RowChanged(int row);
    void EnterPressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    /// A column's width as the model gives it; ColPixels adds the room the fill column takes.
    int ModelColPixels(int col) const;
    int ColPixels(int col) const;
    int RowPixels(int row) const;
    int LinePixels() const;
    int FixedRows() const { return model_.HasHeading() ? 1 : 0; }
    int RowTop(int row) const;
    int ColLeft(int col) const;
    void UpdateScrollBars();
    void FitVisibleRows();
    void MoveCurrent(int row, int col, bool extend);
    void PaintCell(QPainter& painter, int row, int col, const QRect& rect) const;
    QString ToShown(const std::string& text, bool path) const;

    GridModel model_;
    int visibleRows_ = 0;
    int fillColumn_ = -1;
    std::vector<int> pathColumns_;
    bool dragging_ = false;
    bool enterDown_ = false;
};

}  // namespace controls
