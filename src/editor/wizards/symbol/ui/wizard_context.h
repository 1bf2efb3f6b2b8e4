// What the wizard's pages share: the model, the editor's units and prompts, and small builders.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/wizards/symbol/wizard_model.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"
#include "platform/controls/widget_setup.h"

namespace controls {
class Prompts;
}

namespace editor::wizard::ui {

/// A text and its message id.
struct Caption {
    const char* Text;
    const char* Id;
};

struct WizardContext {
    WizardModel& Model;
    const EditorSettings& Settings;
    EditorPrompts& Prompts;
    controls::Prompts& ControlPrompts;
    /// Whether the design already holds a schematic symbol of that name.
    std::function<bool(const std::string&)> SymbolExists;
    /// The simulation code dialog: the chosen code, or nothing when it was cancelled.
    std::function<std::optional<std::int32_t>(std::int32_t entryCount, std::int32_t code)> ChooseSimCode;

    [[nodiscard]] QString Text(Caption caption) const;
    [[nodiscard]] std::string Local(Caption caption) const;
    [[nodiscard]] std::string Length(std::int32_t units) const;
    void Beep() const { Prompts.Beep(); }
};

using controls::Button;
QLabel* MakeLabel(QWidget* parent, Caption caption);
QGroupBox* MakeFrame(QWidget* parent, const char* name, Caption caption);
QComboBox* MakeList(QWidget* parent, const char* name, const WizardContext& context,
                    const std::vector<Caption>& items);
QLineEdit* MakeEdit(QWidget* parent, const char* name);

inline const Caption kYes{"Yes", "991426"};
inline const Caption kNo{"No", "99938"};
inline const std::vector<Caption> kSideCaptions{
    {"Left", "11266"}, {"Right", "11267"}, {"Top", "11220"}, {"Bottom", "11221"}};

}  // namespace editor::wizard::ui
