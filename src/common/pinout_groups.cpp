/*
 * Finds a group's symbol name and steps between groups numbered from 1.
 */
#include "common/pinout_groups.h"

namespace common {

std::string GroupSymbolName(const common::PartTables& tables, std::int32_t group) {
    if (group < 1 || group > tables.GroupCount()) return {};
    std::string name = tables.PartGroups[static_cast<std::size_t>(group)].Symbol;
    std::erase(name, ' ');
    return name;
}

std::int32_t SteppedGroup(std::int32_t group, std::int32_t step, std::int32_t count) {
    group += step;
    // Overshooting lands on the first group whatever the excess: 3 plus 2 among 4 gives 1.
    if (group > count) group = 1;
    if (group < 1) group = count;
    return group;
}

}  // namespace common
