// One open design: its objects by id, its hierarchies, its layers and the id counters. The system
// tables and text sizes live beside it in the store, at addresses that outlive any one design.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/kernel/model.h"
#include "platform/kernel/store/system_tables.h"

namespace kernel::impl {

struct Design final : Obj {
    Design() : Obj(ObjKind::Database) {}

    ObjMap<Symbol> Symbols;  // symbols, packages, padstack symbols and work symbols
    ObjMap<Device> Devices;
    ObjMap<PadStack> PadStacks;
    ObjMap<Hierarchy> Hierarchies;
    ObjArray<Layer> Layers;
    ObjMap<FileEntry> Files;  // the file map, one for the whole design
    HierarchyId CurrentHier = 0;
    bool LayoutNodeView = false;  // which nodes the net calls see: layout or schematic
    // The next fresh ids: above every id this design has used.
    SymbolId NextSymbol = 1;
    DeviceId NextDevice = 1;
    // Items and padstacks made but not yet added anywhere; they go with the design.
    std::unordered_map<const Obj*, std::unique_ptr<Obj>> Loose;

    Hierarchy* CurrentHierarchy() {
        const auto found = Hierarchies.Elements.find(CurrentHier);
        return found == Hierarchies.Elements.end() ? nullptr : found->second.get();
    }
};

/// The id a fresh object gets: next, unless the map already holds higher ones. 0 when ids ran out.
template <class T>
std::int32_t FreshKey(const ObjMap<T>& map, std::int32_t next) {
    std::int64_t key = next;
    if (!map.Elements.empty())
        key = std::max<std::int64_t>(key, std::int64_t{map.Elements.rbegin()->first} + 1);
    key = std::max<std::int64_t>(key, 1);
    return key > INT32_MAX ? 0 : static_cast<std::int32_t>(key);
}

/// A design with 32 default layers and nothing else.
std::unique_ptr<Design> NewDesign(std::string_view name);

}  // namespace kernel::impl
