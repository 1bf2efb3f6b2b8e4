// Files that a killed writer left behind, told from files that a live writer is still at.
#pragma once

#include <filesystem>

namespace base {

/// Removes the regular file at `path` when no process holds a lock on it, so that a writer at work,
/// here or on another host sharing the folder, keeps its file. True when it was removed.
bool RemoveUnlockedFile(const std::filesystem::path& path);

}  // namespace base
