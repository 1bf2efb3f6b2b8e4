// Building a part of the design from its tables: the part editor and the viewer's part update
// window both make the part they store or write this way.
#pragma once

#include <cstdint>

#include "common/command_lists.h"
#include "common/part_tables.h"
#include "kernel/types.h"

namespace common {

enum class BuildStep { None, CreatePart, SupplyPin, Group, SignalPin };

struct BuildFailure {
    BuildStep Step = BuildStep::None;
    /// The group being built at a group or signal pin step, from 1.
    std::int32_t Group = 0;

    [[nodiscard]] bool Failed() const { return Step != BuildStep::None; }
};

/// Deletes a part when the design has one under the id.
void DeletePartIfPresent(kernel::DeviceId id);

/// Builds the part under `id` (deleted first), with an empty name: prefix, package with the
/// information strings, supply pins and groups with their signal pins, in pin order. A failed
/// build leaves no part.
[[nodiscard]] BuildFailure BuildPart(const PartTables& tables, const PartInfoList& info, kernel::DeviceId id);

}  // namespace common
