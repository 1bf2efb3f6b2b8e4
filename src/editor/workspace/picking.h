// What lies under a point of the view: entries and pads first, then items, then pin-text markers.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/workspace/editor_settings.h"
#include "kernel/types.h"

namespace editor {

struct Pick {
    std::int32_t Index = 0;
    /// 21 entry, 22 pad, 23 pin-text marker; 0 for an item, whose type `ReadPickedObject` gives.
    std::int32_t Kind = 0;
};

/// The entry, pad or pickable item at (x, y) within `aperture`. In the layout domain a pad is
/// also tried by its padstack's outline, which the true-size drawing would not show.
[[nodiscard]] std::optional<Pick> PickObjectAt(kernel::SymbolId symbol, std::int32_t x, std::int32_t y,
                                               std::int32_t aperture, std::int32_t editDomain,
                                               std::int32_t drawMode);

/// The entry whose "PA" pin-text marker is at (x, y).
[[nodiscard]] std::optional<Pick> PickEntryText(kernel::SymbolId symbol, std::int32_t x, std::int32_t y,
                                                std::int32_t aperture, const EditorSettings& settings);

}  // namespace editor
