// Lists of one-line names that may run to hundreds of thousands of rows.
#pragma once

#include <QListWidget>
#include <QStringList>

namespace controls {

/// Gives the list rows of one height, so that it lays out any number of names at once, where
/// measuring each row would take seconds. Such a view takes every row for as wide as its last; a
/// list set up so learns the widest of its names as they come in through AddUniformRows and
/// NoteUniformRow, so that a long name anywhere in it still scrolls into view.
void UseUniformRows(QListWidget& list);

/// Adds the rows at the end of a list set up by UseUniformRows, in one insertion.
void AddUniformRows(QListWidget& list, const QStringList& labels);

/// Tells a list set up by UseUniformRows of a row about to be put in it by other means.
void NoteUniformRow(QListWidget& list, const QString& label);

}  // namespace controls
