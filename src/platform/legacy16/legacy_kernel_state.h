// The database state behind LegacyKernel, shared by the files that implement it.
#pragma once

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {

/// An affine placement of symbol coordinates: mirror, turn, then move.
struct LegacyKernel::Placement {
    double A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;
    /// The turn in degrees and whether it mirrors, for arcs and texts.
    double Angle = 0;
    bool Mirror = false;

    static Placement Make(double x, double y, double angleHundredths, bool mirror);
    /// This placement applied after inner.
    [[nodiscard]] Placement Then(const Placement& inner) const;
    [[nodiscard]] LegacyPixel Apply(double x, double y) const {
        return {A * x + B * y + X, C * x + D * y + Y};
    }
};

struct LegacyKernel::DrawContext {
    LegacyCanvas* Canvas = nullptr;
    LegacyViewMapping Mapping;
    Id16 Style = 0;
    Id16 Colour = 0;
    Id16 Mode = 0;
    Id16 Width = 1;
    Placement Location;
};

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

/// A handle that the current hierarchy holds, or 0 without one.
template <class H, class Of>
Handle HandleIn(const H* hierarchy, Of handleOf) {
    return hierarchy ? handleOf(*hierarchy) : 0;
}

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
    OwnedMap<LegacyFileEntry> Files;  // one file map for the whole database (legacy_files.cpp)
};

}  // namespace kvxkern16to32
