// Zig-zag pin grid array: four strips around the package, each two rows deep, its pads
// alternating between the rows.
#pragma once

#include <optional>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {

[[nodiscard]] std::optional<PackageLayout> GenerateZigzagGridArray(const GeneratorInput& input);

}  // namespace editor::wizards
