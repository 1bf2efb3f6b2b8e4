// Message boxes as the logic asks for them; the windows' side shows them, a test answers them.
#pragma once

#include <cstdint>
#include <string_view>

namespace common {

/// Box styles, combined by adding: buttons, then icon, then modality.
enum BoxStyle : std::int32_t {
    kBoxOk = 0,
    kBoxYesNoCancel = 3,
    kBoxYesNo = 4,
    kBoxStop = 16,
    kBoxQuestion = 32,
    kBoxExclamation = 48,
    kBoxSystemModal = 4096,
};

/// The button that closed a box.
enum BoxAnswer : std::int32_t { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    /// Shows a box of Windows-1252 text and returns the button pressed.
    virtual BoxAnswer Show(std::string_view text, std::string_view title, std::int32_t style) = 0;
};

}  // namespace common
