// The texts of the pinout windows: their captions, the prompts of the message line and the
// caption of the package's pin list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/pinout_prompts.h"

namespace common {

/// "Define Pinout for Group number # 2 named: U1 (Smb: NAND2)".
[[nodiscard]] std::string PinoutCaption(PinoutPrompts& prompts, std::int32_t group,
                                        std::string_view groupName, std::string_view symbolName);

/// "Defined Pinouts for Group number # 2 (Smb: NAND2)": the caption of the read-only view.
[[nodiscard]] std::string DefinedPinoutCaption(PinoutPrompts& prompts, std::int32_t group,
                                               std::string_view symbolName);

/// The prompt while no entry is picked, with the zoom keys.
[[nodiscard]] std::string SelectEntryPrompt(PinoutPrompts& prompts);

/// The prompt once entry `index` named `name` is picked.
[[nodiscard]] std::string SelectPinPrompt(PinoutPrompts& prompts, std::int32_t index, std::string_view name);

/// The pin list's caption: its own label up to the colon, then the package and its pin count.
[[nodiscard]] std::string PinListCaption(PinoutPrompts& prompts, std::string_view label,
                                         std::string_view packageName, std::int32_t pinCount);

}  // namespace common
