/*
 * Sorts the events of an input field into Enter, Leave or nothing, keeping its only state in the
 * caller's flag.
 */
#include "common/ui/typed_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace common::ui {

FieldAction ReadFieldEvent(const QEvent& event, bool& typed) {
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return FieldAction::Enter;
        // Tab and the arrows count as well, and the flag stays set until the caller clears it.
        typed = true;
    } else if (event.type() == QEvent::FocusOut && typed) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            return FieldAction::Leave;
    }
    return FieldAction::None;
}

}  // namespace common::ui
