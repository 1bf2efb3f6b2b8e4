/*
 * Flushes files and folder entries to disk with fsync and reports whether the system confirmed it.
 * MoveDurably renames first and syncs afterwards, so a failed sync there means a finished move
 * that may not last. SyncTree walks the contents and syncs the top folder last.
 */
#include "base/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

namespace base {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool SyncTree(const std::filesystem::path& folder) {
    bool synced = true;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_symlink(error) || !(it->is_regular_file(error) || it->is_directory(error))) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // The sync stands before `synced` in the condition, so one failure doesn't keep later
        // files from being synced.
        synced = fd >= 0 && ::fsync(fd) == 0 && synced;
        if (fd >= 0) ::close(fd);
    }
    return !error && SyncFolder(folder) && synced;
}

MoveResult MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) {
    error.clear();
    std::filesystem::rename(from, to, error);
    if (error) return MoveResult::Failed;
    bool synced = SyncFolder(FolderOf(to));
    std::error_code ignored;
    // Within one folder a single sync covers both names; if the comparison fails, the folders
    // count as different and both are synced.
    if (!std::filesystem::equivalent(FolderOf(from), FolderOf(to), ignored))
        synced = SyncFolder(FolderOf(from)) && synced;
    return synced ? MoveResult::Done : MoveResult::NotDurable;
}

}  // namespace base
