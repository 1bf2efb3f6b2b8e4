/*
 * Finds the layers a symbol uses, from its own items and from the items of its padstacks, and
 * hands them to the kernel as two bit masks. MarkUsedLayers joins the two steps, publishing only
 * when the symbol could be read.
 */
#include <array>
#include <cstring>
#include <set>

#include "editor/workspace/layers.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kVisibleLayersTable = 11;

// Kernel arrays count from 1; an item that cannot be read is skipped and the rest still count.
void MarkItems(kernel::Array items, LayerFlags& flags) {
    const std::int32_t count = kernel::OA_GetCount(items);
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::ItemRec rec;
        if (kernel::I_ReadItem(kernel::OA_Object(items, n), rec) != 0) {
            flags[static_cast<std::size_t>(LayerOfByte(rec.Layer))] = 1;
        }
    }
}

}  // namespace

std::optional<LayerFlags> UsedLayers(std::int32_t symbol) {
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(symbol, header) == 0) return std::nullopt;
    LayerFlags flags{};
    MarkItems(kernel::S_SymbolItemArray(symbol), flags);
    const kernel::Map padstacks = kernel::S_SymbolPadStackMap(symbol);
    // Many pads share a padstack; each is looked at once.
    std::set<kernel::Key> seen;
    for (std::int32_t n = 1; n <= header.EntryCount; ++n) {
        kernel::EntryRec pad;
        // PaShiftX serves as the padstack key here. An unreadable entry is passed over before its
        // key is recorded.
        if (kernel::S_ReadEntry(symbol, n, pad) == 0 || !seen.insert(pad.PaShiftX).second) continue;
        MarkItems(kernel::S_PadStackItemArray(kernel::OM_Object(padstacks, pad.PaShiftX)), flags);
    }
    return flags;
}

void PublishActiveLayers(const LayerFlags& flags) {
    const LayerMasks masks = MasksFromFlags(flags);
    // The component mask fills bytes 0 and 1, the solder mask bytes 2 and 3.
    std::array<std::byte, 4> bytes{};
    std::memcpy(bytes.data(), &masks.Component, 2);
    std::memcpy(bytes.data() + 2, &masks.Solder, 2);
    kernel::E_MemCopy(kernel::E_SysTable(kVisibleLayersTable), bytes);
}

// An unreadable symbol leaves both the caller's flags and the kernel's table as they were.
void MarkUsedLayers(LayerFlags& flags, std::int32_t symbol) {
    const auto used = UsedLayers(symbol);
    if (!used) return;
    flags = *used;
    PublishActiveLayers(flags);
}

}  // namespace editor
