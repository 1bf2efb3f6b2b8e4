/*
 * Turns a position in a view into an entry or pad number, and sets the marks that later drawing
 * searches for. Index 0 from the kernel's cover search means no hit, and a symbol of 0 is turned
 * away before its arrays are asked for.
 */
#include "common/pinout_picking.h"

#include "common/kernel_text.h"
#include "kernel/kernel.h"

namespace common {

namespace {

/// Added to the draw mode, the kernel covers a pad by its padstack's outline.
constexpr std::int32_t kOutlinesOnly = 0x20;

}  // namespace

std::optional<PinoutEntry> PickPinoutEntry(kernel::SymbolId symbol, std::int32_t x, std::int32_t y,
                                           std::int32_t aperture) {
    if (symbol == 0) return std::nullopt;
    const std::int32_t index = kernel::OA_Cover(kernel::S_SymbolEntryArray(symbol), 1, x, y, aperture);
    if (index == 0) return std::nullopt;
    kernel::EntryRec entry{};
    // The number alone is not enough: the caller also gets name and place, so an entry that cannot
    // be read counts as not hit.
    if (!kernel::S_ReadEntry(symbol, index, entry)) return std::nullopt;
    return PinoutEntry{index, PtrToStr(entry.NamePtr), entry.X, entry.Y};
}

std::optional<std::int32_t> PickPinoutPad(kernel::SymbolId package, std::int32_t x, std::int32_t y,
                                          std::int32_t aperture, std::int32_t drawMode, std::int32_t pinCount,
                                          PadHit hit) {
    if (package == 0) return std::nullopt;
    const kernel::Array pads = kernel::S_SymbolEntryArray(package);
    std::int32_t index = kernel::OA_Cover(pads, 1, x, y, aperture);
    // The outline search runs only after the position search fails, so a pad hit at its position
    // wins over one whose outline merely covers the point.
    if (index == 0 && hit == PadHit::Outline) {
        kernel::G_SetDrawMode(drawMode | kOutlinesOnly);
        index = kernel::OA_Cover(pads, 1, x, y, aperture);
        // The draw mode is kernel state shared with the drawing code, so it is put back whether or
        // not a pad was found.
        kernel::G_SetDrawMode(drawMode);
    }
    // A package may have more pads than the part has pins; those extra pads cannot be assigned.
    if (index == 0 || index > pinCount) return std::nullopt;
    return index;
}

void MarkPinoutEntries(const std::array<kernel::SymbolId, 2>& symbols, bool on, std::int32_t bit) {
    for (const kernel::SymbolId symbol : symbols) {
        if (symbol == 0) continue;
        kernel::SymbolHeaderRec header{};
        // The header itself is not used; reading it shows that the symbol still exists before its
        // arrays are changed.
        if (!kernel::S_ReadSymbol(symbol, header)) continue;
        kernel::OA_MaskAll(kernel::S_SymbolItemArray(symbol), 0, bit);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(symbol), on ? bit : 0, bit);
    }
}

}  // namespace common
