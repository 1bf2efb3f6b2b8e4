// The editor's numbered messages: what each number says and with which icon.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace editor {

enum class MessageIcon { Exclamation, Critical };

/// Gives the localised text of a message id, or the default text; blanks at the ends are kept.
using LocalMessage = std::function<std::string(std::string_view defaultText, std::string_view id)>;

struct EditorMessage {
    std::string Text;
    MessageIcon Icon = MessageIcon::Exclamation;
};

/// Builds message `number` around the caller's text. A number without a row is "Unknown Error".
[[nodiscard]] EditorMessage ComposeEditorMessage(int number, std::string_view text,
                                                 const LocalMessage& local);

/// The title of a numbered message box: the program title, then the dialog title in parentheses.
[[nodiscard]] std::string EditorMessageTitle(std::string_view programTitle, std::string_view dialogTitle);

/// "Yes" for a non-zero flag, else "No " with its blank, both localised.
[[nodiscard]] std::string YesNoText(int flag, const LocalMessage& local);

/// The message line of an entry whose attributes are shown: its number, name and simulation name.
[[nodiscard]] std::string PickedEntryLine(int number, std::string_view name, std::string_view simName,
                                          const LocalMessage& local);

}  // namespace editor
