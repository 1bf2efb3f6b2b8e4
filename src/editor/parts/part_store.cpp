#include "editor/parts/part_store.h"

#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/kernel.h"

namespace editor::parts {

bool ReplacePart(kernel::DeviceId from, kernel::DeviceId to, std::string_view name) {
    if (from != kStagingPartId) {
        DeletePartIfPresent(kStagingPartId);
        kernel::DeviceId staged = kStagingPartId;
        if (!common::RebuildDevice(from, staged, "")) return false;
    }
    kernel::DeviceRec rec{};
    const bool hadTarget = kernel::D_ReadDevice(to, rec) != 0;
    const std::string oldName = hadTarget ? common::PtrToStr(kernel::O_GetName(kernel::D_Device(to))) : "";
    DeletePartIfPresent(kBackupPartId);
    kernel::DeviceId backup = kBackupPartId;
    bool ok = !hadTarget || common::RebuildDevice(to, backup, "");
    if (ok) {
        DeletePartIfPresent(to);
        kernel::DeviceId target = to;
        ok = common::RebuildDevice(kStagingPartId, target, name) && target == to;
        if (!ok && hadTarget) {
            DeletePartIfPresent(to);
            kernel::DeviceId restored = to;
            (void)common::RebuildDevice(kBackupPartId, restored, oldName);
        }
    }
    DeletePartIfPresent(kBackupPartId);
    DeletePartIfPresent(kStagingPartId);
    return ok;
}

kernel::DeviceId StorePart(kernel::DeviceId work, std::string_view name, kernel::DeviceId existing) {
    if (existing == 0) {
        kernel::DeviceId id = 0;
        return common::RebuildDevice(work, id, name) ? id : 0;
    }
    return ReplacePart(work, existing, name) ? existing : 0;
}

}  // namespace editor::parts
