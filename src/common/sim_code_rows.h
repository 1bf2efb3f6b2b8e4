// The rows of the simulation code list and the codes typed beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/design_services.h"

namespace common {

/// A list row of a model: sign, blank, magnitude right-aligned in six, two blanks, name.
[[nodiscard]] std::string SimCodeLine(const SimModelRec& model);
/// The code of a list row, read from its first eight characters.
[[nodiscard]] std::int32_t CodeOfLine(std::string_view line);
/// A typed code from -10000 to 10000, rounded; nothing for a value out of that range.
[[nodiscard]] std::optional<std::int32_t> ReadTypedSimCode(std::string_view typed);
/// The first model with the code, or nothing.
[[nodiscard]] const SimModelRec* FindSimModel(const SimModelTable& models, std::int32_t code);

}  // namespace common
