// A list split at every separator, without quoting.
#pragma once

#include <string_view>

#include "common/command_lists.h"

namespace common {

/// Fields 1 to n of the text split at each separator; a text ending in one gives a last, empty
/// field, and the empty text one empty field.
[[nodiscard]] TokenList ParseSeparatedList(std::string_view text, char separator);

/// Calls `field` with a view of each of those fields in turn, for a caller that needs neither
/// copies nor values of them.
template <class Field>
void ForEachSeparated(std::string_view text, char separator, Field field) {
    for (;;) {
        const auto cut = text.find(separator);
        field(text.substr(0, cut));
        if (cut == std::string_view::npos) return;
        text.remove_prefix(cut + 1);
    }
}

}  // namespace common
