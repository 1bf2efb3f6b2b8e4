#include "editor/parts/part_store.h"

#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/kernel.h"

namespace editor::parts {

void DeletePartIfPresent(kernel::DeviceId id) {
    kernel::DeviceRec rec{};
    if (kernel::D_ReadDevice(id, rec)) kernel::OM_Delete(kernel::DB_DeviceMap(), id);
}

namespace {

BuildFailure Build(const common::PartTables& tables, const common::PartInfoList& info, kernel::DeviceId id) {
    const std::string text = common::FirstWord(tables.PartPackageName) + common::JoinPartInfo(info);
    if (kernel::D_CreateDevice(id, "", common::FirstWord(tables.PartPrefix), text) != id)
        return {BuildStep::CreatePart, 0};
    const kernel::Array supply = kernel::D_SupplyPinArray(id);
    for (std::int32_t i = 1; i <= tables.PinCount(); ++i) {
        const common::PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(i)];
        if ((pin.Kind & common::kSupplyPin) &&
            !kernel::D_AddPin(supply, i, common::FirstWord(pin.SupplyName)))
            return {BuildStep::SupplyPin, 0};
    }
    for (std::int32_t g = 1; g <= tables.GroupCount(); ++g) {
        const common::PartGroupRec& group = tables.PartGroups[static_cast<std::size_t>(g)];
        const std::int32_t k =
            kernel::D_AddGroup(id, common::FirstWord(group.Name), common::FirstWord(group.Symbol));
        if (k == 0) return {BuildStep::Group, g};
        const kernel::Array pins = kernel::D_GroupPinArray(id, k);
        for (std::int32_t i = 1; i <= tables.PinCount(); ++i) {
            const common::PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(i)];
            if ((pin.Kind & common::kSignalPin) && pin.Group == g &&
                !kernel::D_AddPin(pins, i, common::FirstWord(pin.EntryName)))
                return {BuildStep::SignalPin, k};
        }
    }
    return {};
}

}  // namespace

BuildFailure BuildPart(const common::PartTables& tables, const common::PartInfoList& info,
                       kernel::DeviceId id) {
    DeletePartIfPresent(id);
    const BuildFailure failure = Build(tables, info, id);
    if (failure.Failed()) DeletePartIfPresent(id);
    return failure;
}

ReplaceOutcome ReplacePart(kernel::DeviceId from, kernel::DeviceId to, std::string_view name,
                           const PartCopy& copy) {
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
    ReplaceOutcome outcome =
        !hadTarget || copy(to, backup, "") ? ReplaceOutcome::Replaced : ReplaceOutcome::Kept;
    if (outcome == ReplaceOutcome::Replaced) {
        DeletePartIfPresent(to);
        kernel::DeviceId target = to;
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
