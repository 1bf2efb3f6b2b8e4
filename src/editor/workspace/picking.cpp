/*
 * Finds the object under a point and returns its index with a kind. PickObjectAt lets the kernel
 * search the symbol's entries and turns to its items only when no entry is hit. PickEntryText is a
 * separate search that works out each marker's rectangle itself and tests the point against it.
 */
#include "editor/workspace/picking.h"

#include "editor/workspace/edit_session.h"
#include "editor/workspace/number_text.h"
#include "editor/workspace/picked_object.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kNotPickable = 0x20;
constexpr std::int32_t kOutlinesOnly = 0x20;

}  // namespace

std::optional<Pick> PickObjectAt(kernel::SymbolId symbol, std::int32_t x, std::int32_t y,
                                 std::int32_t aperture, std::int32_t editDomain, std::int32_t drawMode) {
    if (symbol == 0) return std::nullopt;
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    std::int32_t index = kernel::OA_Cover(entries, 1, x, y, aperture);
    if (index == 0 && editDomain == kDomainLayout) {
        // The draw mode is kernel state that outlasts this call, so the extra bit is set for the
        // second search only and the caller's mode is put back before any return.
        kernel::G_SetDrawMode(drawMode | kOutlinesOnly);
        index = kernel::OA_Cover(entries, 1, x, y, aperture);
        kernel::G_SetDrawMode(drawMode);
    }
    if (index != 0) return Pick{index, editDomain == kDomainLayout ? kPickedPad : kPickedEntry};
    const kernel::Array items = kernel::S_SymbolItemArray(symbol);
    index = kernel::OA_Cover(items, 1, x, y, aperture);
    // The index is tested first, so that no object is asked for under 0.
    if (index == 0 || (kernel::O_GetStatus(kernel::OA_Object(items, index)) & kNotPickable) != 0)
        return std::nullopt;
    return Pick{index, 0};
}

std::optional<Pick> PickEntryText(kernel::SymbolId symbol, std::int32_t x, std::int32_t y,
                                  std::int32_t aperture, const EditorSettings& settings) {
    // Takes the size after the current one and wraps round: the last index gives place 0.
    const kernel::TextSizeRec& size =
        settings.EditTextSizes[static_cast<std::size_t>(settings.TextSizeIndex + 1) %
                               settings.EditTextSizes.size()];
    kernel::G_SetTextMode(0, size.CharWidth, size.CharHeight);
    kernel::TextExtentRec marker;
    kernel::G_GetTextSize(size.CharWidth, size.CharHeight, 2, marker);
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    for (std::int32_t n = 0; (n = kernel::OA_SearchMask(entries, n + 1, 1)) != 0;) {
        kernel::EntryRec entry;
        if (kernel::S_ReadEntry(symbol, n, entry) == 0) continue;
        // The marker is centred on the entry's shifted point: X 1000, shift 200 and width 100 give
        // a corner at 1150. The sum is made in double, so it cannot overflow; a corner
        // RoundToInt32 gives no value for skips the entry.
        const auto cornerX = RoundToInt32(static_cast<double>(entry.X) + entry.PaShiftX - marker.Width / 2.0);
        const auto cornerY =
            RoundToInt32(static_cast<double>(entry.Y) + entry.PaShiftY - marker.Height / 2.0);
        if (!cornerX || !cornerY) continue;
        if (kernel::DB_CoverRectangle(x, y, aperture, *cornerX, *cornerY, marker.Width, marker.Height) != 0) {
            return Pick{n, kPickedPinText};
        }
    }
    return std::nullopt;
}

}  // namespace editor
