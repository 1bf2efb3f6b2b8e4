// Symbols, items and entries through the renderer: items in their layer colours, pins as markers of
// fixed pixel size, pads as their padstack's items.
#include "platform/kernel/render/draw_scope.h"
#include "platform/kernel/render/palette.h"
#include "platform/kernel/render/shape_geometry.h"
#include "platform/kernel/renderer.h"

namespace kernel::impl {

namespace {

// Marker sizes do not pass through the placement, which moves only the marker's centre.
constexpr double kPinHalf = 4;  // pixels
constexpr double kPinRing = 6;

// Layer visibility is tested here, so single items, symbol items and padstack items all obey it.
// Status masks are left to the caller.
void PaintItem(DrawScope& scope, Canvas& canvas, const Item& item, const Affine& place,
               std::uint32_t visible) {
    if (!LayerVisible(item.Rec.Layer, visible)) return;
    canvas.Draw(PlaceItem(item, place), scope.ItemInk(item));
}

// Draws a pin marker for a symbol that is not a layout, otherwise a pad. Pin markers ignore layer
// visibility, as the entry's layer is not consulted; pads are filtered item by item.
void PaintEntry(DrawScope& scope, Canvas& canvas, const Symbol& symbol, const Entry& entry,
                const Affine& place, std::int32_t mode, std::uint32_t visible) {
    if (!symbol.IsLayout()) {
        const Ink ink{scope.PenColour(), 1, 0, false};
        const double ring = (entry.Status & kEntryPinoutVisible) != 0 ? kPinRing : 0;
        canvas.Marker(place.Apply({static_cast<double>(entry.X), static_cast<double>(entry.Y)}), kPinHalf,
                      ring, ink);
        return;
    }
    const PadStack* stack = PadStackOf(symbol, entry);
    if (!stack) return;  // a bare point
    // In this mode the frame replaces the padstack's items. A pad with no visible item outside the
    // relief ones has no corners, so nothing is drawn for it.
    if ((mode & kModePadFrames) != 0) {
        if (const auto corners = PadFrameCorners(symbol, entry, place, visible)) {
            canvas.Polygon(corners->data(), 4, Ink{scope.PenColour(), 1, 0, false});
        }
        return;
    }
    // The items are stored relative to the pad, so one combined placement serves the whole stack.
    const Affine at = PadPlacement(entry, place);
    for (const auto& item : stack->Items.Elements) {
        if (!IsReliefItem(*item)) PaintItem(scope, canvas, *item, at, visible);
    }
}

}  // namespace

void Renderer::DrawSymbol(const Symbol& symbol, std::int32_t itemMask, std::int32_t entryMask,
                          const Placement& place) {
    DrawScope scope(*state_);
    Canvas* canvas = scope.Target();
    if (!canvas) return;
    const Affine at = Affine::Place(place);
    // Read once, so the whole symbol is drawn with the same set of visible layers.
    const std::uint32_t visible = VisibleLayers(state_->Tables);
    for (const auto& item : symbol.Items.Elements) {
        if (MatchesMask(item->Status, itemMask)) PaintItem(scope, *canvas, *item, at, visible);
    }
    // Entries follow the items, so pins and pads are painted after the symbol's own drawing.
    for (const auto& entry : symbol.Entries.Elements) {
        if (MatchesMask(entry->Status, entryMask))
            PaintEntry(scope, *canvas, symbol, *entry, at, state_->Mode, visible);
    }
}

void Renderer::DrawItem(const Item& item, const Placement& place) {
    DrawScope scope(*state_);
    if (Canvas* canvas = scope.Target())
        PaintItem(scope, *canvas, item, Affine::Place(place), VisibleLayers(state_->Tables));
}

// Takes no mask: the entry is drawn whatever its status. The symbol is still needed, to tell pin
// from pad and to find the padstack.
void Renderer::DrawEntry(const Symbol& symbol, const Entry& entry, const Placement& place) {
    DrawScope scope(*state_);
    if (Canvas* canvas = scope.Target()) {
        PaintEntry(scope, *canvas, symbol, entry, Affine::Place(place), state_->Mode,
                   VisibleLayers(state_->Tables));
    }
}

}  // namespace kernel::impl
