// Batches: the library's lock is held from the first change to the end, the changes go into a
// private copy of the file without syncs, and the copy replaces the file by a rename once it is
// synced, as a compaction does. Until the rename the old file stands whole, for readers meanwhile
// and after any failure or crash; a killed batch leaves only its copy, which the next writer removes.
#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "platform/kernel/library/library_file.h"

namespace kernel::impl {

bool LibraryFile::BeginBatch() {
    if (!Lock()) return false;
    if (!RestorePending() || !Refresh()) {
        io_.Unlock(fd_);
        return false;
    }
    const std::filesystem::path copy = BatchCopyName(path_);
    io_.Unlink(copy);  // a leftover of a killed process that had our number
    struct stat st {};
    const std::int64_t size = io_.Size(fd_);
    const int out =
        ::fstat(fd_, &st) == 0 ? io_.Open(copy, O_RDWR | O_CREAT | O_EXCL, st.st_mode & 07777) : -1;
    // Locked at once, so that whoever finds the copy in place after the rename waits for the end.
    if (out < 0 || size < 0 || !io_.LockExclusive(out) || !io_.Copy(fd_, out, size)) {
        io_.Close(out);
        if (out >= 0) io_.Unlink(copy);
        io_.Unlock(fd_);
        return false;
    }
    batch_ = Batch{fd_, copy};
    fd_ = out;
    return true;
}

void LibraryFile::DropBatch() {
    io_.Close(fd_);
    io_.Unlink(batch_->Copy);
    fd_ = batch_->LockedFd;
    batch_.reset();
    // What the directory held before the batch; a file that can no longer be read shows no entries.
    if (!LoadDirectory()) {
        header_ = {};
        rawSlots_.clear();
        ++generation_;
    }
    io_.Unlock(fd_);
}

bool LibraryFile::EndBatch() {
    const bool failed = std::exchange(batchFailed_, false);
    if (!batch_) return !failed;
    struct stat st {};
    if (!io_.Sync(fd_) || ::fstat(fd_, &st) != 0 || !io_.Rename(batch_->Copy, path_)) {
        DropBatch();
        return false;
    }
    // The copy is the library now; a crash before the folder is synced leaves the old one or it.
    const bool durable = io_.SyncFolder(path_.parent_path());
    io_.Close(batch_->LockedFd);  // waiters find the file replaced and wait for the copy's lock
    batch_.reset();
    identity_ = {st.st_dev, st.st_ino};
    CompactIfWasteful();
    io_.Unlock(fd_);
    return durable;
}

}  // namespace kernel::impl
