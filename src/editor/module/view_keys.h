// The keys of the edit view as the input controller knows them.
#pragma once

#include "editor/engine/input_controller.h"

class QKeyEvent;

namespace editor::module {

/// The controller's code of a key: Esc, Enter, cursor and function keys, capitals and digits;
/// 0 for every other key, which the view lets through.
[[nodiscard]] int EngineKeyCode(const QKeyEvent& event);

/// Shift, Ctrl and Alt; the keypad flag does not count.
[[nodiscard]] engine::Modifiers EngineModifiers(const QKeyEvent& event);

/// True for the F-keys and Esc, which the view takes before any menu shortcut.
[[nodiscard]] bool ViewTakesFirst(const QKeyEvent& event);

}  // namespace editor::module
