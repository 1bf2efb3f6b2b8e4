// Pin grid array: a square grid filled ring by ring from the outside inwards, each ring
// counterclockwise from its bottom-left corner.
#pragma once

#include <optional>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {

[[nodiscard]] std::optional<PackageLayout> GenerateGridArray(const GeneratorInput& input);

}  // namespace editor::wizards
