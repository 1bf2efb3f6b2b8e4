// The buttons and frames the load and save dialogs of library entries are built of.
#pragma once

#include <functional>
#include <string>

#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/workspace/editor_prompts.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace editor::dialogs::ui {

/// A button that is no default button, captioned in the user's language.
QPushButton* EntryButton(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts);
/// A frame with a vertical box layout, captioned in the user's language.
QGroupBox* EntryFrame(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts);
/// Runs `choose` when the arrow keys move a list's current row, as a click on the row does; clicks
/// and rows set by the program are left to their own handlers.
void ChooseOnKeys(QListWidget* list, std::function<void(int)> choose);
/// Wide enough for the longest entry names beside the scroll bar.
[[nodiscard]] int EntryListWidth(const QListWidget& list);
[[nodiscard]] std::string Localised(Caption caption, EditorPrompts& prompts);

}  // namespace editor::dialogs::ui
