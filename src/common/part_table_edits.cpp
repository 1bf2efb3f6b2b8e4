/*
 * Edits the pin and group tables in place, checking the arguments before anything is changed, so a
 * refused edit leaves the tables as they were. A pin's Kind holds separate supply and signal bits,
 * and each edit clears or sets only its own bit. Pins refer to groups by index, so inserting or
 * deleting a group also renumbers the pins.
 */
#include "common/part_table_edits.h"

namespace common {

namespace {

bool InTable(const PartTables& tables, std::int32_t pin) {
    return pin >= 1 && pin <= tables.PinCount();
}

// Does no range check; callers test InTable first.
PartPinRec& Pin(PartTables& tables, std::int32_t pin) {
    return tables.PartPins[static_cast<std::size_t>(pin)];
}

bool ValidGroup(const PartTables& tables, std::int32_t group) {
    return group >= 1 && group <= tables.GroupCount();
}

PartGroupRec MakeGroup(std::string_view name, std::string_view symbol) {
    return {FixedField(name, kPartNameWidth), FixedField(symbol, kPartNameWidth), 0};
}

}  // namespace

EditResult AddSupplyPin(PartTables& tables, std::int32_t pin, std::string_view net) {
    if (!InTable(tables, pin)) return EditResult::Refused;
    PartPinRec& rec = Pin(tables, pin);
    // Tested before the net's length, so a pin that is already a supply pin is reported as such
    // even for a net that is too long, and keeps its old net.
    if (rec.Kind & kSupplyPin) return EditResult::AlreadyAssigned;
    if (net.size() > kSupplyNameLimit) return EditResult::Refused;
    rec.Kind |= kSupplyPin;
    rec.SupplyName = FixedField(net, kPartNameWidth);
    return EditResult::Done;
}

EditResult ChangeSupplyPin(PartTables& tables, std::int32_t pin, std::string_view net) {
    if (!InTable(tables, pin) || net.empty() || net.size() > kSupplyNameLimit) return EditResult::Refused;
    Pin(tables, pin).SupplyName = FixedField(net, kPartNameWidth);
    return EditResult::Done;
}

EditResult DeleteSupplyPin(PartTables& tables, std::int32_t pin) {
    if (!InTable(tables, pin)) return EditResult::Refused;
    PartPinRec& rec = Pin(tables, pin);
    // Masking with the signal bit drops the supply bit: Kind 3 becomes 1, and 2 becomes 0. A pin
    // left with no bit carries nothing and so gives up its group too.
    rec.Kind &= kSignalPin;
    if (rec.Kind == 0) rec.Group = 0;
    rec.SupplyName.clear();
    return EditResult::Done;
}

bool ValidGroupNames(std::string_view name, std::string_view symbol) {
    return !name.empty() && name.size() <= kGroupNameLimit && !symbol.empty() &&
           symbol.size() <= kPartNameWidth;
}

std::int32_t AddGroup(PartTables& tables, std::string_view name, std::string_view symbol) {
    if (!ValidGroupNames(name, symbol)) return 0;
    tables.PartGroups.push_back(MakeGroup(name, symbol));
    // With the placeholder at index 0, the count equals the index of the group just appended.
    return tables.GroupCount();
}

EditResult ChangeGroup(PartTables& tables, std::int32_t group, std::string_view name,
                       std::string_view symbol) {
    if (!ValidGroup(tables, group) || !ValidGroupNames(name, symbol)) return EditResult::Refused;
    PartGroupRec& rec = tables.PartGroups[static_cast<std::size_t>(group)];
    rec.Name = FixedField(name, kPartNameWidth);
    rec.Symbol = FixedField(symbol, kPartNameWidth);
    return EditResult::Done;
}

EditResult InsertGroup(PartTables& tables, std::int32_t group, std::string_view name,
                       std::string_view symbol) {
    if (!ValidGroup(tables, group) || !ValidGroupNames(name, symbol)) return EditResult::Refused;
    // Index and group number agree, so the new record takes the place of `group`. Inserting at 2
    // of 3 turns groups 2 and 3 into 3 and 4, and pins follow; pins with group 0 are below the
    // range and stay. A group cannot be put after the last one here; AddGroup does that.
    tables.PartGroups.insert(tables.PartGroups.begin() + group, MakeGroup(name, symbol));
    for (PartPinRec& pin : tables.PartPins)
        if (pin.Group >= group) ++pin.Group;
    return EditResult::Done;
}

EditResult DeleteGroup(PartTables& tables, std::int32_t group) {
    if (!ValidGroup(tables, group)) return EditResult::Refused;
    tables.PartGroups.erase(tables.PartGroups.begin() + group);
    for (PartPinRec& pin : tables.PartPins) {
        if (pin.Group == group) {
            pin.Group = 0;
            // A pin that is both kinds goes from 3 to 2 and keeps its SupplyName; a pure signal
            // pin ends at 0.
            pin.Kind &= kSupplyPin;
            pin.EntryName.clear();
        } else if (pin.Group > group) {
            --pin.Group;
        }
    }
    return EditResult::Done;
}

void ClearSignal(PartTables& tables, std::int32_t pin) {
    if (!InTable(tables, pin)) return;
    PartPinRec& rec = Pin(tables, pin);
    // Leaves SupplyName alone, so a supply pin keeps its net.
    rec.Kind &= kSupplyPin;
    rec.Group = 0;
    rec.EntryName.clear();
}

}  // namespace common
