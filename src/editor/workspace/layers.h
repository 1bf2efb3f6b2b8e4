// Which layers the kernel draws, and in which order the view draws a package's layers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace editor {

inline constexpr int kLayerCount = 32;

/// The kernel's visible-layer masks: bit i of `Component` is layer i, bit i of `Solder` layer 16 + i.
struct LayerMasks {
    std::uint16_t Component = 0;
    std::uint16_t Solder = 0;

    friend bool operator==(const LayerMasks&, const LayerMasks&) = default;
};

/// The editor's active flags by layer: 1 drawn, 0 not.
using LayerFlags = std::array<std::int32_t, kLayerCount>;

[[nodiscard]] constexpr LayerFlags AllLayers() {
    LayerFlags flags{};
    for (auto& flag : flags) flag = 1;
    return flags;
}

[[nodiscard]] LayerMasks MasksFromFlags(const LayerFlags& flags);

/// Sets a layer's bit when `on` is 1 and clears it for any other value; other layers stay.
[[nodiscard]] LayerMasks WithLayer(LayerMasks masks, int layer, int on);

[[nodiscard]] LayerMasks OnlyLayer(int layer);

/// The layer an item's layer byte names.
[[nodiscard]] constexpr int LayerOfByte(std::uint8_t layerByte) {
    return layerByte & 0x1F;
}

struct LayerOrder {
    int ActiveLayer = 0;
    std::int32_t ActiveLayerOnTop = 0;
    std::int32_t StackedLayers = 0;
};

/// The masks of each drawing pass, in order: one pass, the active layer after the rest, or every
/// active layer alone from 31 down. With the active layer on top it is always drawn last, and in
/// stacked mode its flag is set afterwards.
[[nodiscard]] std::vector<LayerMasks> LayerPasses(LayerMasks visible, LayerFlags& flags,
                                                  const LayerOrder& order);

/// The layers a symbol's items and its pads' padstacks use; nothing when the symbol cannot be read.
[[nodiscard]] std::optional<LayerFlags> UsedLayers(std::int32_t symbol);

/// Makes the flagged layers the ones the kernel draws.
void PublishActiveLayers(const LayerFlags& flags);

/// Flags exactly the layers a symbol uses and publishes them, so that a preview of it shows every
/// one; nothing changes when the symbol cannot be read.
void MarkUsedLayers(LayerFlags& flags, std::int32_t symbol);

}  // namespace editor
