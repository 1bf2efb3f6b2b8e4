/*
 * Opens a yes-or-no popup at a view position by rounding it to whole pixels, so 10.6 becomes 11,
 * and mapping that to screen coordinates.
 */
#include "editor/module/cursor_prompts.h"

#include <cmath>

#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/lib_main.h"
#include "platform/controls/drawing_surface.h"

namespace editor::module {

bool CursorPrompts::AskPopupYesNo(std::string_view question, double px, double py) {
    const QPoint pixel(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    return window_.PopupQuery(std::string(question), window_.View().Surface().mapToGlobal(pixel));
}

}  // namespace editor::module
