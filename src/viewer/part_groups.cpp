/*
 * Copies a part's package name and group symbols out of the kernel's records into a plain value,
 * so a caller can use them without further kernel reads.
 */
#include "viewer/part_groups.h"

#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/devices.h"
#include "kernel/records.h"

namespace viewer {

std::optional<PartGroups> ReadPartGroups(kernel::DeviceId part) {
    kernel::DeviceRec rec;
    if (kernel::D_ReadDevice(part, rec) == 0) return std::nullopt;
    PartGroups groups;
    groups.Package = common::FirstWord(common::PtrToStr(rec.Text));
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group;
        // Stopping instead of skipping keeps the list gapless: Symbols[k] belongs to group k + 1.
        if (kernel::D_ReadGroup(part, g, group) == 0) break;
        groups.Symbols.push_back(common::PtrToStr(group.Symbol));
    }
    return groups;
}

}  // namespace viewer
