// Where the edit view looks and how it draws.
#pragma once

#include <cstdint>

#include "editor/workspace/reference_markers.h"

namespace editor {

struct ViewState {
    /// Database units per pixel.
    std::int32_t ZoomFactor = 12700;
    /// The view's centre in database units; `ViewY` is stored negated, as the scroll bar runs down.
    std::int32_t ViewX = 0;
    std::int32_t ViewY = 0;
    std::int32_t GridStep = 0;
    std::int32_t SnapStep = 0;
    std::int32_t AngleStep = 0;
    bool GridOn = true;
    /// The kernel draw mode of the domain: 0 schematic, 4 layout.
    std::int32_t DrawModeBase = 4;
    /// View option bits of the domain being edited (see display_options.h).
    std::int32_t ViewDrawFlags = 0x20;
    /// The second value of the pair (1024, filter) the symbol is drawn with; 1024 once an edit began.
    std::int32_t SymbolDrawFilter = 0;
    /// The colour of markers and labels: 191 schematic, 223 layout, 0 in monochrome.
    std::int32_t DrawColor = 223;
    std::int32_t PickAperture = 0;
    /// How applying the zoom places the view: 0 keeps it, 1 centres the origin, 2 fits the object.
    std::int32_t ZoomModeIndex = 0;
    /// The reference markers the editing engine sets; a present one is drawn with every picture.
    MarkerSlots Markers{};
    /// The picked object is highlighted at the end of every picture.
    bool PickedHighlightOn = false;
};

}  // namespace editor
