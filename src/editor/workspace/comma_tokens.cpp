/*
 * Splits separated text into fields with their numeric values, and offers two small in-text
 * replacements.
 */
#include "editor/workspace/comma_tokens.h"

#include <algorithm>

#include "editor/workspace/number_text.h"

namespace editor {

CommaList SplitFields(std::string_view line, char separator) {
    CommaList list;
    list.CommaTokens.emplace_back();
    list.CommaValues.push_back(0.0);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        const std::string_view field =
            line.substr(start, end == std::string_view::npos ? line.npos : end - start);
        list.CommaTokens.emplace_back(field);
        list.CommaValues.push_back(ValText(field));
        if (end == std::string_view::npos) break;
        // A separator at the very end makes start equal to the length, where substr is still valid
        // and gives the last, empty field: "1,25," yields 3 fields.
        start = end + 1;
    }
    list.CommaValues[0] = static_cast<double>(list.Count());
    return list;
}

void StripBlanks(std::string& text) {
    std::erase(text, ' ');
}

std::string CommaToPoint(std::string_view text) {
    std::string out(text);
    // Later commas stay, so "1,234,5" becomes "1.234,5".
    if (const auto comma = out.find(','); comma != std::string::npos) out[comma] = '.';
    return out;
}

}  // namespace editor
