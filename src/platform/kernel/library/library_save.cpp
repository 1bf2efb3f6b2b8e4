// Changes to a library file. Each writes what it adds where no reader looks yet, syncs, then makes
// it visible with one small write (a count, a slot's offset and length, or the header's directory
// offset and count) and syncs again.
#include <algorithm>
#include <limits>

#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {

namespace {
constexpr std::int64_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();
}  // namespace

bool LibraryFile::Lock() {
    // A compaction or a batch elsewhere may replace the file while this process waits for its lock,
    // and with many writers, each of them compacting, that may happen many times in a row. Each time
    // another has finished a change, so the wait goes on for as long as it takes.
    while (fd_ >= 0) {
        if (!io_.LockExclusive(fd_)) return false;
        if (!Replaced()) return true;
        io_.Unlock(fd_);
        if (!Attach()) return false;
    }
    return false;
}

template <class Change>
bool LibraryFile::Locked(Change change) {
    if (gather_) {
        if (batchFailed_) return false;  // nothing is built on a batch that is already lost
        if ((batch_ || BeginBatch()) && change() && BatchChangeDone()) return true;
        if (batch_) DropBatch();
        batchFailed_ = true;
        return false;
    }
    if (!Lock()) return false;
    const bool done = RestorePending() && Refresh() && change();
    if (done) CompactIfWasteful();
    io_.Unlock(fd_);
    return done;
}

bool LibraryFile::Save(std::string_view name, std::span<const std::byte> data) {
    return writable_ && ValidLibName(name) && Locked([&] { return SaveLocked(name, data); });
}

bool LibraryFile::Delete(std::string_view name) {
    return writable_ && ValidLibName(name) && Locked([&] { return DeleteLocked(name); });
}

bool LibraryFile::WriteSynced(std::span<const std::byte> bytes, std::int64_t at) {
    // A batch's copy is synced once, before it replaces the file.
    return WriteAt(bytes, at) && (batch_ || io_.Sync(fd_));
}

bool LibraryFile::Publish(std::span<const std::byte> bytes, std::span<const std::byte> old, std::int64_t at) {
    if (WriteSynced(bytes, at)) return true;
    if (batch_) return false;  // the copy is dropped whole
    // The write may have reached the file although the sync failed: a failed change must not stay
    // visible, or a later sync would make it durable behind the caller's back. When the disk refuses
    // the old bytes too, this process keeps showing them and writes them back at its next chance.
    if (!WriteSynced(old, at)) pending_.push_back({at, {old.begin(), old.end()}});
    return false;
}

bool LibraryFile::RestorePending() {
    while (!pending_.empty()) {
        const Restore& last = pending_.back();  // the latest first, so the earliest state wins
        if (!WriteSynced(last.Old, last.At)) return false;
        pending_.pop_back();
    }
    return true;
}

void LibraryFile::Appended(const LibDirEntry& slot) {
    rawSlots_.resize(rawSlots_.size() + kLibSlotSize);
    EncodeLibDirEntry(slot, std::span(rawSlots_).last(kLibSlotSize));
    ++header_.Count;
    IndexAppended();
    ++generation_;
    liveBytes_ += slot.DataLength;
}

bool LibraryFile::SaveLocked(std::string_view name, std::span<const std::byte> data) {
    const std::int64_t end = FileSize();
    if (end < kLibHeaderSize || std::int64_t(data.size()) > kMaxFileSize - end) return false;
    const LibDirEntry slot{std::string(name), std::int32_t(end + 1), std::int32_t(data.size()), true};
    if (const auto i = Find(name)) {
        // Its slot as it stands now, which another process may have changed since it was read.
        std::byte old[kLibSlotSize], now[8];
        // A batch's copy changes only through this opening, whose record of its slots is exact.
        if (batch_)
            std::copy_n(&rawSlots_[*i * kLibSlotSize], kLibSlotSize, old);
        else if (!ReadAt(old, SlotAt(*i)))
            return false;
        StoreI32(now, slot.DataOffset);
        StoreI32(now + 4, slot.DataLength);
        if (!WriteSynced(data, end) || !Publish(now, std::span(old).subspan(16), SlotAt(*i) + 16))
            return false;
        ++generation_;
        std::copy_n(old, 16, &rawSlots_[*i * kLibSlotSize]);
        std::copy_n(now, 8, &rawSlots_[*i * kLibSlotSize + 16]);
        size_ = end + std::int64_t(data.size());
        liveBytes_ += slot.DataLength - std::max(0, LoadI32(old + 20));
        return true;
    }
    if (header_.Count < capacity_) {
        std::byte raw[kLibSlotSize], count[4], oldCount[4];
        EncodeLibDirEntry(slot, raw);
        StoreI32(count, header_.Count + 1);
        StoreI32(oldCount, header_.Count);
        if (!WriteAt(data, end) || !WriteSynced(raw, SlotAt(Count())) ||
            !Publish(count, oldCount, kLibCountAt))
            return false;
        size_ = end + std::int64_t(data.size());
        Appended(slot);
        return true;
    }
    // A new directory carries every slot, so it must be written from the slots as they stand.
    if (!batch_ && !LoadDirectory()) return false;
    auto slots = Slots();
    slots.push_back(slot);
    return PublishDirectory(std::move(slots), data, end, true);
}

bool LibraryFile::DeleteLocked(std::string_view name) {
    if (!batch_ && !LoadDirectory()) return false;
    const auto i = Find(name);
    if (!i) return false;
    auto slots = Slots();
    slots.erase(slots.begin() + std::ptrdiff_t(*i));
    return PublishDirectory(std::move(slots), {}, FileSize());
}

bool LibraryFile::PublishDirectory(std::vector<LibDirEntry> slots, std::span<const std::byte> prefix,
                                   std::int64_t end, bool appended) {
    if (end < kLibHeaderSize) return false;
    const std::int64_t at = PlaceDirectory(end + std::int64_t(prefix.size()));
    const std::int32_t capacity = DirectoryCapacity(slots.size());
    if (at + std::int64_t(capacity) * kLibSlotSize > kMaxFileSize) return false;
    const auto directory = EncodeDirectory(slots, capacity);
    std::vector<std::byte> bytes(prefix.begin(), prefix.end());
    bytes.resize(std::size_t(at - 4 - end));
    bytes.insert(bytes.end(), directory.begin(), directory.end());

    const LibraryHeader header{std::int32_t(at), std::int32_t(slots.size())};
    std::byte now[8], old[8];
    StoreI32(now, header.DirOffset);
    StoreI32(now + 4, header.Count);
    StoreI32(old, header_.DirOffset);
    StoreI32(old + 4, header_.Count);
    if (!WriteSynced(bytes, end) || !Publish(now, old, kLibDirOffsetAt)) return false;

    header_ = header;
    capacity_ = capacity;
    size_ = end + std::int64_t(bytes.size());
    rawSlots_.assign(directory.begin() + 4,
                     directory.begin() + 4 + std::ptrdiff_t(slots.size()) * kLibSlotSize);
    // The old directory's changed slots need not reach the copy: nothing points to it any more.
    changedFrom_ = changedTo_ = 0;
    // Slots that keep their names and places keep their cells in the index; the new one gets its own.
    if (appended)
        IndexAppended();
    else
        ForgetNames();
    liveBytes_ = LiveBytes();
    ++generation_;
    return true;
}

}  // namespace kernel::impl
