/*
 * Replaces a part of the design under its own id in steps that can be undone. ReplacePart copies
 * the source to the staging id, copies the target to the backup id, and only then deletes the
 * target and fills it from staging; if that fails, the backup goes back in. StorePart turns the
 * outcome into an id.
 */
#include "editor/parts/part_store.h"

#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/kernel.h"

namespace editor::parts {

ReplaceOutcome ReplacePart(kernel::DeviceId from, kernel::DeviceId to, std::string_view name,
                           const PartCopy& copy) {
    // A source already under the staging id is used as it stands; clearing that id would delete
    // it.
    if (from != kStagingPartId) {
        DeletePartIfPresent(kStagingPartId);
        kernel::DeviceId staged = kStagingPartId;
        if (!copy(from, staged, "")) return ReplaceOutcome::Kept;
    }
    kernel::DeviceRec rec{};
    const bool hadTarget = kernel::D_ReadDevice(to, rec) != 0;
    const std::string oldName = hadTarget ? common::PtrToStr(kernel::O_GetName(kernel::D_Device(to))) : "";
    DeletePartIfPresent(kBackupPartId);
    kernel::DeviceId backup = kBackupPartId;
    // With no target there is nothing to back up; otherwise a failed backup stops here, with the
    // target untouched.
    ReplaceOutcome outcome =
        !hadTarget || copy(to, backup, "") ? ReplaceOutcome::Replaced : ReplaceOutcome::Kept;
    if (outcome == ReplaceOutcome::Replaced) {
        DeletePartIfPresent(to);
        kernel::DeviceId target = to;
        // A copy that lands under another id counts as failed, since components refer to the old
        // one.
        if (!copy(kStagingPartId, target, name) || target != to) {
            outcome = ReplaceOutcome::Kept;
            if (hadTarget) {
                DeletePartIfPresent(to);
                kernel::DeviceId restored = to;
                if (!copy(kBackupPartId, restored, oldName) || restored != to)
                    outcome = ReplaceOutcome::NotRestored;
            }
        }
    }
    // A part that could not be put back keeps its only copy.
    if (outcome != ReplaceOutcome::NotRestored) DeletePartIfPresent(kBackupPartId);
    DeletePartIfPresent(kStagingPartId);
    return outcome;
}

StoreResult StorePart(kernel::DeviceId work, std::string_view name, kernel::DeviceId existing) {
    if (existing == 0) {
        kernel::DeviceId id = 0;
        return {common::RebuildDevice(work, id, name) ? id : 0};
    }
    switch (ReplacePart(work, existing, name)) {
        case ReplaceOutcome::Replaced:
            return {existing};
        case ReplaceOutcome::Kept:
            return {};
        case ReplaceOutcome::NotRestored:
            return {0, true};
    }
    return {};
}

}  // namespace editor::parts
