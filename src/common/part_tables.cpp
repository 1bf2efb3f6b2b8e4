/*
 * Holds the pin and group tables of a part and fills them from the kernel's device records.
 * ReadPartTables reads the supply pins, then each group with its signal pins, and GrowTo enlarges
 * the pin table to each number met. ReadPinOrder walks the same records but keeps only the
 * sequence of the numbers, which the tables lose because they are indexed by pin. ReadEntryNames,
 * GroupMatchesSymbol and FindPartPin together compare a symbol's entries with a group's pins.
 */
#include "common/part_tables.h"

#include <algorithm>

#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/kernel.h"

namespace common {

void PartTables::Clear() {
    // Shrinking to one element keeps the placeholder group with its name, whereas the pin
    // placeholder is written afresh. The part's name, prefix and package are not touched.
    PartGroups.resize(1);
    PartPins.assign(1, PartPinRec{});
}

PartPinRec* PartTables::GrowTo(std::int32_t number) {
    if (number < 1 || number > kMaxPartPins) return nullptr;
    // One element more than the number, for the placeholder: pin 14 needs 15 elements. The resize
    // may move the records, so a pointer from an earlier call must not be used after this one.
    if (number > PinCount()) PartPins.resize(static_cast<std::size_t>(number) + 1);
    return &PartPins[static_cast<std::size_t>(number)];
}

std::string WithBlank(std::int32_t value) {
    // 5 gives " 5" and -5 gives "-5", the sign taking the blank's place.
    std::string text{value < 0 ? "" : " "};
    text += std::to_string(value);
    return text;
}

std::string FixedField(std::string_view text, std::size_t width) {
    // Shorter text is not padded.
    return std::string(text.substr(0, width));
}

std::int32_t FindPartPin(const PartTables& tables, std::int32_t group, std::string_view name,
                         PinLookup lookup) {
    for (std::int32_t i = 1; i <= tables.PinCount(); ++i) {
        const PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(i)];
        const bool counts = lookup == PinLookup::SignalPins ? (pin.Kind & kSignalPin) != 0 : pin.Kind != 0;
        // Only the pin's entry is reduced to its first word; `name` is compared as it was passed.
        if (counts && pin.Group == group && FirstWord(pin.EntryName) == name) return i;
    }
    return 0;
}

PadCountWarning FitPinsToPackage(PartTables& tables, std::int32_t padCount) {
    // Bounds the table size for any pad count, a negative one counting as 0.
    const std::int32_t pads = std::clamp(padCount, 0, kMaxPartPins);
    const std::int32_t had = tables.PinCount();
    if (pads == had) return PadCountWarning::None;
    // Records above the new count are lost, and added ones start with Kind 0. Going from 14 pads
    // to 16 gives 17 elements and MorePins.
    tables.PartPins.resize(static_cast<std::size_t>(pads) + 1);
    if (had == 0) return PadCountWarning::None;
    return pads < had ? PadCountWarning::LessPins : PadCountWarning::MorePins;
}

bool GroupMatchesSymbol(const PartTables& tables, std::int32_t group,
                        const std::vector<std::optional<std::string>>& entryNames, PinLookup lookup) {
    std::size_t found = 0;
    for (const auto& name : entryNames) {
        // An unreadable entry is left out of `found`, so the final comparison fails, though only
        // after the remaining names have been looked up. An empty list matches.
        if (!name) continue;
        if (FindPartPin(tables, group, *name, lookup) == 0) return false;
        ++found;
    }
    return found >= entryNames.size();
}

namespace {

// Pins the kernel cannot read end the list; numbers below 1 or beyond the limit have no record.
template <typename Store>
void ReadPins(kernel::Array pins, std::int32_t count, Store store) {
    for (std::int32_t i = 1; i <= count; ++i) {
        kernel::DevicePinRec pin{};
        if (!kernel::D_ReadPin(pins, i, pin)) return;
        // The number is passed on unchecked: ReadPartTables leaves the range test to GrowTo, while
        // ReadPinOrder records every number.
        store(pin.Number, PtrToStr(pin.Entry));
    }
}

}  // namespace

bool ReadPartTables(kernel::DeviceId part, std::string_view name, PartTables& tables, PinRange range) {
    tables.Clear();
    bool outside = false;
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(part, rec)) return false;
    tables.PartName = FixedField(name, kPartNameWidth);
    tables.PartPrefix = FixedField(PtrToStr(rec.Prefix), kPrefixWidth);
    tables.PartPackageName = FixedField(FirstWord(PtrToStr(rec.Text)), kPartNameWidth);
    ReadPins(kernel::D_SupplyPinArray(part), rec.SupplyPinCount, [&](std::int32_t number, std::string text) {
        PartPinRec* pin = tables.GrowTo(number);
        outside = outside || pin == nullptr;
        if (pin != nullptr) {
            // Plain assignment is enough here because supply pins are read before any group. The
            // group loop below must add its bit with |= instead, so that a pin of both kinds ends
            // with Kind 3.
            pin->Kind = kSupplyPin;
            pin->Group = 0;
            pin->SupplyName = FixedField(text, kPartNameWidth);
        }
    });
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group{};
        if (!kernel::D_ReadGroup(part, g, group)) return false;
        // Appended in kernel order, so the record's index equals `g`, the number stored in the
        // pins.
        tables.PartGroups.push_back({FixedField(PtrToStr(group.Name), kPartNameWidth),
                                     FixedField(PtrToStr(group.Symbol), kPartNameWidth), group.PinCount});
        ReadPins(kernel::D_GroupPinArray(part, g), group.PinCount,
                 [&](std::int32_t number, std::string text) {
                     PartPinRec* pin = tables.GrowTo(number);
                     outside = outside || pin == nullptr;
                     if (pin != nullptr) {
                         pin->Kind |= kSignalPin;
                         pin->Group = g;
                         pin->EntryName = FixedField(text, kPartNameWidth);
                     }
                 });
    }
    // Tested only after all pins are read; with SkipOutside the pins in range are kept and the
    // read succeeds.
    if (outside && range == PinRange::RefuseOutside) {
        tables.Clear();
        return false;
    }
    return true;
}

PinOrder ReadPinOrder(kernel::DeviceId part) {
    PinOrder order;
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(part, rec)) return order;
    ReadPins(kernel::D_SupplyPinArray(part), rec.SupplyPinCount,
             [&](std::int32_t number, const std::string&) { order.Supply.push_back(number); });
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group{};
        // The order read so far is still usable, as PinsInOrder appends the pins it does not name.
        if (!kernel::D_ReadGroup(part, g, group)) break;
        ReadPins(kernel::D_GroupPinArray(part, g), group.PinCount,
                 [&](std::int32_t number, const std::string&) { order.Signal.push_back(number); });
    }
    return order;
}

std::vector<std::optional<std::string>> ReadEntryNames(kernel::SymbolId symbol) {
    std::vector<std::optional<std::string>> names;
    kernel::SymbolHeaderRec header{};
    if (!kernel::S_ReadSymbol(symbol, header)) return names;
    // Keeps a negative count from becoming a huge size in the reserve below, and limits a very
    // large one.
    const std::int32_t count = std::clamp(header.EntryCount, 0, kMaxPartPins);
    names.reserve(static_cast<std::size_t>(count));
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec entry{};
        if (kernel::S_ReadEntry(symbol, n, entry))
            names.emplace_back(PtrToStr(entry.NamePtr));
        else
            names.emplace_back(std::nullopt);
    }
    return names;
}

}  // namespace common
