// Edits of a part's tables that the part editor and the viewer's part update window share: supply
// pins and groups. Signal pins move with their groups; they are assigned in the pinout window.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/part_tables.h"

namespace common {

enum class EditResult { Done, Refused, AlreadyAssigned };

/// Makes pin `pin` a supply pin of `net` (at most 8 characters; empty allowed). A pin outside the
/// table or a net name too long is refused; a pin that is a supply pin already is reported.
[[nodiscard]] EditResult AddSupplyPin(PartTables& tables, std::int32_t pin, std::string_view net);
/// Renames the net of a supply pin (1 to 8 characters).
[[nodiscard]] EditResult ChangeSupplyPin(PartTables& tables, std::int32_t pin, std::string_view net);
/// Makes a pin no supply pin; its signal assignment stays.
[[nodiscard]] EditResult DeleteSupplyPin(PartTables& tables, std::int32_t pin);

/// Whether a group and symbol name may name a group: 1 to 8 and 1 to 15 characters.
[[nodiscard]] bool ValidGroupNames(std::string_view name, std::string_view symbol);

/// Appends a group; returns its number, 0 when the names are refused.
[[nodiscard]] std::int32_t AddGroup(PartTables& tables, std::string_view name, std::string_view symbol);
/// Renames group `group` and changes its symbol; its pins keep their entry names.
[[nodiscard]] EditResult ChangeGroup(PartTables& tables, std::int32_t group, std::string_view name,
                                     std::string_view symbol);
/// Inserts a group before `group`, whose pins and those of the later groups move up by one.
[[nodiscard]] EditResult InsertGroup(PartTables& tables, std::int32_t group, std::string_view name,
                                     std::string_view symbol);
/// Deletes group `group`: its signal pins lose group and entry (supply pins stay), later groups
/// move down by one.
[[nodiscard]] EditResult DeleteGroup(PartTables& tables, std::int32_t group);

/// Removes the signal assignment of a pin, whatever its group; a supply pin stays one.
void ClearSignal(PartTables& tables, std::int32_t pin);

}  // namespace common
