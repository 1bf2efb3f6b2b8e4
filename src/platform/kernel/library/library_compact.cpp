// Compaction: when more than half the file is old data and old directories, the live entries are
// copied into a fresh file that replaces the old one by a rename. It runs after a change has been
// made durable, so its failure costs nothing but the space.
#include <fcntl.h>
#include <sys/stat.h>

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

void LibraryFile::CompactIfWasteful() {
    const auto wasteful = [this] { return size_ > 0 && (size_ - liveBytes_) * 2 > size_; };
    // Replacements elsewhere change the live bytes unseen, so the count is made exact before acting.
    if (wasteful() && LoadDirectory() && wasteful()) Compact();
}

bool LibraryFile::Compact() {
    const std::filesystem::path temp = CompactionName(path_);
    io_.Unlink(temp);  // left by a compaction that died; ours holds the lock now
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    const int out = CreateLocked(io_, temp, st.st_mode & 07777);
    if (out < 0) return false;

    std::vector<LibDirEntry> slots;
    for (const auto& slot : Slots())
        if (slot.Sound) slots.push_back(slot);  // data outside the file is already lost
    const std::int32_t capacity = DirectoryCapacity(slots.size());
    const std::int64_t dirAt = kLibHeaderSize + 4;
    std::int64_t at = dirAt + std::int64_t(capacity) * kLibSlotSize;

    bool ok = true;
    std::vector<std::byte> buffer;
    std::int64_t bufferAt = at;
    for (auto& slot : slots) {
        std::vector<std::byte> data(std::size_t(slot.DataLength));
        ok = ok && io_.ReadAt(fd_, data, std::int64_t(slot.DataOffset) - 1);
        buffer.insert(buffer.end(), data.begin(), data.end());
        slot.DataOffset = std::int32_t(at + 1);
        at += slot.DataLength;
        if (ok && buffer.size() >= kCopyChunk) {
            ok = io_.WriteAt(out, buffer, bufferAt);
            bufferAt = at;
            buffer.clear();
        }
    }
    auto head = EncodeLibraryHeader(tag_, {std::int32_t(dirAt), std::int32_t(slots.size())});
    const auto directory = EncodeDirectory(slots, capacity);
    head.insert(head.end(), directory.begin(), directory.end());
    ok = ok && io_.WriteAt(out, buffer, bufferAt) && io_.WriteAt(out, head, 0) && io_.Sync(out) &&
         io_.Rename(temp, path_);
    if (!ok) {
        io_.Close(out);
        io_.Unlink(temp);
        return false;
    }
    io_.SyncFolder(path_.parent_path());
    // The new file is in place; from here on this object reads it.
    io_.Close(out);
    return Attach();
}

}  // namespace kernel::impl
