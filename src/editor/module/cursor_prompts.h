// The engine's questions: a yes-or-no popup at the cursor, the editor's boxes and the beep.
#pragma once

#include "editor/engine/engine_ports.h"
#include "editor/workspace/ui/editor_prompts_qt.h"

namespace editor {
class LibMain;
}

namespace editor::module {

class CursorPrompts final : public engine::EnginePrompts {
  public:
    CursorPrompts(LibMain& window, QtEditorPrompts& boxes) : window_(window), boxes_(boxes) {}

    void Beep() override { boxes_.Beep(); }
    /// The popup opens at the view pixel (px, py).
    [[nodiscard]] bool AskPopupYesNo(std::string_view question, double px, double py) override;
    [[nodiscard]] bool AskYesNo(std::string_view question) override { return boxes_.AskYesNo(question); }
    [[nodiscard]] std::optional<std::string> InputBox(std::string_view prompt) override {
        return boxes_.InputBox(prompt, {});
    }

  private:
    LibMain& window_;
    QtEditorPrompts& boxes_;
};

}  // namespace editor::module
