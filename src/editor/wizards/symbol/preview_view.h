// The wizard preview's scale and centre: fitting to the symbol and zooming in steps.
#pragma once

#include <cstdint>

#include "kernel/records.h"

namespace editor::wizard {

/// Database units per pixel of one zoom step.
inline constexpr std::int32_t kZoomStep = 635;

struct PreviewView {
    std::int32_t Zoom = 1;  // database units per pixel, never below 1
    std::int32_t MinZoom = 1;
    std::int32_t MaxZoom = 2;
    std::int32_t CentreX = 0;
    std::int32_t CentreY = 0;  // stored negated, as the view's origin wants it
};

/// Fits a picture of that many pixels to the frame, with a margin of 2540 units per pixel.
[[nodiscard]] PreviewView FitPreview(const kernel::ExtentRec& frame, std::int32_t pixelsWide,
                                     std::int32_t pixelsHigh);

enum class ZoomDirection { In = 0, Out = 1 };

/// One step in or out within the bounds, then centred on the point (y upward).
void ZoomPreview(PreviewView& view, ZoomDirection direction, std::int32_t x, std::int32_t y);

/// The point in the middle of the view, y upward.
[[nodiscard]] kernel::PointRec ViewCentre(const PreviewView& view);

}  // namespace editor::wizard
