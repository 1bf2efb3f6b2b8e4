// What the wizard galleries share: prompts that say nothing, and a typed value committed with Enter.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "editor/workspace/editor_prompts.h"
#include "platform/controls/value_field.h"
#include "support/input.h"
#include "support/silent_prompts.h"
#include "support/widget_finder.h"

namespace gallery {

using SilentPrompts = support::SilentPrompts;

/// Types `text` into the named value field, line edit or editable list, and presses Enter.
inline void Fill(QWidget* root, const char* name, const QString& text) {
    QWidget* w = support::FindWidget(name, root);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* field = qobject_cast<controls::ValueField*>(w)) edit = field->Edit();
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    edit->setText(text);
    support::Key(edit, Qt::Key_Return);
}

}  // namespace gallery
