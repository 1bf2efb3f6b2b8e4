// A part as the part grid shows it: its package and the symbol of each group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/types.h"

namespace viewer {

struct PartGroups {
    /// The first word of the part's text.
    std::string Package;
    /// The symbol of each group, from group 1; the list ends at the first group that does not read.
    std::vector<std::string> Symbols;
};

/// The part under the id; nothing when the kernel cannot read it.
[[nodiscard]] std::optional<PartGroups> ReadPartGroups(kernel::DeviceId part);

}  // namespace viewer
