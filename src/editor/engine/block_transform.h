// Mirror, rotation, scale and shift of one object of a block, about the block's anchor.
#pragma once

#include <cstdint>

#include "editor/engine/plane.h"
#include "kernel/records.h"

namespace editor::engine {

struct BlockTransform {
    Point Anchor;
    bool MirrorX = false;
    bool MirrorY = false;
    double Angle = 0.0;
    double Scale = 1.0;
    Point Shift;
};

/// One object of a block: an item, or an entry or pad with its two views.
struct BlockObject {
    std::int32_t Kind = 0;
    kernel::ItemRec Item{};
    kernel::EntryRec Entry{};
    kernel::EntryRec Pad{};
    /// A text on a solder-side layer turns against the block.
    bool SolderText = false;
};

/// Applies the transform in place; false, with the object unchanged, when it would leave the world.
[[nodiscard]] bool TransformObject(BlockObject& object, const BlockTransform& t,
                                   std::int32_t (*adjust)(std::int32_t));

}  // namespace editor::engine
