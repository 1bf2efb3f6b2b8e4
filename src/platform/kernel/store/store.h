// The design store: the open design, the handles that reach into it, the system tables and text
// sizes, the string store and the model image. A plain class, so a test or a second kernel state can
// have one of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kernel/types.h"
#include "platform/kernel/model.h"
#include "platform/kernel/store/design.h"
#include "platform/kernel/store/handle_table.h"
#include "platform/kernel/store/model_table.h"
#include "platform/kernel/store/system_tables.h"
#include "platform/kernel/text_table.h"

namespace kernel::impl {

template <class T>
constexpr SlotKind MapKindOf();
template <>
constexpr SlotKind MapKindOf<Symbol>() {
    return SlotKind::SymbolMap;
}
template <>
constexpr SlotKind MapKindOf<Device>() {
    return SlotKind::DeviceMap;
}
template <>
constexpr SlotKind MapKindOf<PadStack>() {
    return SlotKind::PadStackMap;
}
template <>
constexpr SlotKind MapKindOf<Hierarchy>() {
    return SlotKind::HierarchyMap;
}
template <>
constexpr SlotKind MapKindOf<Page>() {
    return SlotKind::PageMap;
}
template <>
constexpr SlotKind MapKindOf<Component>() {
    return SlotKind::ComponentMap;
}
template <>
constexpr SlotKind MapKindOf<FileEntry>() {
    return SlotKind::FileMap;
}
template <class T>
constexpr SlotKind ArrayKindOf();
template <>
constexpr SlotKind ArrayKindOf<Item>() {
    return SlotKind::ItemArray;
}
template <>
constexpr SlotKind ArrayKindOf<Entry>() {
    return SlotKind::EntryArray;
}
template <>
constexpr SlotKind ArrayKindOf<Layer>() {
    return SlotKind::LayerArray;
}

/// Makes an object over again in its own room, as new as one just allocated.
template <class T>
void Renew(T& object) {
    static_assert(std::is_final_v<T>, "made again as what it is");
    std::destroy_at(&object);
    std::construct_at(&object);
}

/// Objects dropped, reset to what a new one is, up to a bound: a few records' worth.
template <class T, std::size_t kMost>
class Spares {
  public:
    std::unique_ptr<T> Take() {
        if (free_.empty()) return std::make_unique<T>();
        auto object = std::move(free_.back());
        free_.pop_back();
        return object;
    }
    void Keep(std::unique_ptr<T> object) {
        if (free_.size() == kMost) return;
        Renew(*object);
        free_.push_back(std::move(object));
    }

  private:
    std::vector<std::unique_ptr<T>> free_;
};

class Store {
  public:
    explicit Store(TextTable& texts);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    TextTable& Texts() { return texts_; }
    SystemTables& Tables() { return tables_; }
    const SystemTables& Tables() const { return tables_; }
    TextSizeTable& TextSizes() { return textSizes_; }
    ModelImage& Models() { return models_; }
    /// Bit n set: layer n is visible (table 11).
    std::uint32_t VisibleLayers() const;

    // The string store: needs no design and outlives one.
    void SetString(std::string_view key, std::string_view value);
    const std::string* FindString(std::string_view key) const;

    /// The open design, or null.
    Design* Open() { return design_.get(); }
    void Create(std::string_view name, std::string_view hierarchy, std::string_view page);
    /// Makes a whole, already built design the open one; its tables and text sizes come with it.
    void Replace(std::unique_ptr<Design> design, const SystemTables& tables, const TextSizeTable& sizes);
    void Discard();

    // Handles, given when first asked for.
    Object HandleOf(Obj& object);
    template <class T>
    Map HandleOf(ObjMap<T>& map) {
        return Map{Register(map.Handle, MapKindOf<T>(), &map)};
    }
    template <class T>
    Array HandleOf(ObjArray<T>& array, void* owner = nullptr) {
        return Array{Register(array.Handle, ArrayKindOf<T>(), &array, owner)};
    }
    Array HandleOf(DevicePinArray& pins) { return Array{Register(pins.Handle, SlotKind::PinArray, &pins)}; }

    Obj* Find(Object object) const;
    template <class T>
    T* Find(Object object, ObjKind kind) const {
        Obj* found = Find(object);
        return found && found->Kind == kind ? static_cast<T*>(found) : nullptr;
    }
    const Slot* FindSlot(std::int32_t handle) const { return handles_.Find(handle); }
    template <class T>
    T* FindAs(std::int32_t handle, SlotKind kind) const {
        const Slot* slot = handles_.Find(handle, kind);
        return slot ? static_cast<T*>(slot->Target) : nullptr;
    }

    /// Withdraws the handles of an object and of everything it holds, before it is destroyed.
    void Forget(Obj& object);

    // Objects made before they have a place.
    Item* MakeLooseItem();
    PadStack* MakeLoosePadStack();
    /// Takes a loose object out of the pool for a container; null when it is not loose.
    std::unique_ptr<Obj> TakeLoose(Obj& object);

    Symbol* FindSymbol(SymbolId id);
    Device* FindDevice(DeviceId id);
    /// Puts a whole symbol or part under an id: 0 gives a fresh one, any other replaces. 0 on failure.
    SymbolId PutSymbol(SymbolId id, std::unique_ptr<Symbol> symbol);
    DeviceId PutDevice(DeviceId id, std::unique_ptr<Device> device);

    /// A new object made in the room of one dropped before, where there is one: an import makes,
    /// saves and drops a symbol or part for each record, much like the one before it.
    std::unique_ptr<Device> NewDevice();
    std::unique_ptr<DeviceGroup> NewGroup();
    std::unique_ptr<Symbol> NewSymbol();
    std::unique_ptr<Entry> NewEntry() { return entries_.Take(); }
    std::unique_ptr<Item> NewItem() { return items_.Take(); }
    /// Takes the room of a part or symbol whose handles are withdrawn, and of all it holds.
    void Recycle(std::unique_ptr<Device> device);
    void Recycle(std::unique_ptr<Symbol> symbol);

  private:
    std::int32_t Register(std::int32_t& handle, SlotKind kind, void* target, void* owner = nullptr);
    template <class T>
    void ForgetAll(ObjArray<T>& array);
    template <class T>
    void ForgetAll(ObjMap<T>& map);

    TextTable& texts_;
    HandleTable handles_;
    SystemTables tables_;
    TextSizeTable textSizes_;
    ModelImage models_;
    std::map<std::string, std::string, std::less<>> strings_;
    std::unique_ptr<Design> design_;
    std::unique_ptr<Device> spareDevice_;
    std::unique_ptr<Symbol> spareSymbol_;
    std::vector<std::unique_ptr<DeviceGroup>> spareGroups_;
    Spares<Entry, 4096> entries_;
    Spares<Item, 4096> items_;
    Spares<PadStack, 256> padStacks_;
};

}  // namespace kernel::impl
