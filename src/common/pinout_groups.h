// The groups the pinout window steps through.
#pragma once

#include <cstdint>
#include <string>

#include "common/part_tables.h"

namespace common {

/// The symbol name of group `group` (from 1) without its blanks; empty when the group has none or
/// there is no such group.
[[nodiscard]] std::string GroupSymbolName(const common::PartTables& tables, std::int32_t group);

/// The group `step` away from `group` among `count` groups, wrapping at either end.
[[nodiscard]] std::int32_t SteppedGroup(std::int32_t group, std::int32_t step, std::int32_t count);

}  // namespace common
