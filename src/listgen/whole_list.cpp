/*
 * Splits a command into text fields paired with whole-number values, adding each through AddField
 * and leaving through Finished on every path.
 */
#include "listgen/whole_list.h"

#include <cmath>
#include <string>

namespace listgen {
namespace {

void AddField(common::TokenList& list, std::string_view field) {
    list.TokenText.emplace_back(field);
    list.TokenValue.push_back(static_cast<float>(std::nearbyint(common::ValText(field))));
}

// Slot 0 holds the count, so this must run after the last field is added.
common::TokenList Finished(common::TokenList list) {
    list.TokenValue[0] = static_cast<float>(list.Count());
    return list;
}

}  // namespace

common::TokenList UnpackWholeList(std::string_view text) {
    common::TokenList list;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '"' && pos + 1 < text.size()) {
            const auto close = text.find('"', pos + 1);
            if (close == std::string_view::npos) {
                AddField(list, text.substr(pos + 1));
                return Finished(std::move(list));
            }
            AddField(list, text.substr(pos + 1, close - pos - 1));
            // For "a,b",c the closing quote is at 4, so reading goes on at 6, the c.
            pos = close + 2;  // over the comma that follows the closing quote
            if (pos >= text.size()) return Finished(std::move(list));
            continue;
        }
        const auto comma = text.find(',', pos);
        if (comma == std::string_view::npos) break;
        AddField(list, text.substr(pos, comma - pos));
        pos = comma + 1;
    }
    // Empty text gives one empty field, and so does the end after an unquoted field's comma: a,
    // yields a and an empty field.
    AddField(list, pos < text.size() ? text.substr(pos) : std::string_view{});
    return Finished(std::move(list));
}

}  // namespace listgen
