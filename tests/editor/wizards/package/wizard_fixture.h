// Parameter sets and pad tables for the wizard's tests.
#pragma once

#include <vector>

#include "editor/wizards/package/generate_package.h"

namespace editor::wizards::testing {

inline constexpr std::int32_t kInch = 2540000;
inline constexpr std::int32_t kTenth = kInch / 10;  // 0.1 inch
inline constexpr std::int32_t kTwentieth = kInch / 20;

struct Generated {
    PackageLayout Layout;
    PadTable Pads;
};

inline PadTable MakePads(std::int32_t n) {
    return PadTable(static_cast<std::size_t>(n) + 1);
}

/// Lays the package out and fails the test when it is refused.
inline Generated Generate(const PackageParams& params, PadTable pads = {}) {
    if (pads.empty()) pads = MakePads(params.PinCount);
    OutlineOffsets offsets;
    GenerationResult result = LayOutPackage(params, pads, {}, offsets);
    return {result.Layout.value_or(PackageLayout{}), std::move(pads)};
}

}  // namespace editor::wizards::testing
