/*
 * Converts per-layer flags into the two 16-bit masks and splits a drawing into passes. Bits are
 * set and cleared in WithLayer alone, which returns the masks unchanged for a layer outside 0 to
 * 31. LayerPasses may also change the caller's flags.
 */
#include "editor/workspace/layers.h"

namespace editor {
namespace {

bool InRange(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

}  // namespace

LayerMasks MasksFromFlags(const LayerFlags& flags) {
    LayerMasks masks;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Any non-zero flag counts, but WithLayer sets a bit only for exactly 1, hence the
        // literal.
        if (flags[static_cast<std::size_t>(layer)] != 0) masks = WithLayer(masks, layer, 1);
    }
    return masks;
}

LayerMasks WithLayer(LayerMasks masks, int layer, int on) {
    if (!InRange(layer)) return masks;
    std::uint16_t& mask = layer < 16 ? masks.Component : masks.Solder;
    // Layer 20 becomes bit 4 of Solder.
    const auto bit = static_cast<std::uint16_t>(1U << (layer % 16));
    mask = static_cast<std::uint16_t>(on == 1 ? mask | bit : mask & ~bit);
    return masks;
}

LayerMasks OnlyLayer(int layer) {
    return WithLayer(LayerMasks{}, layer, 1);
}

std::vector<LayerMasks> LayerPasses(LayerMasks visible, LayerFlags& flags, const LayerOrder& order) {
    const int active = InRange(order.ActiveLayer) ? order.ActiveLayer : 0;
    const auto activeFlag = static_cast<std::size_t>(active);
    const bool onTop = order.ActiveLayerOnTop != 0;
    if (order.StackedLayers == 0) {
        if (!onTop) return {visible};
        return {WithLayer(visible, active, 0), OnlyLayer(active)};
    }
    std::vector<LayerMasks> passes;
    // Cleared so that the loop skips it: flags 0, 2 and 5 with layer 2 active give the passes 5,
    // 0, 2.
    if (onTop) flags[activeFlag] = 0;
    for (int layer = kLayerCount - 1; layer >= 0; --layer) {
        if (flags[static_cast<std::size_t>(layer)] != 0) passes.push_back(OnlyLayer(layer));
    }
    if (onTop) {
        flags[activeFlag] = 1;
        passes.push_back(OnlyLayer(active));
    }
    return passes;
}

}  // namespace editor
