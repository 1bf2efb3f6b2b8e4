// What the named functions share: the way to the live kernel's store, and typed lookups that give
// null for 0, a stale handle or one of another kind, so every call can refuse those harmlessly.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kernel/kernel_impl.h"
#include "platform/kernel/store/store.h"

namespace kernel::face {

using impl::Store;

inline Store* LiveStore() {
    KernelImpl* kernel = CurrentKernel();
    return kernel ? &kernel->Design() : nullptr;
}

inline impl::Symbol* FindSymbol(SymbolId id) {
    Store* store = LiveStore();
    return store ? store->FindSymbol(id) : nullptr;
}

inline impl::Device* FindDevice(DeviceId id) {
    Store* store = LiveStore();
    return store ? store->FindDevice(id) : nullptr;
}

template <class T>
T* FindObject(Object object, impl::ObjKind kind) {
    Store* store = LiveStore();
    return store ? store->Find<T>(object, kind) : nullptr;
}

inline TextRef Intern(std::string_view text) {
    KernelImpl* kernel = CurrentKernel();
    return kernel ? kernel->Texts().Intern(text) : 0;
}

inline std::string_view TextOf(TextRef ref) {
    KernelImpl* kernel = CurrentKernel();
    return kernel ? kernel->Texts().Lookup(ref) : std::string_view{};
}

/// Element n, counted from 1, of a dense array; null out of range.
template <class T>
T* Element(impl::ObjArray<T>& array, std::int32_t n) {
    if (n < 1 || static_cast<std::size_t>(n) > array.Elements.size()) return nullptr;
    return array.Elements[static_cast<std::size_t>(n) - 1].get();
}

/// The entry of a symbol that is a pin (schematic) or a pad (layout), or null.
inline impl::Entry* FindPin(SymbolId id, std::int32_t n) {
    impl::Symbol* symbol = FindSymbol(id);
    return symbol && !symbol->IsLayout() ? Element(symbol->Entries, n) : nullptr;
}

inline impl::Entry* FindPad(SymbolId id, std::int32_t n) {
    impl::Symbol* symbol = FindSymbol(id);
    return symbol && symbol->IsLayout() ? Element(symbol->Entries, n) : nullptr;
}

/// Sets an object's status word; an item's record keeps the same word.
inline void SetStatus(impl::Obj& object, std::int32_t status) {
    object.Status = status;
    if (object.Kind == impl::ObjKind::Item) static_cast<impl::Item&>(object).Rec.Stat = status;
}

/// Calls f with the typed map behind a handle, or gives the fallback.
template <class R, class F>
R WithMap(std::int32_t handle, R fallback, F&& f) {
    Store* store = LiveStore();
    const impl::Slot* slot = store ? store->FindSlot(handle) : nullptr;
    if (!slot) return fallback;
    using impl::SlotKind;
    switch (slot->Kind) {
        case SlotKind::SymbolMap:
            return f(*static_cast<impl::ObjMap<impl::Symbol>*>(slot->Target));
        case SlotKind::DeviceMap:
            return f(*static_cast<impl::ObjMap<impl::Device>*>(slot->Target));
        case SlotKind::PadStackMap:
            return f(*static_cast<impl::ObjMap<impl::PadStack>*>(slot->Target));
        case SlotKind::HierarchyMap:
            return f(*static_cast<impl::ObjMap<impl::Hierarchy>*>(slot->Target));
        case SlotKind::PageMap:
            return f(*static_cast<impl::ObjMap<impl::Page>*>(slot->Target));
        case SlotKind::ComponentMap:
            return f(*static_cast<impl::ObjMap<impl::Component>*>(slot->Target));
        case SlotKind::FileMap:
            return f(*static_cast<impl::ObjMap<impl::FileEntry>*>(slot->Target));
        default:
            return fallback;
    }
}

/// Calls f with the typed object array behind a handle, or gives the fallback.
template <class R, class F>
R WithArray(std::int32_t handle, R fallback, F&& f) {
    Store* store = LiveStore();
    const impl::Slot* slot = store ? store->FindSlot(handle) : nullptr;
    if (!slot) return fallback;
    using impl::SlotKind;
    switch (slot->Kind) {
        case SlotKind::ItemArray:
            return f(*static_cast<impl::ObjArray<impl::Item>*>(slot->Target));
        case SlotKind::EntryArray:
            return f(*static_cast<impl::ObjArray<impl::Entry>*>(slot->Target));
        case SlotKind::LayerArray:
            return f(*static_cast<impl::ObjArray<impl::Layer>*>(slot->Target));
        default:
            return fallback;
    }
}

inline impl::ObjArray<impl::Item>* FindItemArray(Array array) {
    Store* store = LiveStore();
    return store ? store->FindAs<impl::ObjArray<impl::Item>>(array.Value, impl::SlotKind::ItemArray)
                 : nullptr;
}

/// Makes an item of `rec` in place at the end of an array, as an item made loose and added there
/// would be, with `text` as a text item's bytes; its number there, or 0 when refused.
inline std::int32_t AppendItem(impl::ObjArray<impl::Item>& items, const ItemRec& rec, std::string_view text) {
    Store* store = LiveStore();
    if (!store || rec.Type < kItemLine || rec.Type > kItemText || items.Elements.size() >= INT32_MAX)
        return 0;
    auto item = store->NewItem();
    item->Rec = rec;
    item->Status = rec.Stat;
    if (rec.Type == kItemText) {
        item->Text.assign(text);
        item->Rec.P3 = 0;  // the text lives in Text, as an item made loose keeps it
    }
    items.Elements.push_back(std::move(item));
    return static_cast<std::int32_t>(items.Elements.size());
}

}  // namespace kernel::face
