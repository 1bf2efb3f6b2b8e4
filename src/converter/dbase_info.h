// Database information of both kernels, the unit factors, name lookups and angles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/rounding.h"
#include "converter/engine.h"

namespace converter {

/// Reads the legacy database's names and current positions and fixes the unit factors from its
/// current hierarchy. Without a database: message 46, nothing changed, 0.
kvxkern16to32::Handle GetDbaseInfo16(ConversionEngine& engine);
/// Reads the 32-bit database's names and current positions. Without one: message 46, 0.
std::int32_t GetDbaseInfo32(ConversionEngine& engine);

/// The id of the entry of that name in a legacy map; nothing when there is none.
[[nodiscard]] std::optional<kvxkern16to32::Id16> FindMapName16(const kvxkern16to32::LegacyKernel& k16,
                                                               kvxkern16to32::Handle map,
                                                               std::string_view name);

/// A legacy angle (hundredths of a degree) in whole degrees, halves to even, made non-negative once,
/// in thousandths; nothing when that leaves 32 bits.
[[nodiscard]] inline std::optional<std::int32_t> AngleTo32(std::int32_t angle) {
    // In whole numbers, as every point of every item is turned: a tie is a remainder of exactly 50.
    std::int64_t a = angle / 100;
    const std::int32_t rest = angle % 100;
    if (rest > 50 || (rest == 50 && a % 2 != 0)) ++a;
    if (rest < -50 || (rest == -50 && a % 2 != 0)) --a;
    if (a < 0) a += 360;
    return base::ToInt32(a * 1000);
}

/// A legacy length times its factor; nothing when the product leaves 32 bits.
[[nodiscard]] inline std::optional<std::int32_t> ScaleChecked(std::int64_t value, std::int32_t factor) {
    // Both are within 32 bits, so the product is exact in 64 bits.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return base::ToInt32(value * factor);
}

}  // namespace converter
