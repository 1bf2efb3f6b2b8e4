/*
 * Reads a text's leading number with its first comma as decimal point: "2,5" gives 2.5, no number
 * gives 0.
 */
#include "editor/workspace/number_text.h"

#include <string>

#include "base/number_reading.h"

namespace editor {

double ValText(std::string_view text) {
    std::string number(text);
    if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    return base::ReadLeadingNumber(number).value_or(0.0);
}

}  // namespace editor
