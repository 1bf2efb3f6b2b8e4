// Points, rounding and degree trigonometry shared by the engine's geometry.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/rounding.h"

namespace editor::engine {

inline constexpr std::int32_t kWorld = 220000000;

/// Brings an angle in thousandths of a degree into the stored range.
[[nodiscard]] std::int32_t AdjustAngle(std::int32_t angle);

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

struct PointD {
    double X = 0.0;
    double Y = 0.0;
};

/// Half to even; a value beyond 32 bits stays at the end of the range instead of wrapping.
[[nodiscard]] inline std::int32_t Round32(double value) {
    if (const auto rounded = base::RoundToInt32(value)) return *rounded;
    if (std::isnan(value)) return 0;
    return value < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

[[nodiscard]] inline double CosDeg(double degrees) {
    return std::cos(degrees * (M_PI / 180.0));
}
[[nodiscard]] inline double SinDeg(double degrees) {
    return std::sin(degrees * (M_PI / 180.0));
}

[[nodiscard]] inline bool InWorld(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) < kWorld && std::abs(y) < kWorld;
}

[[nodiscard]] inline std::int32_t ClampToWorld(std::int32_t v) {
    return v > kWorld ? kWorld : (v < -kWorld ? -kWorld : v);
}

}  // namespace editor::engine
