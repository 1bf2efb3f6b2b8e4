// The two lines over the pinout viewer's drawing: the part with its information strings, and the
// group's symbol with its simulation code.
#pragma once

#include <string>
#include <string_view>

#include "common/command_lists.h"

namespace viewer::pinout {

/// `label` directly followed by the part's name, then each information string after a blank.
[[nodiscard]] std::string PartLine(std::string_view label, std::string_view partName,
                                   const common::PartInfoList& info);

/// `label`, the symbol's name, a blank and its simulation code text.
[[nodiscard]] std::string SymbolLine(std::string_view label, std::string_view symbolName,
                                     std::string_view simCode);

}  // namespace viewer::pinout
