// The conversion manager's comma splitter, for DUVARO lines and command strings.
#pragma once

#include <string_view>

#include "common/command_lists.h"

namespace converter {

/// Splits a line at commas. A field that opens with a double quote runs to its closing quote and
/// then to the next comma, so text after the closing quote stays in the field; an unclosed quote
/// takes the rest of the line. A line ending in a comma gives a last, empty field, except after a
/// quoted field.
[[nodiscard]] common::TokenList Unpack(std::string_view line);
/// The same into a list of the caller's, whose fields are replaced; for line after line of a file.
void Unpack(std::string_view line, common::TokenList& list);

}  // namespace converter
