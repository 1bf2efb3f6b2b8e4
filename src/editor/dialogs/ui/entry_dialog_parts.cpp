#include "editor/dialogs/ui/entry_dialog_parts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {

std::string Localised(Caption caption, EditorPrompts& prompts) {
    return prompts.Local(caption.Text, caption.Id);
}

QPushButton* EntryButton(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts) {
    auto* button = new QPushButton(controls::ToQt(Localised(caption, prompts)), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* EntryFrame(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts) {
    auto* frame = new QGroupBox(controls::ToQt(Localised(caption, prompts)), parent);
    frame->setObjectName(name);
    new QVBoxLayout(frame);
    return frame;
}

}  // namespace editor::dialogs::ui
