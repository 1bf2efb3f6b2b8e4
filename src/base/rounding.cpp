/*
 * Accepts only doubles already whole, leaving RoundHalfEven the range check: 2.5 gives nothing.
 */
#include "base/rounding.h"

namespace base {

std::optional<std::int32_t> ToInt32Exact(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    return RoundHalfEven<std::int32_t>(value);
}

}  // namespace base
