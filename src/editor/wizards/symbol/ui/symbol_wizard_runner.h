// The selection dialog's Auto command: runs the wizard for the name in the edit state and leaves the
// symbol to edit there, as the selection dialogs do.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"

namespace controls {
class Prompts;
}

namespace editor::wizard::ui {

struct AutoCreateRequest {
    EditSession& Session;
    const EditorSettings& Settings;
    std::int32_t GridStep = 0;  // the editor's current grid step
    EditorPrompts& Prompts;
    controls::Prompts& ControlPrompts;
    /// The simulation code dialog: the chosen code, or nothing when it was cancelled.
    std::function<std::optional<std::int32_t>(std::int32_t entryCount, std::int32_t code)> ChooseSimCode;
};

/// After Finish the edit state names the new symbol with `DialogChoice` 0, so that its edit begins;
/// after Cancel it names nothing.
void RunAutoCreate(const AutoCreateRequest& request, QWidget* parent);

}  // namespace editor::wizard::ui
