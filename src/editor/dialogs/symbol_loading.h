// Bringing a library's symbol or package into the design through the work symbol that the load
// dialog previews.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

namespace editor::dialogs {

/// The work symbol that holds the entry shown in the load dialog.
inline constexpr kernel::SymbolId kLoadWorkSymbol = -1;

/// `LoadSaveKind` values.
enum LoadSaveKindValue : std::int32_t { kLoadSymbols = 0, kLoadPackages = 1 };

/// Loads the entry into the work symbol, unnamed; false when it cannot be loaded.
[[nodiscard]] bool LoadWorkSymbol(const std::filesystem::path& library, std::string_view name);

/// Deletes the work symbol, when there is one.
void DropWorkSymbol();

/// Copies the work symbol into the design as `name`. A symbol of that name is replaced in place, and
/// keeps its id, once the copy is whole; the user is asked first, and asked again when the design uses
/// it. Message 5 when the copy fails. The design's id, or nothing when nothing was loaded.
[[nodiscard]] std::optional<kernel::SymbolId> LoadIntoDesign(EditorPrompts& prompts,
                                                             std::int32_t loadSaveKind,
                                                             std::string_view name);

}  // namespace editor::dialogs
