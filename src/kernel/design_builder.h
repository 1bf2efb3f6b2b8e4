// Building a design's hierarchies, pages and components. The tools only read these; tests, sample
// designs and importers make them here. Ids follow the usual rule: 0 gives a fresh one, a taken one
// is refused.
#pragma once

#include <string_view>

#include "kernel/records.h"

namespace kernel {

/// A new empty hierarchy; returns its id.
KVX_API HierarchyId DB_AddHierarchy(HierarchyId id, std::string_view name);
/// A new page of a hierarchy; returns its id.
KVX_API std::int32_t DB_AddPage(HierarchyId hierarchy, std::int32_t id, std::string_view name);

/// Where a component stands and what it uses; references are kept as given, never checked.
struct ComponentPlacement {
    DeviceId Part = 0;
    SymbolId SymbolOrPackage = 0;
    std::int32_t Page = 0;  // schematic only; 0 is the hierarchy's current page
    std::int32_t X = 0, Y = 0, Angle = 0, Mirror = 0;
};

/// A schematic component of the current hierarchy; returns its id.
KVX_API ComponentId C_AddComponent(ComponentId id, std::string_view name, const ComponentPlacement& place);
/// A layout component of the current hierarchy; returns its id.
KVX_API ComponentId L_AddComponent(ComponentId id, std::string_view name, const ComponentPlacement& place);

}  // namespace kernel
