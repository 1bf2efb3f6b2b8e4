// Building a part of the design from its tables and putting it in place of the stored one. A
// replacement is built whole under a work id first and takes the stored part's id only then, so
// that components keep their reference and a failure leaves the stored part as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/command_lists.h"
#include "common/design_services.h"
#include "common/part_build.h"
#include "common/part_tables.h"
#include "kernel/types.h"

namespace editor::parts {

/// The editor's work part, and the ids it builds and keeps copies under.
inline constexpr kernel::DeviceId kWorkPartId = -1;
inline constexpr kernel::DeviceId kStagingPartId = -2;
inline constexpr kernel::DeviceId kBackupPartId = -3;

using common::BuildFailure;
using common::BuildPart;
using common::BuildStep;
using common::DeletePartIfPresent;

enum class ReplaceOutcome {
    Replaced,
    /// The copy failed and `to` holds what it held before.
    Kept,
    /// The copy failed and what `to` held could not be put back: it stays under kBackupPartId
    /// until the next replacement.
    NotRestored,
};

/// Copies a part `source` under `id` (0 for a new one), named `name`; the design's own copy.
using PartCopy = std::function<bool(kernel::DeviceId source, kernel::DeviceId& id, std::string_view name)>;

/// Copies the part `from` under `to`, replacing what `to` held only when the copy is whole.
[[nodiscard]] ReplaceOutcome ReplacePart(kernel::DeviceId from, kernel::DeviceId to, std::string_view name,
                                         const PartCopy& copy = common::RebuildDevice);

struct StoreResult {
    /// The id stored under, 0 on failure.
    kernel::DeviceId Id = 0;
    /// The failure also took the stored part out of the design.
    bool PartLost = false;
};

/// Stores the work part as `name`: in place of `existing` under its id, or as a new part when
/// `existing` is 0. A failure leaves the design unchanged unless it says the part was lost.
[[nodiscard]] StoreResult StorePart(kernel::DeviceId work, std::string_view name, kernel::DeviceId existing);

}  // namespace editor::parts
