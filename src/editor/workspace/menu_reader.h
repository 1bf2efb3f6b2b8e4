// Reads the tool table file into a MenuTable.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "editor/workspace/menu_table.h"

namespace editor {

inline constexpr std::string_view kMenuFileName = "LIBFSI.MEN";
/// The editor message for an unreadable or malformed tool table.
inline constexpr int kMenuProfileMessage = 12;

struct MenuReadResult {
    bool Ok = false;
    /// The file could not be opened or read at all; the caller names it in its own message first.
    bool FileUnreadable = false;
    /// The line (from 1) where a malformed record or the missing end stopped the reading.
    int Line = 0;
    std::string Reason;
};

/// Reads the table's text. Records before a failure stay in `table`; nothing else is cleared.
[[nodiscard]] MenuReadResult ParseMenuTable(std::string_view text, MenuTable& table);

/// Reads the file. The caller shows message 12 and shuts the editor down when the result is not Ok.
[[nodiscard]] MenuReadResult ReadMenuTable(const std::filesystem::path& file, MenuTable& table);

}  // namespace editor
