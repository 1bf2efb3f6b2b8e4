/*
 * Rounds points and angles to their steps and tells the caller whether the result repeats the last
 * one. The caller owns the SnapMemory, and its Restart flag is used up by whichever of SnapToGrid
 * and SnapAngle runs first.
 */
#include "editor/engine/snapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace editor::engine {

std::int32_t SnapValue(std::int32_t value, std::int32_t grid) {
    if (grid < 1) return value;
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(value));
    // Rounds the magnitude, so both signs behave alike: with grid 10, 15 gives 40 / 20 = 2 steps,
    // hence 20, and -15 gives -20.
    const std::int64_t steps = (2 * magnitude + grid) / (2 * static_cast<std::int64_t>(grid));
    std::int64_t snapped = steps * grid * (value < 0 ? -1 : 1);
    snapped = std::clamp<std::int64_t>(snapped, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(snapped);
}

bool SnapToGrid(SnapMemory& memory, std::int32_t grid, std::int32_t& x, std::int32_t& y) {
    if (memory.Restart || grid < 2) {
        memory.Restart = false;
        memory.LastX = x;
        memory.LastY = y;
        return false;
    }
    x = SnapValue(x, grid);
    y = SnapValue(y, grid);
    if (x == memory.LastX && y == memory.LastY) return true;
    memory.LastX = x;
    memory.LastY = y;
    return false;
}

bool SnapAngle(SnapMemory& memory, std::int32_t angleSnap, double& angle) {
    if (memory.Restart) {
        memory.Restart = false;
        // The angle itself stays as it came; just the remembered value is rounded to a whole
        // degree.
        memory.LastAngle = std::round(angle);
        return false;
    }
    // The lower limit of 1 keeps the step from being zero and dividing by it. A snap of 45000
    // makes 50 degrees 45.
    const double step = std::max(angleSnap, 1) / 1000.0;
    angle = step * std::round(angle / step);
    if (angle == memory.LastAngle) return true;
    memory.LastAngle = angle;
    return false;
}

}  // namespace editor::engine
