// The controls the wizard's pages are made of: each named, its text tagged with its message id so
// that the form can be localised, and no button taking Enter for the page.
#pragma once

#include <QString>

#include "platform/controls/widget_setup.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace editor {
class EditorPrompts;
}

namespace editor::wizards::ui {

struct Caption {
    const char* Text;
    const char* Id;
};

using controls::Button;
QLabel* Label(QWidget* parent, const char* name, const char* text, const char* id);
QComboBox* Combo(QWidget* parent, const char* name, bool editable);
QLineEdit* Edit(QWidget* parent, const char* name);

/// A text of the message file in the user's language.
[[nodiscard]] QString LocalText(EditorPrompts& prompts, const Caption& caption);

}  // namespace editor::wizards::ui
