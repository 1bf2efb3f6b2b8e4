/*
 * Checks the groups of a part's tables against their symbols, and writes the tables into the
 * design as a device. The two jobs are separate: BuildPart does not run the check itself.
 * BuildPart clears the id, lets Build create the device, its supply pins and then its groups, and
 * clears the id again on failure. The BuildFailure it returns is what BuildFailureMessage turns
 * into a message code and text.
 */
#include "common/part_build.h"

#include <vector>

#include "common/file_service.h"
#include "kernel/kernel.h"

namespace common {

GroupCheck CheckGroupSymbols(const PartTables& tables, PinLookup lookup, const GroupCheckHooks& hooks,
                             bool* mismatch) {
    // Set before the first return, so the caller's flag is defined on every outcome. Once true it
    // stays so: if group 1 disagrees and the user goes on, the result can be Passed with the flag
    // true.
    if (mismatch) *mismatch = false;
    if (tables.PinCount() < 1 || tables.GroupCount() < 1) return GroupCheck::NoPinsOrGroups;
    for (std::int32_t g = 1; g <= tables.GroupCount(); ++g) {
        const PartGroupRec& group = tables.PartGroups[static_cast<std::size_t>(g)];
        const std::string symbol = FirstWord(group.Symbol);
        const auto id = hooks.Fetch(symbol);
        if (!id) {
            hooks.Show(6, symbol);
            return GroupCheck::MissingSymbol;
        }
        if (GroupMatchesSymbol(tables, g, ReadEntryNames(*id), lookup)) continue;
        if (mismatch) *mismatch = true;
        hooks.Show(51, "\r\n" + hooks.Local("Group: ", "99735") + FirstWord(group.Name) +
                           hooks.Local(", Symbol: ", "99129") + symbol);
        if (!hooks.Ask(hooks.Local("Continue processing this Part?", "99478"))) return GroupCheck::Declined;
    }
    return GroupCheck::Passed;
}

void DeletePartIfPresent(kernel::DeviceId id) {
    kernel::DeviceRec rec{};
    // The read serves only as a test of existence; nothing in `rec` is used.
    if (kernel::D_ReadDevice(id, rec)) kernel::OM_Delete(kernel::DB_DeviceMap(), id);
}

namespace {

/// The pins that pass `takes`: first those `kept` names, in its order and each once, then the
/// others in pin order.
template <typename Takes>
std::vector<std::int32_t> PinsInOrder(const PartTables& tables, const std::vector<std::int32_t>& kept,
                                      Takes takes) {
    // Flags by pin number, index 0 unused. With four pins that all pass, a kept order of 3, 9, 3,
    // 1 gives 3, 1, 2, 4: 9 is out of range and the second 3 is already placed.
    std::vector<bool> placed(tables.PartPins.size(), false);
    std::vector<std::int32_t> pins;
    const auto place = [&](std::int32_t i) {
        if (i < 1 || i > tables.PinCount() || placed[static_cast<std::size_t>(i)]) return;
        if (!takes(tables.PartPins[static_cast<std::size_t>(i)])) return;
        placed[static_cast<std::size_t>(i)] = true;
        pins.push_back(i);
    };
    for (const std::int32_t i : kept) place(i);
    for (std::int32_t i = 1; i <= tables.PinCount(); ++i) place(i);
    return pins;
}

BuildFailure Build(const PartTables& tables, const PartInfoList& info, kernel::DeviceId id,
                   const PinOrder& kept) {
    const std::string text = FirstWord(tables.PartPackageName) + JoinPartInfo(info);
    // Any id other than the one asked for counts as a failure.
    if (kernel::D_CreateDevice(id, "", FirstWord(tables.PartPrefix), text) != id)
        return {BuildStep::CreatePart, 0};
    const kernel::Array supply = kernel::D_SupplyPinArray(id);
    for (const std::int32_t i :
         PinsInOrder(tables, kept.Supply, [](const PartPinRec& pin) { return (pin.Kind & kSupplyPin) != 0; }))
        if (!kernel::D_AddPin(supply, i, FirstWord(tables.PartPins[static_cast<std::size_t>(i)].SupplyName)))
            return {BuildStep::SupplyPin, 0};
    for (std::int32_t g = 1; g <= tables.GroupCount(); ++g) {
        const PartGroupRec& group = tables.PartGroups[static_cast<std::size_t>(g)];
        const std::int32_t k = kernel::D_AddGroup(id, FirstWord(group.Name), FirstWord(group.Symbol));
        // A group failure carries the table index `g`, a signal pin failure the kernel's number
        // `k`: BuildFailureMessage indexes PartGroups with the first and only prints the second.
        if (k == 0) return {BuildStep::Group, g};
        const kernel::Array pins = kernel::D_GroupPinArray(id, k);
        // `kept.Signal` holds the pins of all groups in one list. The filter picks those now in
        // group `g`, so a pin that changed its group is added under the new one.
        for (const std::int32_t i : PinsInOrder(tables, kept.Signal, [g](const PartPinRec& pin) {
                 return (pin.Kind & kSignalPin) != 0 && pin.Group == g;
             }))
            if (!kernel::D_AddPin(pins, i, FirstWord(tables.PartPins[static_cast<std::size_t>(i)].EntryName)))
                return {BuildStep::SignalPin, k};
    }
    return {};
}

}  // namespace

BuildFailure BuildPart(const PartTables& tables, const PartInfoList& info, kernel::DeviceId id) {
    return BuildPart(tables, info, id, {});
}

BuildFailure BuildPart(const PartTables& tables, const PartInfoList& info, kernel::DeviceId id,
                       const PinOrder& kept) {
    DeletePartIfPresent(id);
    const BuildFailure failure = Build(tables, info, id, kept);
    // Build returns at the first failed step and undoes nothing, so a half-built device is removed
    // here.
    if (failure.Failed()) DeletePartIfPresent(id);
    return failure;
}

BuildMessage BuildFailureMessage(const BuildFailure& failure, const PartTables& tables, std::string_view name,
                                 std::string_view temp) {
    const std::string part(name);
    switch (failure.Step) {
        case BuildStep::CreatePart:
            return {62, part + std::string(temp)};
        case BuildStep::SupplyPin:
            return {65, part};
        case BuildStep::Group:
            return {63, part + std::string(temp) + "/" +
                            FirstWord(tables.PartGroups[static_cast<std::size_t>(failure.Group)].Name)};
        case BuildStep::SignalPin:
            // For part X and group 2 the text is "X/ 2", as WithBlank puts a blank before the
            // number.
            return {66, part + "/" + WithBlank(failure.Group)};
        case BuildStep::None:
            break;
    }
    return {};
}

}  // namespace common
