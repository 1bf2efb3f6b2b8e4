#include "common/separated_list.h"

namespace common {

TokenList ParseSeparatedList(std::string_view text, char separator) {
    TokenList list;
    while (true) {
        const auto cut = text.find(separator);
        const std::string_view field = text.substr(0, cut);
        list.TokenText.emplace_back(field);
        list.TokenValue.push_back(static_cast<float>(ValText(field)));
        if (cut == std::string_view::npos) break;
        text = text.substr(cut + 1);
    }
    list.TokenValue[0] = static_cast<float>(list.Count());
    return list;
}

}  // namespace common
