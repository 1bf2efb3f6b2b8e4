// The grid layer's dots: a pitch the view can show, and the dots of it inside a pixel box.
#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

#include "kernel/records.h"

namespace kernel::impl {

/// The step doubled until it spans six pixels at this scale; 0 and below stay as they are.
std::int64_t GridPitch(std::int32_t step, std::int32_t scale);
/// Dots at the multiples of the pitch inside the pixel box, kept to the view and to the world.
std::vector<QPoint> GridDots(const ViewPortRec& view, const ExtentRec& box, std::int64_t pitch);

}  // namespace kernel::impl
