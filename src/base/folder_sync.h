// Making a change of a folder's names last: a rename is on disk only once its folder is synced.
#pragma once

#include <filesystem>
#include <system_error>

namespace base {

/// Syncs the folder's own entries; false when it can't be opened or the disk did not confirm it.
[[nodiscard]] bool SyncFolder(const std::filesystem::path& folder);

/// Syncs every file and folder under `folder` and the folder itself, so that what was written
/// there is on disk before the folder takes another name; false when any sync failed.
[[nodiscard]] bool SyncTree(const std::filesystem::path& folder);

/// How a move of a file or folder ended.
enum class MoveResult {
    Failed,      ///< nothing moved; `error` says why
    Done,        ///< moved, and the folders it left and entered are synced
    NotDurable,  ///< moved, but a crash of the system may still undo it
};

/// Renames `from` to `to` and syncs the folders of both names.
[[nodiscard]] MoveResult MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::error_code& error);

}  // namespace base
