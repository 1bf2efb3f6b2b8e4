// The information strings of a part of the open design.
#pragma once

#include "common/command_lists.h"
#include "kernel/types.h"

namespace common {

/// The strings of the part's text; none when the kernel has no such part.
[[nodiscard]] PartInfoList ReadPartInfo(kernel::DeviceId part);

}  // namespace common
