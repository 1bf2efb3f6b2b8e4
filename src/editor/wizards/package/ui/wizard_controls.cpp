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
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    common::ui::SetTag(label, id);
    return label;
}

QComboBox* Combo(QWidget* parent, const char* name, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (editable) controls::MakeTypedList(combo);
    return combo;
}

QLineEdit* Edit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QString LocalText(EditorPrompts& prompts, const Caption& caption) {
    return base::ToQString(prompts.Local(caption.Text, caption.Id));
}

}  // namespace editor::wizards::ui
