// What the editor's services ask of the user, so that they work without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {

class EditorPrompts {
  public:
    virtual ~EditorPrompts() = default;

    /// The numbered message box with the caller's text (see editor_messages.h).
    virtual void ShowEditorMessage(int number, std::string_view text) = 0;
    /// True only when the user answers Yes.
    virtual bool AskYesNo(std::string_view prompt) = 0;
    /// The typed answer, or nothing when the box was cancelled.
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view offered) = 0;
    virtual void Beep() = 0;
    /// The main window's message line.
    virtual void SetMsgLine(std::string_view text) = 0;
    /// Localised text of a message id, or the default text.
    [[nodiscard]] virtual std::string Local(std::string_view defaultText, std::string_view id) = 0;
};

}  // namespace editor
