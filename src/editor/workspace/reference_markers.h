// The reference markers of the edit view: the three points of the reference-point options, the
// readout's reference point and the padstack's origin, as the strokes that draw them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace editor {

/// Marker slots 0 to 2 belong to the first three reference-point options; slot 3 is the readout's
/// reference point. Index 4, which has no slot, is the padstack's origin.
inline constexpr int kMarkerSlots = 4;
inline constexpr int kOriginMarker = 4;

struct MarkerSlot {
    std::int32_t Kind = 0;
    std::int32_t Present = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

using MarkerSlots = std::array<MarkerSlot, kMarkerSlots>;

struct MarkerLine {
    std::int32_t X1, Y1, X2, Y2;
};

/// A marker's strokes at (x, y) with size f (database units): a filled triangle pointing at the
/// point for indexes 0 to 2; a circle of radius f / 2 (at least 1) with a plus (3) or a diagonal
/// cross (4).
struct MarkerShape {
    bool Triangle = false;
    std::array<std::int32_t, 6> Corners{};
    std::int32_t Radius = 0;
    std::vector<MarkerLine> Lines;
};

[[nodiscard]] MarkerShape ReferenceMarker(int index, std::int32_t x, std::int32_t y, std::int32_t f);

/// The marker size: eight pixels at the zoom in the schematic domain, sixteen otherwise.
[[nodiscard]] std::int32_t MarkerSize(std::int32_t zoomFactor, bool schematic);

/// Half the arm of a cross marker: 16 pixels at the zoom, 8 when small, both doubled where the
/// domain draws with the schematic mode 0.
[[nodiscard]] std::int32_t CrossMarkerHalf(std::int32_t zoomFactor, bool small, bool layoutMode);

}  // namespace editor
