/*
 * Keeps a list widget's rows in step with the names held in order_, so that a row number means the
 * same in both. Replacing the names or the pin refills the widget through Rebuild, while inserting
 * or removing one name touches a single row. Changes made by code run with the list's own signals
 * blocked; Chosen and DoubleChosen are raised from the view's click signals alone.
 */
#include "platform/controls/sorted_list.h"

#include "platform/controls/text_bridge.h"
#include "platform/controls/uniform_rows.h"

namespace controls {

SortedList::SortedList(bool multiple, QWidget* parent) : QListWidget(parent) {
    // The widget's own sorting would move rows away from their places in order_, and RemoveAt
    // would then delete a different name from each.
    setSortingEnabled(false);
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit Chosen(row(item)); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit DoubleChosen(row(item)); });
    UseUniformRows(*this);  // rows of one height that still scroll a long name into view
}

void SortedList::Rebuild() {
    const QSignalBlocker block(this);
    clear();
    QStringList labels;
    labels.reserve(order_.Count());
    for (const std::string& name : order_.Names()) labels.push_back(ToQt(name));
    // All rows in one insertion: row by row, the view takes each as a change of its own.
    AddUniformRows(*this, labels);
    // The view lays the new rows out after this anyway: a change of each row's flags needs no news.
    const QSignalBlocker quiet(model());
    for (int row = 0; row < count(); ++row) item(row)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void SortedList::Assign(std::vector<std::string> names) {
    order_.Assign(std::move(names));
    Rebuild();
}

void SortedList::Assign(std::vector<std::string> names, std::string pinned) {
    order_.Clear();
    order_.Pin(std::move(pinned));
    order_.Assign(std::move(names));
    Rebuild();
}

int SortedList::Insert(std::string name) {
    // Converted first, since the move into the model leaves the name unspecified.
    const QString shown = ToQt(name);
    const int row = order_.Insert(std::move(name));
    const QSignalBlocker block(this);
    // Noted before the row goes in: the delegate forgets its widest label only when it finds the
    // list empty, so the other way round a width from names long gone would linger.
    NoteUniformRow(*this, shown);
    insertItem(row, shown);
    return row;
}

bool SortedList::RemoveAt(int row) {
    if (!order_.RemoveAt(row)) return false;
    const QSignalBlocker block(this);
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete takeItem(row);
    return true;
}

void SortedList::ClearNames() {
    order_.Clear();
    const QSignalBlocker block(this);
    clear();
}

void SortedList::Pin(std::string name) {
    order_.Pin(std::move(name));
    Rebuild();
}

void SortedList::SetCurrentRow(int row) {
    const QSignalBlocker block(this);
    // In a multiple list a plain setCurrentRow would also mark the row and drop the other marks;
    // NoUpdate leaves the selection alone. In a single list the current row becomes the selected
    // one.
    if (selectionMode() == QAbstractItemView::ExtendedSelection)
        setCurrentRow(row, QItemSelectionModel::NoUpdate);
    else
        setCurrentRow(row);
}

bool SortedList::Marked(int row) const {
    // A row out of range has no item and counts as unmarked.
    const QListWidgetItem* it = item(row);
    return it != nullptr && it->isSelected();
}

void SortedList::SetMarked(int row, bool marked) {
    if (QListWidgetItem* it = item(row)) {
        const QSignalBlocker block(this);
        it->setSelected(marked);
    }
}

std::vector<int> SortedList::MarkedRows() const {
    std::vector<int> rows;
    for (int r = 0; r < count(); ++r) {
        if (item(r)->isSelected()) rows.push_back(r);
    }
    return rows;
}

}  // namespace controls
