// The conversion program's command line, a token at a time.
#pragma once

#include <optional>
#include <string>

namespace converter {

/// The next token of the line, which keeps the rest. A token ends at a blank or a double quote; a
/// token in double quotes may hold blanks. Nothing when the line holds no token, or opens a quote
/// it does not close. A "/" is part of a token, so that a path comes whole.
[[nodiscard]] std::optional<std::string> NextCmdToken(std::string& line);

}  // namespace converter
