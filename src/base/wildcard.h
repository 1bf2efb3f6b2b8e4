// Our own wildcard match: "*" is any run of characters, "?" exactly one; nothing else is special.
#pragma once

#include <string_view>

namespace base {

enum class CaseMode { Exact, Ignore };

/// True when the whole text matches the pattern. Ignoring case folds Windows-1252 letters.
[[nodiscard]] bool WildcardMatch(std::string_view text, std::string_view pattern,
                                 CaseMode mode = CaseMode::Ignore);

}  // namespace base
