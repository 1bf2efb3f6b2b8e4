// An item as a shape in the world: what geometry frames and hits and what the renderer draws.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/kernel/model.h"
#include "platform/kernel/render/affine.h"

namespace kernel::impl {

enum class ShapeKind : std::uint8_t { Polyline, Polygon, Circle, Arc, Text };

struct Shape {
    ShapeKind Kind = ShapeKind::Polyline;
    std::array<Vec, 4> Points{};  // polyline and polygon corners; a text's origin is Points[0]
    int Count = 0;
    Vec Centre;         // circle and arc
    double Radius = 0;  // circle and arc
    double Start = 0;   // arc, radians
    double Sweep = 0;   // arc, radians, above 0; 2 pi or more is a full turn
    Vec U, V;           // text: one cell's advance and the cell's height, placed
    std::string_view Text;
    double HalfWidth = 0;
    bool Filled = false;
    int Dash = 0;  // line style 0 to 4

    bool FullTurn() const { return Sweep >= 2 * kPi - 1e-12; }
    /// The text's box of cells, counter-clockwise from its origin.
    std::array<Vec, 4> TextBox() const;
    Vec ArcPoint(double t) const { return Centre + Vec{std::cos(t), std::sin(t)} * Radius; }
};

/// Solder-side layers run their texts mirrored.
inline bool IsSolderTextLayer(std::uint8_t layer) {
    return layer >= 112 && layer <= 127;
}
/// Only layer indexes 96 to 127 can be hidden; bit n of visibleLayers is layer 96 + n.
inline bool LayerVisible(std::uint8_t layer, std::uint32_t visibleLayers) {
    return layer < 96 || layer > 127 || ((visibleLayers >> (layer - 96)) & 1u) != 0;
}
/// Low byte 0 marks a thermal relief item.
inline bool IsReliefItem(const Item& item) {
    return (item.Status & 0xFF) == 0;
}
/// A mask matches any of its bits; -1 matches everything.
inline bool MatchesMask(std::int32_t status, std::int32_t mask) {
    return mask == -1 || (status & mask) != 0;
}

/// The item placed by `place`.
Shape PlaceItem(const Item& item, const Affine& place);
/// A turned rectangle from its four corners.
Shape PolygonShape(const std::array<Vec, 4>& corners, double halfWidth, bool filled);

/// Where pad n of the symbol sits: turned by its rotation, moved to its position, then placed.
Affine PadPlacement(const Entry& pad, const Affine& place);
/// The padstack a pad names, or null for a bare point.
const PadStack* PadStackOf(const Symbol& symbol, const Entry& pad);

}  // namespace kernel::impl
