// Writes the default new object as one record of item text, in the display unit.
#pragma once

#include <cstdint>
#include <string>

#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"

namespace editor::engine {

struct ItemTextSubject {
    std::int32_t Kind = 0;  // item type 1 to 5, 21 entry, 22 pad
    kernel::ItemRec Item{};
    kernel::EntryRec Entry{};
    bool Layout = false;
};

/// One record line without its line end; empty for a kind the format has no record for.
[[nodiscard]] std::string WriteItemRecord(const EditorSettings& settings, const ItemTextSubject& subject);

/// The whole text the item text window starts with: the record, then the closing "@END" line.
[[nodiscard]] std::string WriteItemText(const EditorSettings& settings, const ItemTextSubject& subject);

}  // namespace editor::engine
