/*
 * Turns a point and a size into marker strokes, and a zoom factor into marker sizes. Nothing is
 * drawn here, and every computed coordinate is limited to the 32-bit range.
 */
#include "editor/workspace/reference_markers.h"

#include <algorithm>
#include <limits>

namespace editor {
namespace {

std::int32_t Clamped(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t MarkerSize(std::int32_t zoomFactor, bool schematic) {
    return Clamped(std::int64_t{zoomFactor} * (schematic ? 8 : 16));
}

// At zoom 10 a full-size marker gives 160 with `layoutMode` and 320 without it.
std::int32_t CrossMarkerHalf(std::int32_t zoomFactor, bool small, bool layoutMode) {
    const std::int64_t pixels = (small ? 8 : 16) * (layoutMode ? 1 : 2);
    return Clamped(std::int64_t{zoomFactor} * pixels);
}

MarkerShape ReferenceMarker(int index, std::int32_t x, std::int32_t y, std::int32_t f) {
    const std::int64_t px = x, py = y, d = f;
    const auto at = [](std::int64_t v) { return Clamped(v); };
    MarkerShape shape;
    if (index >= 0 && index <= 2) {
        shape.Triangle = true;
        // Each row holds the offsets of the two far corners in units of f; the first corner is the
        // point itself. Index 0 at (100, 100) with f 10 gives (110, 110) and (110, 90).
        constexpr std::array<std::array<int, 4>, 3> kOffsets{{{1, 1, 1, -1}, {-1, 1, 1, 1}, {-1, 1, -1, -1}}};
        const auto& o = kOffsets[static_cast<std::size_t>(index)];
        shape.Corners = {x, y, at(px + o[0] * d), at(py + o[1] * d), at(px + o[2] * d), at(py + o[3] * d)};
        return shape;
    }
    // Halving drops the remainder, so f 1 would give radius 0 without the lower limit.
    shape.Radius = std::max(f / 2, 1);
    if (index == 3) {
        shape.Lines = {{x, at(py + d), x, at(py - d)}, {at(px + d), y, at(px - d), y}};
    } else {
        // Every index other than 0 to 3 ends here, negative ones too.
        shape.Lines = {{at(px - d), at(py + d), at(px + d), at(py - d)},
                       {at(px + d), at(py + d), at(px - d), at(py - d)}};
    }
    return shape;
}

}  // namespace editor
