// What must hold after the walk: every library below a folder opens through the kernel and each
// of its entries loads, every design database saved there loads whole, and the design keeps no
// work objects.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace walk {

/// One line for each library file that does not open or entry that does not load; the count of
/// libraries checked in `checked`.
[[nodiscard]] std::vector<std::string> BrokenLibraries(const std::filesystem::path& folder, int& checked);

/// One line for each design database (*.QPB) below a folder that does not load, whose symbols or
/// parts do not read, or that does not open on the hierarchy and page of those names; the count of
/// databases checked in `checked`. Each database checked replaces the design open in the kernel.
[[nodiscard]] std::vector<std::string> BrokenDatabases(const std::filesystem::path& folder,
                                                       const std::string& hierarchy, const std::string& page,
                                                       int& checked);

/// The work objects (ids -1 to -99) among the design's symbols and parts, one line each.
[[nodiscard]] std::vector<std::string> WorkObjectsLeft();

}  // namespace walk
