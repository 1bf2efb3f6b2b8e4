// A list of names kept in order by its model. The current row is apart from the marked rows.
#pragma once

#include <QListWidget>

#include "platform/controls/name_order.h"

namespace controls {

class SortedList : public QListWidget {
    Q_OBJECT
  public:
    /// With multiple on, a click marks its row alone, Ctrl+click adds or removes a row and Shift+click
    /// marks the rows up to it; the current row only follows the pointer.
    explicit SortedList(bool multiple = false, QWidget* parent = nullptr);

    void Assign(std::vector<std::string> names);
    /// Assigns the names with `pinned` at row 0, filling the list once.
    void Assign(std::vector<std::string> names, std::string pinned);
    int Insert(std::string name);
    bool RemoveAt(int row);
    void ClearNames();
    void Pin(std::string name);
    const NameOrder& Names() const { return order_; }

    int CurrentRow() const { return currentRow(); }
    /// Moves the current row without marking it.
    void SetCurrentRow(int row);
    bool Marked(int row) const;
    void SetMarked(int row, bool marked);
    std::vector<int> MarkedRows() const;

  signals:
    /// The user chose a row; also when it is the current row already.
    void Chosen(int row);
    void DoubleChosen(int row);

  private:
    void Rebuild();
    NameOrder order_;
};

}  // namespace controls
