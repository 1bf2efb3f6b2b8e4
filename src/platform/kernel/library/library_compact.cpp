// Compaction: when more than half the file is old data and old directories, the live entries are
// copied into a fresh file that replaces the old one by a rename. It runs after a change has been
// made durable, so its failure costs nothing but the space. A batch whose copy would hold that much
// old data, when it writes what it gathered or at its end, writes the copy compacted instead.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {

namespace {
// Pieces of the new file this large go to it straight, from the batch's waiting bytes or from file
// to file in the system; smaller ones are joined first, up to a chunk, so that a library of small
// scattered entries costs few writes.
constexpr std::size_t kDirectPiece = std::size_t(1) << 16;
constexpr std::size_t kCopyChunk = std::size_t(1) << 20;
}  // namespace

/// The data of a compacted library, written front to back from the bytes this object reads.
class LibraryFile::CompactedOutput {
  public:
    CompactedOutput(LibraryFile& file, int out, std::int64_t at) : file_(file), out_(out), at_(at) {}

    /// What the library shows at [from, from + length).
    bool PutView(std::int64_t from, std::int64_t length) {
        if (length == 0) return true;
        // The old bytes that a failed change left to show are laid over what is read.
        if (!file_.pending_.empty()) return PutRead(from, length);
        if (!file_.batch_) return PutFile(file_.fd_, from, length);
        const std::int64_t end = from + length;
        if (from < 0 || end > file_.batchSize_) return false;
        return file_.WalkGathered(
            from, end, [this](std::int64_t at, std::int64_t n) { return PutCopy(at, n); },
            [this](std::span<const std::byte> bytes, std::int64_t) { return PutBytes(bytes); });
    }

    bool Flush() {
        if (buffer_.empty()) return true;
        const bool ok = file_.io_.WriteAt(out_, buffer_, at_);
        at_ += std::int64_t(buffer_.size());
        buffer_.clear();
        return ok;
    }

  private:
    /// What the batch's copy holds, the file standing for it until it has its bytes: bytes never
    /// written below the batch's size are zeros.
    bool PutCopy(std::int64_t from, std::int64_t length) {
        const std::int64_t held = std::clamp<std::int64_t>(file_.copySize_ - from, 0, length);
        if (held > 0 && !PutFile(file_.copyPending_ ? file_.batch_->LockedFd : file_.fd_, from, held))
            return false;
        if (held == length) return true;
        const std::vector<std::byte> zeros(std::size_t(length - held));
        return PutBytes(zeros);
    }

    bool PutBytes(std::span<const std::byte> bytes) {
        if (bytes.size() >= kDirectPiece) {
            if (!Flush() || !file_.io_.WriteAt(out_, bytes, at_)) return false;
            at_ += std::int64_t(bytes.size());
            return true;
        }
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        return buffer_.size() < kCopyChunk || Flush();
    }

    bool PutFile(int fd, std::int64_t from, std::int64_t length) {
        if (std::size_t(length) >= kDirectPiece) {
            if (!Flush() || !file_.io_.CopyRange(fd, from, out_, at_, length)) return false;
            at_ += length;
            return true;
        }
        const std::size_t start = buffer_.size();
        buffer_.resize(start + std::size_t(length));
        return file_.io_.ReadAt(fd, std::span(buffer_).subspan(start), from) &&
               (buffer_.size() < kCopyChunk || Flush());
    }

    bool PutRead(std::int64_t from, std::int64_t length) {
        const std::size_t start = buffer_.size();
        buffer_.resize(start + std::size_t(length));
        return file_.ReadAt(std::span(buffer_).subspan(start), from) &&
               (buffer_.size() < kCopyChunk || Flush());
    }

    LibraryFile& file_;
    int out_;
    std::int64_t at_;  // where the buffer's bytes go
    std::vector<std::byte> buffer_;
};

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

