// The usage report: per hierarchy, the parts and the components that use them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kernel/types.h"

namespace editor::parts {

using LocalText = std::function<std::string(std::string_view text, std::string_view id)>;

/// Reports the schematic or layout components of every hierarchy that use `part`, or every part
/// when `part` is 0 and no part is open; a new part (-1) has none. Stops adding hierarchies once the
/// text is longer than 64,000 characters.
[[nodiscard]] std::string PartUsageReport(bool layout, kernel::DeviceId part, bool partOpen,
                                          kernel::HierarchyId workHierarchy, const LocalText& local);

}  // namespace editor::parts
