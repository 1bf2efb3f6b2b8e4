// Where the edit view looks and how it draws.
#pragma once

#include <cstdint>

namespace editor {

struct ViewState {
    /// Database units per pixel.
    double ZoomFactor = 12700.0;
    /// The view's centre in database units; `ViewY` is stored negated, as the scroll bar runs down.
    double ViewX = 0.0;
    double ViewY = 0.0;
    std::int32_t GridStep = 0;
    std::int32_t SnapStep = 0;
    std::int32_t AngleStep = 0;
    bool GridOn = true;
    std::int32_t DrawModeBase = 0;
    bool TrueSize = true;
    bool PadFrames = false;
    bool AirgapView = false;
    bool Monochrome = false;
    std::int32_t DrawColor = 0;
    std::int32_t PickAperture = 0;
};

}  // namespace editor
