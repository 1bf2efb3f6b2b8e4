// Writes the part under edit as part text.
#pragma once

#include <string>
#include <string_view>

#include "common/command_lists.h"
#include "common/part_tables.h"
#include "editor/parts/part_text.h"

namespace editor::parts {

/// The part text of the tables, the part named `editName`, with its information strings.
[[nodiscard]] std::string WritePartText(const common::PartTables& tables, std::string_view editName,
                                        const common::PartInfoList& info);

/// The tables a read part text describes: a pin named twice keeps its last assignment, and a
/// pin that is supply and signal pin carries both.
[[nodiscard]] common::PartTables TablesOf(const PartText& part);

}  // namespace editor::parts
