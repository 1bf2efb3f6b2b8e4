/*
 * Fetches the part's record and leaves it to SplitPartInfo to cut the strings from its text.
 */
#include "common/part_info.h"

#include "common/kernel_text.h"
#include "kernel/devices.h"

namespace common {

PartInfoList ReadPartInfo(kernel::DeviceId part) {
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(part, rec)) return {};
    return SplitPartInfo(PtrToStr(rec.Text));
}

}  // namespace common
