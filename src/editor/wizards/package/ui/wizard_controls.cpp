/*
 * Makes the labels, lists and edit fields for the wizard's pages as children of the given parent,
 * which therefore deletes them, and looks up translated texts.
 */
#include "editor/wizards/package/ui/wizard_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/qt_text.h"
#include "common/ui/localise_form.h"
#include "editor/workspace/editor_prompts.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizards::ui {

QLabel* Label(QWidget* parent, const char* name, const char* text, const char* id) {
    return controls::NameWidget(new QLabel(QString::fromLatin1(text), parent), name, id);
}

// Takes no message id, as `Edit` does not: their contents are values, not captions to translate.
// An editable list also goes through `MakeTypedList`.
QComboBox* Combo(QWidget* parent, const char* name, bool editable) {
    auto* combo = controls::NameWidget(new QComboBox(parent), name);
    if (editable) controls::MakeTypedList(combo);
    return combo;
}

QLineEdit* Edit(QWidget* parent, const char* name) {
    return controls::NameWidget(new QLineEdit(parent), name);
}

QString LocalText(EditorPrompts& prompts, const Caption& caption) {
    return base::ToQString(prompts.Local(caption.Text, caption.Id));
}

}  // namespace editor::wizards::ui
