/*
 * Finds the symbol entry or the package pad at a point, and marks or unmarks the entries of a pair
 * of symbols. Both picks go through PickObjectAt and give nothing when the object hit is of
 * another kind.
 */
#include "editor/parts/pinout_picking.h"

#include "common/kernel_text.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/picking.h"
#include "kernel/kernel.h"

namespace editor::parts {

std::optional<PinoutEntry> PickPinoutEntry(kernel::SymbolId symbol, std::int32_t x, std::int32_t y,
                                           std::int32_t aperture) {
    const auto pick = editor::PickObjectAt(symbol, x, y, aperture, kDomainSchematic, 0);
    if (!pick || pick->Kind != kPickedEntry) return std::nullopt;
    // The pick yields only an index; the record adds the name and the entry's own position, which
    // need not be the point given.
    kernel::EntryRec entry{};
    if (!kernel::S_ReadEntry(symbol, pick->Index, entry)) return std::nullopt;
    return PinoutEntry{pick->Index, common::PtrToStr(entry.NamePtr), entry.X, entry.Y};
}

std::optional<std::int32_t> PickPinoutPad(kernel::SymbolId package, std::int32_t x, std::int32_t y,
                                          std::int32_t aperture, std::int32_t drawMode,
                                          std::int32_t pinCount) {
    const auto pick = editor::PickObjectAt(package, x, y, aperture, kDomainLayout, drawMode);
    // A pad numbered above the pin count is no hit: with 14 pins, pad 15 gives nothing.
    if (!pick || pick->Kind != kPickedPad || pick->Index > pinCount) return std::nullopt;
    return pick->Index;
}

void MarkPinoutEntries(const std::array<kernel::SymbolId, 2>& symbols, bool on, std::int32_t bit) {
    for (const kernel::SymbolId symbol : symbols) {
        if (symbol == 0) continue;
        kernel::SymbolHeaderRec header{};
        if (!kernel::S_ReadSymbol(symbol, header)) continue;
        // The items lose the bit in either case; the entries alone can take it.
        kernel::OA_MaskAll(kernel::S_SymbolItemArray(symbol), 0, bit);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(symbol), on ? bit : 0, bit);
    }
}

}  // namespace editor::parts
