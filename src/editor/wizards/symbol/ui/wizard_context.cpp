/*
 * Turns captions and lengths into localised text and builds the small widgets for the wizard's
 * pages. Text goes through Local, while the label and frame builders show the caption as it stands
 * and attach its id as a tag.
 */
#include "editor/wizards/symbol/ui/wizard_context.h"

#include "base/qt_text.h"
#include "common/ui/localise_form.h"
#include "editor/workspace/units.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizard::ui {

QString WizardContext::Text(Caption caption) const {
    return base::ToQString(Local(caption));
}

std::string WizardContext::Local(Caption caption) const {
    return Prompts.Local(caption.Text, caption.Id);
}

std::string WizardContext::Length(std::int32_t units) const {
    return LengthText(Settings, units);
}

QLabel* MakeLabel(QWidget* parent, Caption caption) {
    auto* label = new QLabel(QString::fromLatin1(caption.Text), parent);
    // An empty id means no tag. The id must not be null, as its first character is read.
    if (caption.Id[0] != '\0') controls::SetTag(label, caption.Id);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, Caption caption) {
    return controls::NameWidget(new QGroupBox(QString::fromLatin1(caption.Text), parent), name,
                                caption.Id[0] != '\0' ? caption.Id : nullptr);
}

QComboBox* MakeList(QWidget* parent, const char* name, const WizardContext& context,
                    const std::vector<Caption>& items) {
    auto* list = controls::NameWidget(new QComboBox(parent), name);
    // Items are not widgets and cannot carry a tag of their own, so their text is localised as
    // they are added.
    for (const Caption& item : items) list->addItem(context.Text(item));
    list->setCurrentIndex(0);
    return list;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
    return controls::NameWidget(new QLineEdit(parent), name);
}

}  // namespace editor::wizard::ui
