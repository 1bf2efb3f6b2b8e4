// The record of a new item, entry or pad, built from the reference points and current settings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "editor/engine/plane.h"
#include "kernel/records.h"

namespace editor::engine {

struct RefPoint {
    bool Shown = false;
    Point At;
};
using RefPoints = std::array<RefPoint, 4>;

/// The attributes that new and changed items take from the settings panel and menus.
struct ItemAttributes {
    std::int32_t LineWidth = 0;
    std::int32_t Gap = 0;
    std::int32_t Colour = 32;
    std::int32_t LineStyle = 0;
    /// Layer number of the current layout layer, without the 0x60 bits.
    std::int32_t LayoutLayer = 0;
    std::int32_t PadstackId = 0;
    std::int32_t DrawColor = 223;
    /// The D and S sizes of the layout panel: a new padstack circle's diameter, a line's length.
    std::int32_t ItemSizeD = 0;
    std::int32_t ItemSizeS = 0;
};

/// How much of a new object is fixed: 0 complete, 1 follows the mouse, 2 the next vertex is
/// wanted, 3 the arc's end, 4 the radius.
enum class PointsUsed : std::int32_t { Complete = 0, Whole = 1, Vertex = 2, ArcEnd = 3, Radius = 4 };

/// Which shape the add options ask for: 0 line, 1 rectangle, 2 circle, 3 arc, 4 triangle, 5 entry.
struct CreateRequest {
    int ShapeOption = -1;
    bool Filled = false;
    bool Hrf = false;
    bool Schematic = true;
    bool Padstack = false;
    Point Mouse;
    RefPoints Refs{};
};

struct NewObject {
    std::int32_t Kind = 0;
    kernel::ItemRec Item{};
    kernel::EntryRec Entry{};
    PointsUsed Used = PointsUsed::Complete;
    /// The point the drag continues from; an arc or circle moves it to its rim.
    Point Mouse;
};

inline constexpr std::int32_t kDefaultItemSize = 1270000;

/// The new object, or empty when no shape is chosen, a line or box has no size or the three
/// points make no arc. `adjust` brings angles into the stored range.
[[nodiscard]] std::optional<NewObject> BuildNewObject(const CreateRequest& request,
                                                      const ItemAttributes& attributes,
                                                      std::int32_t (*adjust)(std::int32_t));

}  // namespace editor::engine
