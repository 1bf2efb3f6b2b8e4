// What the viewer's three panes list: the library files of a pane's folder, and the element names of
// one library filtered by the pane's name pattern.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

/// Pane 0 parts, 1 symbols, 2 packages or, in padstack mode, padstacks.
enum Pane : int { kPartPane = 0, kSymbolPane = 1, kPackagePane = 2 };

/// The library kind tag the pane opens its files with.
[[nodiscard]] std::string_view PaneTag(int pane);
/// The file pattern of the pane's libraries.
[[nodiscard]] std::string PanePattern(int pane, bool padstackMode);

/// A pane's folder with a bare drive made its root.
[[nodiscard]] std::filesystem::path PaneFolder(std::string_view folder);

struct PaneNames {
    /// Display order: sorted ignoring case, with the held-back name on top.
    std::vector<std::string> Names;
    /// The held-back name was in the library and stands at row 0.
    bool SelectedOnTop = false;
};

/// The names of a library that match the pattern (an empty pattern lists all), sorted ignoring case;
/// `selectName`, when the library holds it, is put on top whatever the pattern. Nothing when the
/// library does not open.
[[nodiscard]] std::optional<PaneNames> ListPaneNames(const std::filesystem::path& library, int pane,
                                                     std::string_view pattern, std::string_view selectName);

/// The first of the files that holds an element of that name.
[[nodiscard]] std::optional<std::size_t> FindLibFile(std::span<const std::filesystem::path> files, int pane,
                                                     std::string_view name);

}  // namespace viewer
