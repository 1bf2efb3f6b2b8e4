// Placing, framing, picking and drawing symbols, items and entries: the objects are looked up here, the
// shapes come from the geometry and the pixels from the renderer.
#include <algorithm>

#include "kernel/components.h"
#include "kernel/database.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/kernel/face/face_support.h"
#include "platform/kernel/geometry.h"

namespace kernel {

using namespace face;

namespace {

// Finds the object behind an id, handle or number and passes it on with the kernel's current
// placement, to the geometry for a frame or to the renderer for drawing. S_SetCompLocation and
// S_SetPadLocation store that placement, and later calls read it, so it must be set before framing
// or drawing; G_CloseDC resets it. Picking takes no placement, so its point must be in the
// coordinates of the array's own elements.
std::int32_t Framed(const std::optional<ExtentRec>& frame, ExtentRec& rec) {
    // With nothing to frame, rec keeps what the caller had in it, so test the result before using
    // it.
    if (!frame) return 0;
    rec = *frame;
    return 1;
}

}  // namespace

void S_SetCompLocation(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t mirror) {
    // The placement holds for every symbol and item call that follows, not just the next one.
    if (KernelImpl* kernel = CurrentKernel()) kernel->CompLocation = impl::Placement{x, y, angle, mirror};
}

void S_SetPadLocation(std::int32_t x, std::int32_t y, std::int32_t angle) {
    // A pad placement has no mirror argument, so it is stored as 0. S_FramePadStack reads this
    // placement, while the symbol calls read the other.
    if (KernelImpl* kernel = CurrentKernel()) kernel->PadLocation = impl::Placement{x, y, angle, 0};
}

std::int32_t S_FrameSymbolItems(SymbolId id, std::int32_t mask, ExtentRec& rec) {
    const impl::Symbol* symbol = FindSymbol(id);
    if (!symbol) return 0;
    // The pointer needs no test of its own: FindSymbol finds nothing without a live kernel. The
    // other calls here that use the kernel after a lookup rest on the same rule.
    KernelImpl& kernel = *CurrentKernel();
    return Framed(impl::FrameItems(symbol->Items, mask, kernel.CompLocation, kernel.Design().VisibleLayers()),
                  rec);
}

std::int32_t S_FramePadStack(Object padstack, std::int32_t mask, ExtentRec& rec) {
    const auto* found = FindObject<impl::PadStack>(padstack, impl::ObjKind::PadStack);
    if (!found) return 0;
    KernelImpl& kernel = *CurrentKernel();
    return Framed(impl::FramePadStack(*found, mask, kernel.PadLocation, kernel.Design().VisibleLayers()),
                  rec);
}

std::int32_t S_FrameSymbolEntries(SymbolId id, std::int32_t mask, ExtentRec& rec) {
    const impl::Symbol* symbol = FindSymbol(id);
    // Unlike the item and padstack frames, this one isn't given the visible layers, so the mask is
    // the filter passed here.
    return symbol ? Framed(impl::FrameEntries(*symbol, mask, CurrentKernel()->CompLocation), rec) : 0;
}

void S_DrawSymbol(SymbolId id, std::int32_t itemMask, std::int32_t entryMask) {
    if (const impl::Symbol* symbol = FindSymbol(id)) {
        KernelImpl& kernel = *CurrentKernel();
        kernel.Render().DrawSymbol(*symbol, itemMask, entryMask, kernel.CompLocation);
    }
}

void S_DrawItem(SymbolId id, std::int32_t n) {
    impl::Symbol* symbol = FindSymbol(id);
    // An unknown symbol and a number out of range both end as null, and then nothing is drawn.
    if (const impl::Item* item = symbol ? Element(symbol->Items, n) : nullptr) {
        KernelImpl& kernel = *CurrentKernel();
        kernel.Render().DrawItem(*item, kernel.CompLocation);
    }
}

void S_DrawEntry(SymbolId id, std::int32_t n) {
    impl::Symbol* symbol = FindSymbol(id);
    if (const impl::Entry* entry = symbol ? Element(symbol->Entries, n) : nullptr) {
        KernelImpl& kernel = *CurrentKernel();
        // The renderer gets the owning symbol along with the entry, where a single item is drawn
        // without one.
        kernel.Render().DrawEntry(*symbol, *entry, kernel.CompLocation);
    }
}

void I_DrawItem(Object item) {
    if (const auto* found = FindObject<impl::Item>(item, impl::ObjKind::Item)) {
        KernelImpl& kernel = *CurrentKernel();
        kernel.Render().DrawItem(*found, kernel.CompLocation);
    }
}

void T_DrawLayoutText(std::int32_t n) {
    Store* store = LiveStore();
    // The design is tested before its hierarchy is asked for; with no open design or no current
    // hierarchy nothing is drawn.
    impl::Hierarchy* hier = store && store->Open() ? store->Open()->CurrentHierarchy() : nullptr;
    // Layout texts stand in board coordinates of their own.
    if (const impl::Item* item = hier ? Element(hier->LayoutTexts, n) : nullptr)
        CurrentKernel()->Render().DrawItem(*item, impl::Placement{});
}

// Gives the number of a covering element, searching from start, or 0. To step through elements
// that lie on top of each other, pass the last answer plus one.
std::int32_t OA_Cover(Array array, std::int32_t start, std::int32_t x, std::int32_t y,
                      std::int32_t aperture) {
    Store* store = LiveStore();
    if (!store) return 0;
    const std::int32_t from = std::max(start, 1);
    if (auto* items = FindItemArray(array))
        return impl::CoverItems(*items, from, x, y, aperture, store->VisibleLayers());
    // Entries can't be tested from the array alone, since CoverEntries wants their symbol. It is
    // taken from the slot's owner, so the cast relies on each entry array being registered with
    // its symbol as owner.
    if (const impl::Slot* slot = store->FindSlot(array.Value);
        slot && slot->Kind == impl::SlotKind::EntryArray)
        return impl::CoverEntries(*static_cast<const impl::Symbol*>(slot->Owner), from, x, y, aperture,
                                  store->VisibleLayers());
    // Layer and pin arrays end here as well, as nothing in them can be picked.
    return 0;
}

std::int32_t DB_CoverRectangle(std::int32_t x, std::int32_t y, std::int32_t tolerance, std::int32_t cornerX,
                               std::int32_t cornerY, std::int32_t dx, std::int32_t dy) {
    // Works from its arguments alone, so it needs neither a kernel nor an open design.
    return impl::CoverRectangle(x, y, tolerance, cornerX, cornerY, dx, dy) ? 1 : 0;
}

}  // namespace kernel
