// The layout of the chosen package type: sides, offsets and the type's generator.
#pragma once

#include <optional>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {

struct GenerationResult {
    std::optional<PackageLayout> Layout;  // nothing when the package would leave the world
    std::int32_t Message = 0;             // the editor message of a refusal, or 0
};

/// Assigns the sides, normalises the rotations in `pads` and lays the package out. `offsets`
/// comes in as an earlier pass left it, which types without an outline keep, and goes out as used.
[[nodiscard]] GenerationResult LayOutPackage(const PackageParams& params, PadTable& pads, OutlineStyle style,
                                             OutlineOffsets& offsets);

}  // namespace editor::wizards
