// The search engine's numbered messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/message_boxes.h"

namespace common {
struct FileState;
}

namespace search {

struct SearchMessage {
    std::string Text;
    /// kBoxExclamation for the numbers of the table, kBoxStop for "Unknown Error".
    std::int32_t Icon = 0;
};

/// The message of a number with the caller's text; numbers outside the table are "Unknown Error".
[[nodiscard]] SearchMessage SearchMessageText(std::int32_t number, std::string_view text);

/// Shows the message in a system-modal box titled "Zuzud32 - " + program title + " ()".
void ShowSearchMessage(common::MessageBoxes& boxes, const common::FileState& files, std::int32_t number,
                       std::string_view text);

}  // namespace search
