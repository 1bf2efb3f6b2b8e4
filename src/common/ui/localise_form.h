// Localising a window by the message ids of its controls, and the interface font.
#pragma once

#include <QString>
#include <QWidget>

#include "common/ui_font.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {

/// Gives a window or control the message id of its caption (its "Tag").
using controls::SetTag;
using controls::TagOf;

/// Chooses the interface font from the system locale and the installed faces.
[[nodiscard]] UiFont SelectUIFont();

/// Sets every caption that has a message id to its translation, and gives every control the
/// interface font. The built-in texts are kept, so the window can be localised again when the
/// message file changes; it then is on every language change event.
void LocaliseForm(QWidget* form, const UiFont& font);

}  // namespace common::ui
