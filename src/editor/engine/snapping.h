// Snapping points to the grid and angles to the angle step, remembering the last value taken.
#pragma once

#include <cstdint>

namespace editor::engine {

/// The nearest multiple of `grid`; a value halfway between two goes away from zero. Kept in 32
/// bits: a result beyond the range stays at its end.
[[nodiscard]] std::int32_t SnapValue(std::int32_t value, std::int32_t grid);

/// The last snapped point and angle. `Restart` is set on entering a state, so that the first point
/// of an operation is taken as it is.
struct SnapMemory {
    bool Restart = false;
    std::int32_t LastX = 0;
    std::int32_t LastY = 0;
    double LastAngle = 0.0;
};

/// Snaps (x, y) in place; true when the result equals the point taken last.
[[nodiscard]] bool SnapToGrid(SnapMemory& memory, std::int32_t grid, std::int32_t& x, std::int32_t& y);

/// Snaps an angle in degrees to `angleSnap` thousandths of a degree; true when unchanged since last.
[[nodiscard]] bool SnapAngle(SnapMemory& memory, std::int32_t angleSnap, double& angle);

}  // namespace editor::engine
