// Help topics: ids from a command's position in the command tree, their parents, and their pages.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace controls {

/// Menu, submenu, tool and subtool; 0 where the command has no such level.
using CommandPosition = std::array<std::int32_t, 4>;

/// The node number of a position when the whole tree (11 menus, 100 submenus, 11 tools, 11 subtools)
/// is counted depth first from 1. A level whose parents are not all given is 0. The limits are the
/// caller's to check.
std::int32_t HelpTopicId(const CommandPosition& position);
/// The position of a topic id, or nothing for 0 and ids outside the tree.
std::optional<CommandPosition> HelpTopicPosition(std::int32_t topic);
/// The topic one level up (the last non-zero number dropped); 0 above a menu and for unknown ids.
std::int32_t ParentHelpTopic(std::int32_t topic);

/// The folder of one program's pages below the help root, found by the help file's name (any
/// folder, any case, any extension: "C:\X\KVXLIBED.HLP" finds <root>/kvxlibed).
std::optional<std::filesystem::path> ProgramHelpFolder(const std::filesystem::path& root,
                                                       std::string_view helpFile);
/// The page of a topic, else of its nearest parent, else the contents page "index.md".
std::optional<std::filesystem::path> FindTopicPage(const std::filesystem::path& folder, std::int32_t topic);

}  // namespace controls
