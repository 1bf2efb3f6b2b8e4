// What the pinout windows ask of the program that opens them: its numbered messages, a beep and
// its localised texts. Each program answers through its own message table.
#pragma once

#include <string>
#include <string_view>

namespace common {

class PinoutPrompts {
  public:
    virtual ~PinoutPrompts() = default;

    /// The numbered message box with the caller's text: 6 a symbol not found, 52 a pin held by
    /// another group.
    virtual void ShowMessage(int number, std::string_view text) = 0;
    virtual void Beep() = 0;
    /// Localised text of a message id, or the default text.
    [[nodiscard]] virtual std::string Local(std::string_view defaultText, std::string_view id) = 0;
};

}  // namespace common
