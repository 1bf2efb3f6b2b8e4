/*
 * Turns the editor's questions and messages into requests for the desktop's boxes, handing each
 * the owner window, and passes message-line text on to a sink. Composed messages get Local as
 * their translator, so they follow the same rule for missing translations as a direct call.
 */
#include "editor/workspace/ui/editor_prompts_qt.h"

#include "base/number_reading.h"
#include "editor/workspace/editor_messages.h"
#include "platform/locale/locale.h"

namespace editor {

void QtEditorPrompts::ShowEditorMessage(int number, std::string_view text) {
    const EditorMessage message = ComposeEditorMessage(
        number, text, [this](std::string_view d, std::string_view id) { return Local(d, id); });
    controls::MessageRequest request;
    request.Text = message.Text;
    request.Title = EditorMessageTitle(programTitle_, dialogTitle_);
    // Icons other than Critical come out as Warning.
    request.Icon = message.Icon == MessageIcon::Critical ? controls::MessageIcon::Critical
                                                         : controls::MessageIcon::Warning;
    prompts_.Message(owner_, request);
}

bool QtEditorPrompts::AskYesNo(std::string_view prompt) {
    return prompts_.Question(owner_, std::string(prompt), dialogTitle_);
}

std::optional<std::string> QtEditorPrompts::InputBox(std::string_view prompt, std::string_view offered) {
    controls::InputRequest request;
    request.Prompt = prompt;
    request.Title = dialogTitle_;
    request.Default = offered;
    return prompts_.Input(owner_, request);
}

void QtEditorPrompts::SetMsgLine(std::string_view text) {
    // With no sink set the text is dropped silently.
    if (msgLine_) msgLine_(text);
}

std::string QtEditorPrompts::Local(std::string_view defaultText, std::string_view id) {
    const auto number = base::ParseInt32(id);
    // An id that is not a number, or one whose lookup gives null, falls back to the default text
    // passed in.
    const char* translated = number ? locale::L32_Object_GetMessage(*number) : nullptr;
    return translated != nullptr ? std::string(translated) : std::string(defaultText);
}

}  // namespace editor
