// The part load and save dialogs' work on part libraries: listing, finding, loading an entry
// into the design, copying it into another library, deleting it, and saving design parts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

namespace editor::parts {

inline constexpr std::string_view kPartLibraryTag = "VavazARO00";
inline constexpr std::string_view kPartLibraryExtension = ".PART";

/// The entry names of a part library, in directory order; empty when it cannot be opened.
[[nodiscard]] std::vector<std::string> ListLibraryParts(const std::filesystem::path& library);

/// The first library, in the order given, that holds the entry.
[[nodiscard]] std::optional<std::size_t> FindPartInLibraries(
    const std::vector<std::filesystem::path>& libraries, std::string_view name);

/// Loads an entry into the nameless work part for its preview.
[[nodiscard]] bool LoadPreviewPart(const std::filesystem::path& library, std::string_view name);

/// Loads the previewed work part into the design as `name`, asking before it replaces a part of
/// that name (and again when components use it). False when the user declined or it failed
/// (message 15); a replaced part keeps its id.
bool LoadPartIntoDesign(EditorPrompts& prompts, std::string_view name);

/// Copies the previewed work part into another library under `name`, asking before it overwrites
/// an entry; message 19 on failure. The work part keeps its empty name in every case.
bool CopyPartToLibrary(EditorPrompts& prompts, const std::filesystem::path& target, std::string_view name);

/// The target library file name a typed name gives: its first word, cut before its first "." and
/// given the extension. Nothing for an empty name or one that names a folder ("/" or "\").
[[nodiscard]] std::optional<std::string> TargetLibraryName(std::string_view typed);

/// Saves design parts into a library, asking once before entries of those names are overwritten.
/// Stops at the first part that cannot be saved (message 20); message 80 when the library cannot
/// be opened for writing. False when the user declined or anything failed.
bool SavePartsToLibrary(EditorPrompts& prompts, const std::filesystem::path& library,
                        const std::vector<std::string>& names);

}  // namespace editor::parts
