/*
 * Collects pad places and outline items for a generator and turns its double coordinates into
 * whole database units. Values pass through Coord, which does not stop at one outside the world
 * but sets a flag and stores 0. The generator can thus place everything without testing each step,
 * and Take gives the verdict once at the end.
 */
#include "editor/wizards/package/package_layout.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "editor/wizards/package/package_checks.h"

namespace editor::wizards {

std::int64_t RoundWhole(double v) {
    // Beyond 64 bits the value is far outside the world, which the caller refuses.
    return base::RoundHalfEven<std::int64_t>(v).value_or(INT64_MAX);
}

void NormalisePadRotations(PadTable& pads, std::int32_t pinCount) {
    // Angles of exactly 180 stay, 270 becomes -90. The table needs pinCount + 1 elements, since
    // pad 0 is skipped.
    for (std::int32_t i = 1; i <= pinCount; ++i)
        if (pads[i].PadRotation > 180) pads[i].PadRotation -= 360;
}

LayoutBuilder::LayoutBuilder(const GeneratorInput& input) : style_(input.Style) {
    // A negative count would turn into a huge size in the cast below.
    const std::int32_t n = std::max(input.Params.PinCount, 0);
    layout_.Pads.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i)
        layout_.Pads[static_cast<std::size_t>(i - 1)].Rotation = Rotation(input.Pads[i].PadRotation);
}

std::int32_t LayoutBuilder::Rotation(std::int32_t degrees) {
    // Multiplied in 64 bits, as large angles in thousandths exceed 32. The remainder keeps its
    // sign: 360 gives 0, -90 gives -90000.
    return static_cast<std::int32_t>(std::int64_t{degrees} * 1000 % 360000);
}

std::int32_t LayoutBuilder::Coord(double v) {
    const std::int64_t whole = RoundWhole(v);
    if (whole < -kWorldLimit || whole > kWorldLimit) {
        outOfWorld_ = true;
        return 0;
    }
    return static_cast<std::int32_t>(whole);
}

void LayoutBuilder::Place(std::int32_t pad, double x, double y, std::int32_t rotationDegrees) {
    auto& placed = layout_.Pads[static_cast<std::size_t>(pad - 1)];
    placed.X = Coord(x);
    placed.Y = Coord(y);
    placed.Rotation = Rotation(rotationDegrees);
    layout_.PlaceOrder.push_back(pad);
}

kernel::ItemRec LayoutBuilder::Item(std::int32_t type, double x, double y) {
    kernel::ItemRec item;
    item.Type = type;
    item.Stat = 1;
    item.X = Coord(x);
    item.Y = Coord(y);
    item.Layer = kOutlineLayerByte;
    item.Width = style_.LineWidth;
    item.Gap = style_.Airgap;
    return item;
}

// The far corner is run through Coord only for its flag: position and size may each be in range
// while their sum is not.
void LayoutBuilder::AddRectangle(double x, double y, double width, double height) {
    kernel::ItemRec item = Item(kernel::kItemRectangle, x, y);
    item.P1 = Coord(width);
    item.P2 = Coord(height);
    (void)Coord(x + width);
    (void)Coord(y + height);
    layout_.Items.push_back(item);
}

void LayoutBuilder::AddOutline(const GeneratorInput& input) {
    const PackageParams& params = input.Params;
    if (params.OutlineWidth == 0 || params.OutlineLength == 0) return;
    AddRectangle(input.Offsets.X, input.Offsets.Y, params.OutlineWidth,
                 -static_cast<double>(params.OutlineLength));
}

void LayoutBuilder::AddLine(double x, double y, double dx, double dy, std::int32_t airgap) {
    kernel::ItemRec item = Item(kernel::kItemLine, x, y);
    // Replaces the style's airgap that Item has set.
    item.Gap = airgap;
    item.P1 = Coord(dx);
    item.P2 = Coord(dy);
    layout_.Items.push_back(item);
}

void LayoutBuilder::AddCircle(double radius) {
    kernel::ItemRec item = Item(kernel::kItemCircle, 0, 0);
    item.P1 = Coord(radius);
    layout_.Items.push_back(item);
}

void LayoutBuilder::SetReference(double x, double y) {
    layout_.ReferenceText = {Coord(x), Coord(y)};
}

// Moves the layout out, so the builder is spent after a successful call.
std::optional<PackageLayout> LayoutBuilder::Take() {
    if (outOfWorld_) return std::nullopt;
    return std::move(layout_);
}

}  // namespace editor::wizards
