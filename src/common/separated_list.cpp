/*
 * Collects the fields of ForEachSeparated as text and number side by side.
 */
#include "common/separated_list.h"

namespace common {

TokenList ParseSeparatedList(std::string_view text, char separator) {
    TokenList list;
    ForEachSeparated(text, separator, [&list](std::string_view field) {
        list.TokenText.emplace_back(field);
        list.TokenValue.push_back(static_cast<float>(ValText(field)));
    });
    // Slot 0 is no field but holds the field count, so "a,,b" split at commas stores 3.
    list.TokenValue[0] = static_cast<float>(list.Count());
    return list;
}

}  // namespace common
