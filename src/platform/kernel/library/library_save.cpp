// Changes to a library file. Each writes what it adds where no reader looks yet, syncs, then makes
// it visible with one small write (a count, a slot's offset and length, or the header's directory
// offset and count) and syncs again.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {

namespace {
constexpr std::int64_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();

/// A slot of a valid name, as a directory holds it.
void PutSlot(std::byte* out, std::string_view name, std::int32_t offset, std::int32_t length) {
    std::fill_n(out, kLibNameMax + 1, std::byte{0});
    std::memcpy(out, name.data(), name.size());
    StoreI32(out + 16, offset);
    StoreI32(out + 20, length);
}

/// Clears what follows the NUL of each slot's name field, as a slot written anew holds it; a full
/// field of a foreign name stays whole.
void ClearNameTails(std::span<std::byte> slots) {
    for (std::size_t at = 0; at < slots.size(); at += kLibSlotSize) {
        std::byte* const field = &slots[at];
        const std::size_t length = strnlen(reinterpret_cast<const char*>(field), kLibNameMax + 1);
        std::fill(field + length, field + kLibNameMax + 1, std::byte{0});
    }
}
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

bool LibraryFile::SaveEncoded(std::string_view name, const Encode& encode, std::vector<std::byte>& room) {
    if (!writable_ || !ValidLibName(name)) return false;
    if (!gather_) {
        encode(room, 0);
        return Locked([&] { return SaveLocked(name, room); });
    }
    return Locked([&] {
        std::vector<std::byte>& run = EndRun();
        const std::size_t at = run.size();
        encode(run, at);
        return SaveLocked(name, std::span(run).subspan(at), true);
    });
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

void LibraryFile::Appended(std::span<const std::byte> slot, std::string_view name) {
    rawSlots_.insert(rawSlots_.end(), slot.begin(), slot.end());
    ++header_.Count;
    IndexAppended(name);
    ++generation_;
    liveBytes_ += LoadI32(&slot[20]);
}

bool LibraryFile::SaveLocked(std::string_view name, std::span<const std::byte> data, bool placed) {
    const std::int64_t end = FileSize();
    if (end < kLibHeaderSize || std::int64_t(data.size()) > kMaxFileSize - end) return false;
    const auto offset = std::int32_t(end + 1), length = std::int32_t(data.size());
    if (const auto i = Find(name)) {
        // Its slot as it stands now, which another process may have changed since it was read.
        std::byte old[kLibSlotSize], now[8];
        // A batch's copy changes only through this opening, whose record of its slots is exact.
        if (batch_)
            std::copy_n(&rawSlots_[*i * kLibSlotSize], kLibSlotSize, old);
        else if (!ReadAt(old, SlotAt(*i)))
            return false;
        StoreI32(now, offset);
        StoreI32(now + 4, length);
        if (!WriteData(data, end, placed) || (!batch_ && !io_.Sync(fd_)) ||
            !Publish(now, std::span(old).subspan(16), SlotAt(*i) + 16))
            return false;
        ++generation_;
        std::copy_n(old, 16, &rawSlots_[*i * kLibSlotSize]);
        std::copy_n(now, 8, &rawSlots_[*i * kLibSlotSize + 16]);
        size_ = end + std::int64_t(data.size());
        liveBytes_ += length - std::max(0, LoadI32(old + 20));
        return true;
    }
    std::byte raw[kLibSlotSize], count[4], oldCount[4];
    PutSlot(raw, name, offset, length);
    if (header_.Count < capacity_ && batch_) {
        // The copy is read by nobody else: the slot and the count go in with the other changed slots.
        if (!WriteData(data, end, placed)) return false;
        size_ = end + std::int64_t(data.size());
        Appended(raw, name);
        WriteIntoSlots(raw, SlotAt(Count() - 1));
        countChanged_ = true;
        return true;
    }
    if (header_.Count < capacity_) {
        StoreI32(count, header_.Count + 1);
        StoreI32(oldCount, header_.Count);
        if (!WriteData(data, end, placed) || !WriteSynced(raw, SlotAt(Count())) ||
            !Publish(count, oldCount, kLibCountAt))
            return false;
        size_ = end + std::int64_t(data.size());
        Appended(raw, name);
        return true;
    }
    // A new directory carries every slot, so it must be written from the slots as they stand.
    if (!batch_ && !LoadDirectory()) return false;
    // Data in place is written again as the directory's prefix, over itself: it counts once.
    if (placed) gatheredBytes_ += data.size();
    std::vector<std::byte> slots;
    slots.reserve(rawSlots_.size() + kLibSlotSize);
    slots.assign(rawSlots_.begin(), rawSlots_.end());
    slots.insert(slots.end(), std::begin(raw), std::end(raw));
    return PublishDirectory(std::move(slots), data, end, name);
}

bool LibraryFile::DeleteLocked(std::string_view name) {
    if (!batch_ && !LoadDirectory()) return false;
    const auto i = Find(name);
    if (!i) return false;
    auto slots = rawSlots_;
    const auto at = slots.begin() + std::ptrdiff_t(*i * kLibSlotSize);
    slots.erase(at, at + kLibSlotSize);
    return PublishDirectory(std::move(slots), {}, FileSize());
}

bool LibraryFile::PublishDirectory(std::vector<std::byte> slots, std::span<const std::byte> prefix,
                                   std::int64_t end, std::optional<std::string_view> appended) {
    if (end < kLibHeaderSize) return false;
    const std::size_t count = slots.size() / kLibSlotSize;
    const std::int64_t at = PlaceDirectory(end + std::int64_t(prefix.size()));
    const std::int32_t capacity = DirectoryCapacity(count);
    if (at + std::int64_t(capacity) * kLibSlotSize > kMaxFileSize) return false;
    ClearNameTails(slots);
    // The prefix, the gap before the directory, its capacity, its slots and its spare slots zeroed.
    const auto directoryAt = std::size_t(at - end);
    std::vector<std::byte> bytes(directoryAt + std::size_t(capacity) * kLibSlotSize);
    std::copy(prefix.begin(), prefix.end(), bytes.begin());
    StoreI32(&bytes[directoryAt - 4], capacity);
    std::copy(slots.begin(), slots.end(), bytes.begin() + std::ptrdiff_t(directoryAt));

    const LibraryHeader header{std::int32_t(at), std::int32_t(count)};
    std::byte now[8], old[8];
    StoreI32(now, header.DirOffset);
    StoreI32(now + 4, header.Count);
    StoreI32(old, header_.DirOffset);
    StoreI32(old + 4, header_.Count);
    // The old directory's changed slots go down too, so that a batch leaves the bytes that saves
    // one by one would.
    GatherChangedSlots();
    if (!WriteSynced(bytes, end) || !Publish(now, old, kLibDirOffsetAt)) return false;

    header_ = header;
    capacity_ = capacity;
    size_ = end + std::int64_t(bytes.size());
    rawSlots_ = std::move(slots);
    // Slots that keep their names and places keep their cells in the index; the new one gets its own.
    if (appended)
        IndexAppended(*appended);
    else
        ForgetNames();
    liveBytes_ = LiveBytes();
    ++generation_;
    return true;
}

}  // namespace kernel::impl
