/*
 * Turns 64-bit coordinates into 32-bit item records and hands them to the sink, along with entries
 * and their positions. Each drawing call checks its geometry with Fits, fills a record through
 * Shape and passes it to Add. The first failure stays in the builder and turns later calls into
 * no-ops, so a caller can issue a whole drawing and look at Result once at the end.
 */
#include "editor/wizards/symbol/item_builder.h"

#include <cmath>

namespace editor::wizard {
namespace {

constexpr std::int32_t kRegularItem = 1;
constexpr std::uint8_t kSymbolLayer = 32;

// The casts are plain narrowing, so callers must have passed the position through Fits first.
kernel::ItemRec Shape(std::int32_t type, std::int64_t x, std::int64_t y, std::int32_t width,
                      std::uint8_t flags) {
    kernel::ItemRec item;
    item.Type = type;
    item.Stat = kRegularItem;
    item.X = static_cast<std::int32_t>(x);
    item.Y = static_cast<std::int32_t>(y);
    item.Layer = kSymbolLayer;
    item.Flags = flags;
    item.Width = width;
    return item;
}

}  // namespace

// Subtracts the distance to the nearest whole number, with ties going to the even one: 2.5 gives
// 2, 3.5 gives 4 and -2.5 gives -2.
std::int64_t RoundHalf(double value) {
    return static_cast<std::int64_t>(value - std::remainder(value, 1.0));
}

bool ItemBuilder::Fits(std::initializer_list<std::int64_t> values) {
    for (const std::int64_t v : values)
        if (!InWorld(v)) {
            Fail(GenerateResult::BeyondWorld);
            return false;
        }
    // Returns Ok() rather than true, so good values are still refused after an earlier failure;
    // this is what makes the drawing calls stop.
    return Ok();
}

void ItemBuilder::Add(kernel::ItemRec& item, std::string_view text) {
    if (!sink_.AddItem(item, text)) Fail(GenerateResult::ItemFailed);
}

void ItemBuilder::Line(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy, std::int32_t width,
                       std::uint8_t flags) {
    // Checking both ends also bounds the offset: dx can reach at most 440000000 either way, which
    // still fits 32 bits.
    if (!Fits({x, y, x + dx, y + dy})) return;
    kernel::ItemRec item = Shape(kernel::kItemLine, x, y, width, flags);
    item.P1 = static_cast<std::int32_t>(dx);
    item.P2 = static_cast<std::int32_t>(dy);
    Add(item, {});
}

void ItemBuilder::Circle(std::int64_t x, std::int64_t y, std::int64_t r, std::int32_t width,
                         std::uint8_t flags) {
    if (!Fits({x - r, y - r, x + r, y + r})) return;
    kernel::ItemRec item = Shape(kernel::kItemCircle, x, y, width, flags);
    item.P1 = static_cast<std::int32_t>(r);
    Add(item, {});
}

void ItemBuilder::Arc(std::int64_t x, std::int64_t y, std::int64_t r, std::int32_t start, std::int32_t sweep,
                      std::int32_t width) {
    // The box of the full circle is tested, so an arc is refused even when only its undrawn part
    // would leave the world.
    if (!Fits({x - r, y - r, x + r, y + r})) return;
    kernel::ItemRec item = Shape(kernel::kItemArc, x, y, width, 0);
    item.P1 = static_cast<std::int32_t>(r);
    item.P2 = sink_.AngleAdj(start);
    item.P3 = sink_.AngleAdj(sweep);
    Add(item, {});
}

void ItemBuilder::Rectangle(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                            std::int32_t width) {
    // The size is held to the limit as well as the corners: a rectangle from -150000000 to
    // 150000000 is refused for its width of 300000000.
    if (!Fits({x, y, x + w, y + h, w, h})) return;
    kernel::ItemRec item = Shape(kernel::kItemRectangle, x, y, width, 0);
    item.P1 = static_cast<std::int32_t>(w);
    item.P2 = static_cast<std::int32_t>(h);
    Add(item, {});
}

void ItemBuilder::Triangle(std::int64_t x, std::int64_t y, std::int64_t p1, std::int64_t p2, std::int64_t p3,
                           std::int64_t p4, std::uint8_t flags) {
    // p1, p2 and p3, p4 are offsets from (x, y) to the other two corners, not positions.
    if (!Fits({x, y, x + p1, y + p2, x + p3, y + p4})) return;
    kernel::ItemRec item = Shape(kernel::kItemTriangle, x, y, 0, flags);
    item.P1 = static_cast<std::int32_t>(p1);
    item.P2 = static_cast<std::int32_t>(p2);
    item.P3 = static_cast<std::int32_t>(p3);
    item.P4 = static_cast<std::int32_t>(p4);
    Add(item, {});
}

void ItemBuilder::Text(std::int64_t x, std::int64_t y, std::int32_t angle, const kernel::TextSizeRec& size,
                       std::int32_t stat, std::uint8_t layer, std::string_view text) {
    // Only the anchor point is checked, not how far the text runs from it.
    if (!Fits({x, y})) return;
    kernel::ItemRec item = Shape(kernel::kItemText, x, y, size.LineWidth, 0);
    item.Stat = stat;
    item.Layer = layer;
    item.Angle = sink_.AngleAdj(angle);
    item.P1 = size.CharWidth;
    item.P2 = size.CharHeight;
    Add(item, text);
}

std::int32_t ItemBuilder::NewEntry(const wizard::NewEntry& entry) {
    if (!Ok()) return 0;
    const std::int32_t n = sink_.AddEntry(entry);
    if (n == 0) Fail(GenerateResult::EntryFailed);
    return n;
}

void ItemBuilder::Place(std::int32_t n, std::int64_t x, std::int64_t y, std::int32_t shiftX,
                        std::int32_t shiftY, std::int32_t angle) {
    // A zero number means NewEntry has already recorded the failure, so nothing is added here.
    if (n == 0 || !Fits({x, y})) return;
    sink_.PlaceEntry(n, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), shiftX, shiftY,
                     sink_.AngleAdj(angle));
}

std::int32_t ItemBuilder::Entry(const wizard::NewEntry& entry, std::int64_t x, std::int64_t y,
                                std::int32_t shiftX, std::int32_t shiftY, std::int32_t angle) {
    // Tested before the entry is appended, so a position outside the world leaves no unplaced
    // entry in the sink.
    if (!Fits({x, y})) return 0;
    const std::int32_t n = NewEntry(entry);
    Place(n, x, y, shiftX, shiftY, angle);
    return n;
}

}  // namespace editor::wizard
