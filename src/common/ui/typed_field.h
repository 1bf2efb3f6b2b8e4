// A typed field is checked when the user is done with it: on Enter, or when the focus leaves it
// after a key was typed. Leaving for a popup or another window is not leaving: the user comes back.
#pragma once

class QEvent;

namespace common::ui {

enum class FieldAction { None, Enter, Leave };

/// What a key or focus event on a typed field asks for. A key other than Enter marks `typed`;
/// leaving asks for the check only when `typed` is set. Enter's key event is for the caller to take.
[[nodiscard]] FieldAction ReadFieldEvent(const QEvent& event, bool& typed);

}  // namespace common::ui
