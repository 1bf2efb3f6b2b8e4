// Compaction: when more than half the file is old data and old directories, the live entries are
// copied into a fresh file that replaces the old one by a rename. It runs after a change has been
// made durable, so its failure costs nothing but the space. A batch whose copy would hold that much
// old data, when it writes what it gathered or at its end, writes the copy compacted instead.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <numeric>

#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {

namespace {
constexpr std::size_t kCopyChunk = std::size_t(1) << 20;
}

std::int64_t LibraryFile::LiveBytes() const {
    std::int64_t live = kLibHeaderSize + 4 + std::int64_t(capacity_) * kLibSlotSize;
    for (std::size_t at = 0; at < rawSlots_.size(); at += kLibSlotSize) {
        const std::int64_t offset = LoadI32(&rawSlots_[at + 16]), length = LoadI32(&rawSlots_[at + 20]);
        if (offset >= 1 && length >= 0 && offset - 1 + length <= size_) live += length;
    }
    return live;
}

bool LibraryFile::Wasteful() const {
    return size_ > 0 && (size_ - liveBytes_) * 2 > size_;
}

void LibraryFile::CompactIfWasteful() {
    // Replacements elsewhere change the live bytes unseen, so the count is made exact before acting.
    if (Wasteful() && LoadDirectory() && Wasteful()) Compact();
}

bool LibraryFile::WriteCompacted(int out) {
    std::vector<LibDirEntry> slots;
    for (const auto& slot : Slots())
        if (slot.Sound) slots.push_back(slot);  // data outside the file is already lost
    const std::int32_t capacity = DirectoryCapacity(slots.size());
    const std::int64_t dirAt = kLibHeaderSize + 4;
    std::int64_t at = dirAt + std::int64_t(capacity) * kLibSlotSize;

    // The data keeps its order in the file, so that entries that lay together are read together: a
    // run of them costs one read, and the new file is written a chunk at a time.
    std::vector<std::size_t> order(slots.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&slots](std::size_t a, std::size_t b) {
        return slots[a].DataOffset < slots[b].DataOffset;
    });
    // One buffer, made once and kept: its bytes are read over, never cleared.
    std::vector<std::byte> buffer(kCopyChunk);
    std::size_t used = 0;
    std::int64_t bufferAt = at;
    std::int64_t runFrom = 0, runTo = 0;  // of the old file, not yet read into the buffer
    const auto readRun = [&] {
        const std::size_t length = std::size_t(runTo - runFrom);
        if (length == 0) return true;
        if (buffer.size() < used + length) buffer.resize(used + length);
        const bool read = ReadAt(std::span(buffer).subspan(used, length), runFrom);
        used += length;
        runFrom = runTo = 0;
        return read;
    };
    for (const std::size_t i : order) {
        LibDirEntry& slot = slots[i];
        const std::int64_t from = std::int64_t(slot.DataOffset) - 1;
        if (runTo == runFrom || from != runTo) {
            if (!readRun()) return false;
            runFrom = runTo = from;
        }
        runTo += slot.DataLength;
        slot.DataOffset = std::int32_t(at + 1);
        at += slot.DataLength;
        if (std::size_t(runTo - runFrom) + used >= kCopyChunk) {
            if (!readRun() || !io_.WriteAt(out, std::span(buffer).first(used), bufferAt)) return false;
            bufferAt = at;
            used = 0;
        }
    }
    if (!readRun()) return false;
    auto head = EncodeLibraryHeader(tag_, {std::int32_t(dirAt), std::int32_t(slots.size())});
    const auto directory = EncodeDirectory(slots, capacity);
    head.insert(head.end(), directory.begin(), directory.end());
    return io_.WriteAt(out, std::span(buffer).first(used), bufferAt) && io_.WriteAt(out, head, 0);
}

bool LibraryFile::Compact() {
    // Ours alone while the library's lock is held: one found under this name was left by a
    // compaction that died.
    const std::filesystem::path temp = CompactionName(path_);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    base::PrivateFile made = io_.MakePrivate(temp, st.st_mode & 07777, false);
    if (!made.Ok()) return false;
    if (!WriteCompacted(made.Fd()) || !io_.Sync(made.Fd()) || !io_.ReplaceWithPrivate(made, path_, temp)) {
        io_.DiscardPrivate(made);
        return false;
    }
    // The library holds what it held either way, but a crash before the folder is synced may bring
    // back the old file, as after a batch.
    if (!io_.SyncFolder(path_.parent_path())) durable_ = false;
    // The new file is in place; from here on this object reads it.
    made = {};
    return Attach();
}

bool LibraryFile::CompactBatch() {
    // A library not yet under its name holds no lock on that name, under which the compaction's
    // file would lie; it is compacted, when it must be, once it is there.
    if (Unpublished()) return false;
    const std::filesystem::path temp = CompactionName(path_);
    struct stat st {};
    base::PrivateFile made;
    if (::fstat(fd_, &st) == 0) made = io_.MakePrivate(temp, st.st_mode & 07777, false);
    if (!made.Ok()) return false;
    const int out = made.Fd();
    // Under the copy's name, so that the batch goes on in it and its end puts it in place as it
    // would the copy.
    if (!WriteCompacted(out) || !io_.ReplacePrivate(made, batch_->Copy, temp)) {
        io_.DiscardPrivate(made);
        return false;
    }
    batch_->CopyFile = std::move(made);  // closes the old copy, whose name this one has taken
    fd_ = out;
    copyPending_ = false;
    gathered_.clear();
    gatheredBytes_ = 0;
    changedFrom_ = changedTo_ = 0;
    ahead_.clear();
    lastReadEnd_ = -1;
    batchSize_ = copySize_ = io_.Size(fd_);
    // What was just written: it cannot fail but by the disk, and then the batch has failed.
    if (!LoadDirectory()) batchFailed_ = true;
    return !batchFailed_;
}

}  // namespace kernel::impl
