// The engine's operation states; the numbers are those the window publishes to other programs.
#pragma once

#include <cstdint>

#include "editor/workspace/operation_state.h"

namespace editor::engine {

enum class OpState : std::int32_t {
    Loading = -1,
    Idle = 0,
    PlaceNew = 21,
    ShapeNew = 22,
    DragCopy = 23,
    CopyBox = 24,
    DragPicked = 25,
    ShapePicked = 26,
    MoveBox = 27,
    DragBlock = 28,
    ChangeBox = 29,
    DragBlockCopy = 30,
    PlaceTextBlock = 64,
    DragText = 65,
    Renumber = 70,
    EntryWindow = kOpShowsEntry,
    ItemWindow = 89,
    ViewBox = 99,
};

/// What a click or a tracking step asks of the engine.
enum class Step { Stay, Next, Done, Restart };

}  // namespace editor::engine
