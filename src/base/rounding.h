// Rounding to whole numbers: half to even, and never past the target's range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace base {

/// The whole number nearest to the value, a half going to the even neighbour; nothing when the
/// value is not finite or the result does not fit the target type.
template <typename Int>
[[nodiscard]] std::optional<Int> RoundHalfEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // A value that is whole already, the usual case, needs no remainder.
    constexpr double kExact = 4503599627370496.0;  // 2^52: from here on every double is whole
    const bool small = value > -kExact && value < kExact;
    const double whole = small && static_cast<double>(static_cast<std::int64_t>(value)) == value
                             ? value
                             : value - std::remainder(value, 1.0);  // remainder() ties to even
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(whole);
}

[[nodiscard]] inline std::optional<std::int32_t> RoundToInt32(double value) {
    return RoundHalfEven<std::int32_t>(value);
}

/// A whole number that must be taken as 32 bits: nothing when it is not whole or does not fit.
[[nodiscard]] std::optional<std::int32_t> ToInt32Exact(double value);

/// A 64-bit count or offset as 32 bits, when it fits.
[[nodiscard]] inline std::optional<std::int32_t> ToInt32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace base