bool LibraryFile::WriteCompacted(int out, WrittenDirectory& written) {
    // The slots are taken as they lie in the directory, a name field with what follows its NUL cleared.
    struct Kept {
        std::size_t Slot;
        std::int64_t From, Length;
    };
    std::vector<Kept> kept;
    kept.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i) {
        const std::int64_t offset = LoadI32(&rawSlots_[i * kLibSlotSize + 16]);
        const std::int64_t length = LoadI32(&rawSlots_[i * kLibSlotSize + 20]);
        // Data outside the file is already lost.
        if (offset >= 1 && length >= 0 && offset - 1 + length <= size_)
            kept.push_back({i, offset - 1, length});
    }
    const std::int32_t capacity = DirectoryCapacity(kept.size());
    const std::int64_t dirAt = kLibHeaderSize + 4;
    const std::int64_t dataAt = dirAt + std::int64_t(capacity) * kLibSlotSize;
    std::int64_t at = dataAt;
    std::vector<std::byte> slots(kept.size() * kLibSlotSize);

    // The data keeps its order in the file, so that entries that lay together are copied together:
    // a run of them costs one copy, and the new file is written front to back.
    std::vector<std::uint32_t> order(kept.size());
    std::iota(order.begin(), order.end(), std::uint32_t(0));
    const auto byOffset = [&kept](std::uint32_t a, std::uint32_t b) { return kept[a].From < kept[b].From; };
    if (!std::is_sorted(order.begin(), order.end(), byOffset))
        std::stable_sort(order.begin(), order.end(), byOffset);
    CompactedOutput output{*this, out, at};
    std::int64_t runFrom = 0, runTo = 0;  // of the old file, not yet copied
    for (const std::uint32_t k : order) {
        const Kept& slot = kept[k];
        if (runTo == runFrom || slot.From != runTo) {
            if (!output.PutView(runFrom, runTo - runFrom)) return false;
            runFrom = runTo = slot.From;
        }
        runTo += slot.Length;
        std::byte* const to = &slots[std::size_t(k) * kLibSlotSize];
        const std::byte* const from = &rawSlots_[slot.Slot * kLibSlotSize];
        const auto* name = reinterpret_cast<const char*>(from);
        std::copy_n(from, strnlen(name, kLibNameMax + 1), to);
        StoreI32(to + 16, std::int32_t(at + 1));
        StoreI32(to + 20, std::int32_t(slot.Length));
        at += slot.Length;
    }
    if (!output.PutView(runFrom, runTo - runFrom) || !output.Flush()) return false;
    std::byte capacityBytes[4];
    StoreI32(capacityBytes, capacity);
    // The directory's free slots are left unwritten where data follows them: the file reads zeros
    // there, as they must hold. With no data after them they are written, for the file to hold them.
    if (at == dataAt) slots.resize(std::size_t(dataAt - dirAt));
    const LibraryHeader header{std::int32_t(dirAt), std::int32_t(kept.size())};
    if (!io_.WriteAt(out, capacityBytes, kLibHeaderSize) || !io_.WriteAt(out, slots, dirAt) ||
        !io_.WriteAt(out, EncodeLibraryHeader(tag_, header), 0))
        return false;
    slots.resize(kept.size() * kLibSlotSize);
    written = {header, capacity, std::move(slots), at};
    return true;
}

bool LibraryFile::Compact() {
    // Ours alone while the library's lock is held: one found under this name was left by a
    // compaction that died.
    const std::filesystem::path temp = CompactionName(path_);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    base::PrivateFile made = io_.MakePrivate(temp, st.st_mode & 07777, false);
    if (!made.Ok()) return false;
    WrittenDirectory written;
    if (!WriteCompacted(made.Fd(), written) || !io_.Sync(made.Fd()) ||
        !io_.ReplaceWithPrivate(made, path_, temp)) {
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
    WrittenDirectory written;
    if (copyPending_) {
        // The copy holds nothing of its own yet, and what is compacted is read from the file and the
        // waiting bytes: the copy itself takes it, and no second file is made. A failure on the way
        // leaves the copy torn, and the batch with it.
        if (!WriteCompacted(fd_, written)) {
            batchFailed_ = true;
            return false;
        }
    } else {
        const std::filesystem::path temp = CompactionName(path_);
        struct stat st {};
        base::PrivateFile made;
        if (::fstat(fd_, &st) == 0) made = io_.MakePrivate(temp, st.st_mode & 07777, false);
        if (!made.Ok()) return false;
        const int out = made.Fd();
        // Under the copy's name, so that the batch goes on in it and its end puts it in place as it
        // would the copy.
        if (!WriteCompacted(out, written) || !io_.ReplacePrivate(made, batch_->Copy, temp)) {
            io_.DiscardPrivate(made);
            return false;
        }
        batch_->CopyFile = std::move(made);  // closes the old copy, whose name this one has taken
        fd_ = out;
    }
    copyPending_ = false;
    gathered_.clear();
    gatheredBytes_ = 0;
    changedFrom_ = changedTo_ = 0;
    countChanged_ = false;
    ahead_.clear();
    lastReadEnd_ = -1;
    // The copy holds just what was written, its directory as it went down.
    batchSize_ = copySize_ = written.End;
    TakeDirectory(written.Header, written.Capacity, std::move(written.Slots), written.End);
    return true;
}

}  // namespace kernel::impl
