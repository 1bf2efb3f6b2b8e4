// The engine's variables that the window and its readouts see.
#pragma once

#include <cstdint>
#include <string>

#include "editor/engine/creation.h"
#include "editor/engine/grips.h"
#include "editor/engine/op_state.h"
#include "editor/engine/snapping.h"

namespace editor::engine {

struct EngineVars {
    bool OpCancelled = false;
    bool OpCursorOn = false;
    bool ItemDialogOpen = false;
    int NextRefPoint = 0;
    bool PendingPoint = false;
    int PendingPointMode = 0;
    Point LastMouse;
    Point Track;
    PointD LastPixel;
    Point Anchor;
    Point Box;
    /// Anchor minus the moving corner.
    Point BoxD;
    Point Block;
    bool KeepDatum = false;
    bool BoxZoomArmed = false;
    bool BoxCopyArmed = false;
    Point BoxCopyCorner1;
    Point BoxCopyCorner2;
    bool FullCrossHair = false;
    SnapMemory Snap;
    RefPoints Refs{};
    GripGeometry Grips;
    std::string PickedText;
};

}  // namespace editor::engine
