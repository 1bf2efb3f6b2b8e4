// The database state behind LegacyKernel, shared by the files that implement it.
#pragma once

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {

/// Objects of one kind by id, with the index that map handles and walks see.
template <class T>
struct LegacyKernel::OwnedMap {
    std::map<Id16, std::unique_ptr<T>> Objects;
    ObjectMap Index;
    Handle MapHandle = 0;
};

struct LegacyKernel::Hierarchy {
    LegacyObject Self;
    std::map<Id16, std::unique_ptr<LegacyObject>> Pages;
    ObjectMap PageIndex;
    Handle PageMapHandle = 0;
    Id16 CurrentPage = 0;
    std::map<Id16, std::unique_ptr<LegacyComponent>> SchComps, LayComps;
    ObjectMap SchCompIndex, LayCompIndex;
    Handle SchCompMapHandle = 0, LayCompMapHandle = 0;
    OwnedMap<LegacyNet> Nets;
    OwnedMap<LegacyBus> Buses;
    OwnedMap<LegacyVia> Vias, BendPoints;
    OwnedMap<LegacyTrace> Traces;
    OwnedMap<LegacyJunction> Junctions;
    OwnedMap<LegacyBranch> Branches;
    LegacyItemList LayoutTexts;
};

struct LegacyKernel::Database {
    LegacyObject Self;
    std::map<Id16, std::unique_ptr<Hierarchy>> Hierarchies;
    ObjectMap HierarchyIndex;
    Handle HierarchyMapHandle = 0;
    std::array<LegacyObject, kLegacyLayerCount> Layers;
    ObjectMap LayerIndex;  // keyed 1 to 32, so the array walks as a map does
    Handle LayerArrayHandle = 0;
    Id16 CurrentHier = 0;
    std::map<Id16, std::unique_ptr<LegacySymbol>> Symbols;
    ObjectMap SymbolIndex;
    Handle SymbolMapHandle = 0;
    std::map<Id16, std::unique_ptr<LegacyDevice>> Devices;
    ObjectMap DeviceIndex;
    Handle DeviceMapHandle = 0;
    OwnedMap<LegacyPadStack> PadStacks;
};

}  // namespace kvxkern16to32
