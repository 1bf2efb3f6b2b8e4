/*
 * Builds the fixed-width, signed and bracketed texts that the listings put in their columns.
 */
#include "listgen/list_text.h"

namespace listgen {

std::string FitText(std::string_view text, std::size_t width) {
    std::string fitted{text.substr(0, width)};
    fitted.resize(width, ' ');
    return fitted;
}

std::string SignedNumberText(std::int64_t value) {
    // The blank stands where a minus sign would, so 7 gives " 7" and -7 gives "-7".
    std::string text{value < 0 ? "" : " "};
    text += std::to_string(value);
    return text;
}

std::string Parenthesised(std::string_view text) {
    std::string result{"("};
    result.append(text);
    result += ')';
    return result;
}

}  // namespace listgen
