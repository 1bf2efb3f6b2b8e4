// The list generator's own splitter of host commands: comma fields, a field between double quotes
// may hold commas, and every field's value is a whole number.
#pragma once

#include <string_view>

#include "common/command_lists.h"

namespace listgen {

/// Fields from 1 with their values rounded to whole numbers, halves to even. A quote that is never
/// closed makes the rest of the text one last field.
[[nodiscard]] common::TokenList UnpackWholeList(std::string_view text);

}  // namespace listgen
