// What the editor reads of the open design: its name and hierarchy, a part's fields, a part's use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/workspace/comma_tokens.h"
#include "kernel/types.h"

namespace editor {

/// The open design as the editor attaches to it.
struct DesignAttachment {
    std::string DbName;
    kernel::HierarchyId WorkHierarchy = 0;
    std::string WorkHierarchyName;
};

/// The design's name and current hierarchy; nothing when no design is open.
[[nodiscard]] std::optional<DesignAttachment> AttachDatabase();

/// True while the kernel works for another application; the view then draws nothing.
[[nodiscard]] bool GetKernelBusy();

/// The fields of a part's text after its first blank, split at byte 128; none when the part
/// cannot be read or its trimmed text has no blank.
[[nodiscard]] CommaList SplitPartFields(kernel::DeviceId part);

struct PartUse {
    kernel::ComponentId Component = 0;
    kernel::HierarchyId Hierarchy = 0;
    std::string HierarchyName;
};

/// The first component of any hierarchy that uses the part; the work hierarchy is current again
/// afterwards, whichever was before.
[[nodiscard]] std::optional<PartUse> FindPartUse(kernel::DeviceId part, kernel::HierarchyId workHierarchy);

}  // namespace editor
