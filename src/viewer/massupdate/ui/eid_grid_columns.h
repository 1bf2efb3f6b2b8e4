// The columns of a grid that shows records of the external information database: one per field,
// headed by its name, as wide as its declared size.
#pragma once

#include <string>
#include <vector>

class QWidget;

#include "viewer/massupdate/eid_database.h"

namespace controls {
class Grid;
}

namespace massupdate::ui {

/// Gives the grid a heading row and one column per field; `letterTwips` is the width of "A" in
/// the viewer's main window font.
void BuildEidColumns(controls::Grid& grid, const std::vector<EidField>& fields, int letterTwips);
/// Adds a row of values, one to a cell.
void AddEidRow(controls::Grid& grid, const std::vector<std::string>& values);
/// The width of "A" in a window's font, in twips.
[[nodiscard]] int LetterTwips(const QWidget* window);

}  // namespace massupdate::ui
