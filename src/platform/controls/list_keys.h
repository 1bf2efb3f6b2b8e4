// Lists whose rows are chosen by the keyboard as by the mouse.
#pragma once

#include <functional>

class QListWidget;

namespace controls {

/// Runs `choose` when the arrow keys or typing move a list's current row, as a click on the row
/// does; clicks and rows set by the program are left to their own handlers.
void ChooseOnKeys(QListWidget* list, std::function<void(int)> choose);

}  // namespace controls
