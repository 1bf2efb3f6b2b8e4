#include "base/rounding.h"

namespace base {

std::optional<std::int32_t> ToInt32Exact(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    return RoundHalfEven<std::int32_t>(value);
}

std::optional<std::int32_t> ToInt32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace base
