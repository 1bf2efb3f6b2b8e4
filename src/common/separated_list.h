// A list split at every separator, without quoting.
#pragma once

#include <string_view>

#include "common/command_lists.h"

namespace common {

/// Fields 1 to n of the text split at each separator; a text ending in one gives a last, empty
/// field, and the empty text one empty field.
[[nodiscard]] TokenList ParseSeparatedList(std::string_view text, char separator);

}  // namespace common
