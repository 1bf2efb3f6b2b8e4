// Writing symbols or packages of the design into a library file, under their design names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/workspace/editor_prompts.h"

namespace editor::dialogs {

/// The library file a typed name gives: its first word, cut before its first ".", with the
/// extension (".PART"). Nothing when no name is left, or when it holds "\" or "/" and would leave
/// its folder.
[[nodiscard]] std::optional<std::string> LibraryFileName(std::string_view typed, std::string_view extension);

/// A typed library name: its first word, cut before its first ".", with the extension (".SYMBOL").
/// Nothing is left, or the name holds "\" or "/" and would leave its folder: a beep and `current`.
[[nodiscard]] std::string CheckLibName(EditorPrompts& prompts, std::string_view typed,
                                       std::string_view current, std::string_view extension);

/// Saves the named entries of the design into the library, asking once when it holds any of the
/// names already. Stops at the first entry that cannot be written (message 10); those before stay.
/// The number of entries written.
int SaveDesignSymbols(EditorPrompts& prompts, std::int32_t loadSaveKind, const std::filesystem::path& target,
                      std::span<const std::string> names);

}  // namespace editor::dialogs
