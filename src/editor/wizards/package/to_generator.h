// T.O series: the leads on a circle around the origin, pad 1 on the positive x axis, and the case.
#pragma once

#include <optional>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {

[[nodiscard]] std::optional<PackageLayout> GenerateToPackage(const GeneratorInput& input);

}  // namespace editor::wizards
