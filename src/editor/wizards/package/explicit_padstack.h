// The items of a padstack described layer by layer in the wizard: one pad item per used layer
// and, on request, four Hrf arcs round the inner-layer pads.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/wizards/package/package_params.h"
#include "kernel/records.h"

namespace editor::wizards {

inline constexpr std::uint8_t kHrfLayerByte = 0xBF;

struct ExplicitPadstack {
    std::int32_t HoleDiameter = 0;
    std::int32_t HoleCategory = 0;
    std::vector<kernel::ItemRec> Items;  // angles of the arcs before the kernel normalises them
};

/// Each layer's item starts from a fresh record, so that one layer's shape does not leak into the
/// next. Slots past `LayerRows` and slots with a zero size have no pad.
[[nodiscard]] ExplicitPadstack DescribeExplicitPadstack(const WizardPadRec& pad);

}  // namespace editor::wizards
