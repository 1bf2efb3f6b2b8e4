// What must hold after the walk: every library below a folder opens through the kernel and each
// of its entries loads, and the design keeps no work objects.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace walk {

/// One line for each library file that does not open or entry that does not load; the count of
/// libraries checked in `checked`.
[[nodiscard]] std::vector<std::string> BrokenLibraries(const std::filesystem::path& folder, int& checked);

/// The work objects (ids -1 to -99) among the design's symbols and parts, one line each.
[[nodiscard]] std::vector<std::string> WorkObjectsLeft();

}  // namespace walk
