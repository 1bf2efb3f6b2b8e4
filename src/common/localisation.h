// The system's own texts: a built-in default and a message id, translated by the message file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

/// A text of the system with its message id, as the tables keep them.
struct Msg {
    std::string_view Default;
    std::int32_t Id = 0;
};

/// The message number of an id text ("99388 "): its number, blanks ignored; 0 when it has none.
[[nodiscard]] std::int32_t MessageNumber(std::string_view id);

/// The translation of the id, with the default's own leading and trailing blanks kept, or the
/// default unchanged when the message file has none.
[[nodiscard]] std::string GetLocalMessage(std::string_view defaultText, std::int32_t id);
[[nodiscard]] std::string GetLocalMessage(std::string_view defaultText, std::string_view id);
[[nodiscard]] inline std::string GetLocalMessage(const Msg& msg) {
    return GetLocalMessage(msg.Default, msg.Id);
}

/// Where texts cross to the user and back; they pass unchanged.
[[nodiscard]] inline std::string TextToDisplay(std::string_view text) {
    return std::string(text);
}
[[nodiscard]] inline std::string TextFromDisplay(std::string_view text) {
    return std::string(text);
}

}  // namespace common
