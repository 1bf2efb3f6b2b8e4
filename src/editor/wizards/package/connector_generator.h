// D-connectors and dual-in-line connectors: two columns or two rows; which pad goes where is
// wholly in the sides assigned before.
#pragma once

#include <optional>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {

[[nodiscard]] std::optional<PackageLayout> GenerateConnector(const GeneratorInput& input);

}  // namespace editor::wizards
