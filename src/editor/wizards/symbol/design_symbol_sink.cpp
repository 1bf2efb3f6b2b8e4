/*
 * Writes generated symbols into the open design through the kernel, and measures, shifts, marks,
 * finds and deletes symbols there. `Create` must come first, since the sink's other writing
 * methods and `Frame` work on the symbol id it stores. The free functions take an id instead and
 * keep no state.
 */
#include "editor/wizards/symbol/design_symbol_sink.h"

#include <algorithm>
#include <string>

#include "editor/workspace/symbol_services.h"
#include "kernel/kernel.h"

namespace editor::wizard {
namespace {

constexpr std::int32_t kRegularEntry = 1;

void Widen(kernel::ExtentRec& into, const kernel::ExtentRec& box) {
    into.Xmin = std::min(into.Xmin, box.Xmin);
    into.Ymin = std::min(into.Ymin, box.Ymin);
    into.Xmax = std::max(into.Xmax, box.Xmax);
    into.Ymax = std::max(into.Ymax, box.Ymax);
}

}  // namespace

kernel::SymbolId DesignSymbolSink::Create(std::string_view name) {
    symbol_ = kernel::S_CreateSymbol(0, name);
    return symbol_;
}

std::int32_t DesignSymbolSink::AddEntry(const NewEntry& entry) {
    kernel::EntryRec rec;
    rec.Mask = entry.Mask;
    rec.SwapLevel = entry.SwapLevel;
    // Entry numbers start at 1, so 0 can tell the caller that the entry was not added.
    return editor::AddEntry(symbol_, rec, entry.Name, entry.SimName, kAppend).value_or(0);
}

void DesignSymbolSink::PlaceEntry(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t shiftX,
                                  std::int32_t shiftY, std::int32_t angle) {
    kernel::EntryRec rec;
    rec.X = x;
    rec.Y = y;
    rec.PaShiftX = shiftX;
    rec.PaShiftY = shiftY;
    rec.PaAngle = angle;
    editor::PlaceEntry(symbol_, n, rec, {}, false);
}

bool DesignSymbolSink::AddItem(const kernel::ItemRec& item, std::string_view text) {
    return AddItemToOwner(OwnerKind::Symbol, symbol_, item, text).has_value();
}

kernel::ExtentRec DesignSymbolSink::Frame() {
    return SymbolFrame(symbol_);
}

kernel::TextExtentRec DesignSymbolSink::TextSize(std::int32_t charW, std::int32_t charH, std::int32_t count) {
    kernel::TextExtentRec rec;
    kernel::G_GetTextSize(charW, charH, count, rec);
    return rec;
}

std::int32_t DesignSymbolSink::AngleAdj(std::int32_t angle) {
    return kernel::G_AngleAdj(angle);
}

kernel::ExtentRec SymbolFrame(kernel::SymbolId symbol) {
    // Sets the kernel's component location to zero ahead of both measurements, so that they are
    // taken from the same place.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items, entries;
    const bool hasItems = kernel::S_FrameSymbolItems(symbol, -1, items) != 0;
    const bool hasEntries = kernel::S_FrameSymbolEntries(symbol, -1, entries) != 0;
    if (!hasItems) items = {};
    if (!hasEntries) entries = {};
    // Widens only when both parts exist. Zeros standing for a missing part would pull the origin
    // into the frame: items from 100 to 200 without entries would measure 0 to 200.
    if (hasItems && hasEntries) Widen(items, entries);
    return hasItems ? items : entries;
}

// `first` is read once and stays the offset for both loops, even after entry 1 itself has moved.
// With entry 1 at (300, -200), an item at (500, 100) goes to (200, 300). Nothing is written when
// the entry cannot be read or already lies at the origin.
void AnchorAtEntryOne(kernel::SymbolId symbol) {
    if (symbol < 1) return;
    kernel::EntryRec first;
    if (kernel::S_ReadEntry(symbol, 1, first) == 0 || (first.X == 0 && first.Y == 0)) return;
    const kernel::Array items = kernel::S_SymbolItemArray(symbol);
    const std::int32_t itemCount = kernel::OA_GetCount(items);
    for (std::int32_t n = 1; n <= itemCount; ++n) {
        kernel::ItemRec rec;
        if (kernel::I_ReadItem(kernel::S_SymbolItem(symbol, n), rec) == 0) continue;
        rec.X -= first.X;
        rec.Y -= first.Y;
        // Text items have an update call of their own; the other types share one.
        if (rec.Type == kernel::kItemText)
            UpdateTextItem(symbol, n, rec);
        else
            UpdateSymbolItem(symbol, n, rec);
    }
    const std::int32_t entryCount = kernel::OA_GetCount(kernel::S_SymbolEntryArray(symbol));
    for (std::int32_t n = 1; n <= entryCount; ++n) {
        const kernel::Object entry = kernel::S_Entry(symbol, n);
        kernel::EntryRec rec;
        // Entries without the regular status bit, and those that cannot be read, keep their
        // position.
        if ((kernel::O_GetStatus(entry) & kRegularEntry) == 0 || kernel::S_ReadEntry(symbol, n, rec) == 0)
            continue;
        kernel::O_ChangePosition(entry, rec.X - first.X, rec.Y - first.Y);
    }
}

void MarkSymbol(kernel::SymbolId symbol, bool marked) {
    if (symbol == 0) return;
    // `kMarkShown` is also passed as the mask, so the other status bits are left out of the
    // change.
    const std::int32_t value = marked ? kernel::kMarkShown : 0;
    kernel::OA_MaskAll(kernel::S_SymbolItemArray(symbol), value, kernel::kMarkShown);
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(symbol), value, kernel::kMarkShown);
}

bool DesignHasSymbol(std::string_view name) {
    constexpr std::int32_t kLayoutSymbol = 2;
    const kernel::Map map = kernel::DB_SymbMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    return kernel::OM_SearchNameMask(map, cursor, name, 0, kLayoutSymbol) != 0;
}

void DeleteSymbol(kernel::SymbolId symbol) {
    if (symbol != 0) kernel::OM_Delete(kernel::DB_SymbMap(), symbol);
}

}  // namespace editor::wizard
