// DIP, SIP, PLCC and finger connector: up to four straight rows of pads, one per side.
#pragma once

#include <optional>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {

[[nodiscard]] std::optional<PackageLayout> GenerateDipPackage(const GeneratorInput& input);

}  // namespace editor::wizards
