// The viewer's name pattern: "?" stands for any one character, also one missing beyond the end of
// the name, and "*" for the whole rest of the name; nothing after a "*" counts, case counts.
#pragma once

#include <string_view>

namespace viewer {

/// True when the name matches the pattern. A pattern shorter than the name never matches without a
/// "*", and one holding "$" before its first "*" matches nothing.
[[nodiscard]] bool MatchPattern(std::string_view pattern, std::string_view name);

}  // namespace viewer
