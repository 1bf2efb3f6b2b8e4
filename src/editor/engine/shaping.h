// Reshaping an item at its free point: the pure rules of every item kind.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/engine/grips.h"
#include "kernel/records.h"

namespace editor::engine {

/// How an arc follows the mouse: bend through it, change the radius only, or move one end.
enum class ArcMode { Bend, Radius, End };

/// Makes the grabbed corner the item's free point before reshaping. Arcs are left to the caller,
/// which normalises their angles through the kernel.
void NormaliseForShaping(kernel::ItemRec& item, const GripGeometry& grips);

/// Moves the free point of `item` (or, for a text, sizes `text` by the point). False, with
/// nothing changed, for a point on the item's own position or an arc that cannot be made.
/// `adjust` brings an angle in thousandths of a degree into the stored range.
[[nodiscard]] bool ShapeItemFromPoint(kernel::ItemRec& item, kernel::ItemRec& text, std::int32_t kind,
                                      std::int32_t x, std::int32_t y, ArcMode arc, const GripGeometry& grips,
                                      std::string_view textString, std::int32_t (*adjust)(std::int32_t));

/// The character cell a text gets when it is sized by a point: the dragged extents over six,
/// the width shared by its characters, never below 1.
struct CharCell {
    std::int32_t Width = 1;
    std::int32_t Height = 1;
};
[[nodiscard]] CharCell SizeTextByPoint(double dx, double dy, double textAngle, std::size_t characters);

}  // namespace editor::engine
