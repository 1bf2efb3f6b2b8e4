/*
 * Checks a typed family name against the listed families and hands back its cleaned form.
 */
#include "search/search_options.h"

#include <algorithm>

#include "base/text_1252.h"

namespace search {

std::optional<std::string> ConfirmFamily(std::string_view typed, const std::vector<std::string>& listed) {
    const std::string family = base::UpperCase1252(base::TrimBlanks(typed));
    // An empty text passes this test as well, so the list alone decides about it.
    const bool plain = std::all_of(family.begin(), family.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (!plain) return std::nullopt;
    // Listed names are trimmed but not upper-cased, so one in small letters does not match.
    const bool known = std::any_of(listed.begin(), listed.end(),
                                   [&](const std::string& item) { return base::TrimBlanks(item) == family; });
    if (!known) return std::nullopt;
    return family;
}

}  // namespace search
