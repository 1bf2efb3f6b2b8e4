/*
 * Looks up a text's translation by message id and falls back on the built-in default.
 */
#include "common/localisation.h"

#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "platform/locale/locale.h"

namespace common {

std::int32_t MessageNumber(std::string_view id) {
    // An id without a usable number becomes 0, which GetLocalMessage takes as "no translation".
    return base::RoundToInt32(ValText(base::TrimBlanks(id))).value_or(0);
}

std::string GetLocalMessage(std::string_view defaultText, std::int32_t id) {
    const char* translation = id == 0 ? nullptr : locale::L32_Object_GetMessage(id);
    if (translation == nullptr) return std::string(defaultText);
    const auto first = defaultText.find_first_not_of(' ');
    // For " Width=" lead is 1 and trail 0. An all-blank default counts as lead alone, so its
    // blanks are not doubled.
    const std::size_t lead = first == std::string_view::npos ? defaultText.size() : first;
    const std::size_t trail =
        first == std::string_view::npos ? 0 : defaultText.size() - 1 - defaultText.find_last_not_of(' ');
    return std::string(lead, ' ') + std::string(base::TrimBlanks(translation)) + std::string(trail, ' ');
}

std::string GetLocalMessage(std::string_view defaultText, std::string_view id) {
    return GetLocalMessage(defaultText, MessageNumber(id));
}

}  // namespace common
