// Batches: the library's lock is held from the first change to the end, the changes go into a
// private copy of the file without syncs, and the copy replaces the file by a rename once it is
// synced, as a compaction does. The copy takes the file's bytes only when the batch first writes
// what it gathered: until then its reads go to the file itself, and a batch whose copy is written
// compacted never copies the old data it drops. Until the rename the old file stands whole, for readers
// meanwhile and after any failure or crash; a killed batch leaves only its copy, which the next opening of
// the library removes.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {

namespace {
// A batch writes what it gathered once this much is waiting.
constexpr std::size_t kGatheredMax = std::size_t(1) << 20;
// The room of the run that ends the copy: what is gathered before it is written, and the entry that
// passes that mark, so that the run is not moved to larger room just before it is written.
constexpr std::size_t kEndRunRoom = 2 * kGatheredMax;
// Waiting runs this close together go down in one write, with the copy's own bytes between them: a
// batch's slot changes lie a few bytes apart and would otherwise cost a write each.
constexpr std::int64_t kJoinedGap = 4096;
// Reads of the copy this small that start at most this far after the last are served from a block
// of this size read ahead.
constexpr std::int64_t kReadAhead = std::int64_t(1) << 16;

std::int64_t EndOf(const std::pair<const std::int64_t, std::vector<std::byte>>& run) {
    return run.first + std::int64_t(run.second.size());
}
}  // namespace

void LibraryFile::ReleaseLock() {
    if (!Unpublished()) io_.Unlock(fd_);
}

bool LibraryFile::SlotsAsHeld() {
    // Only a slot's own write changes the directory without the header, so the header that Refresh
    // found unchanged leaves only the slots to compare, a piece at a time.
    constexpr std::size_t kPiece = std::size_t(1) << 16;
    std::vector<std::byte> piece(std::min(kPiece, rawSlots_.size()));
    for (std::size_t at = 0; at < rawSlots_.size(); at += piece.size()) {
        const std::span<std::byte> read =
            std::span(piece).first(std::min(piece.size(), rawSlots_.size() - at));
        if (!ReadAt(read, header_.DirOffset + std::int64_t(at)) ||
            std::memcmp(read.data(), rawSlots_.data() + at, read.size()) != 0)
            return false;
    }
    return true;
}

bool LibraryFile::BeginBatch() {
    if (!Lock()) return false;
    const std::uint64_t generation = generation_;
    // The batch holds the directory exact to its end, since nobody else changes the copy: read
    // whole once here, unless what was read before is still what the file holds.
    if (!RestorePending() || !Refresh() ||
        (generation_ == generation && !SlotsAsHeld() && !LoadDirectory())) {
        ReleaseLock();
        return false;
    }
    const std::filesystem::path copy = BatchCopyName();
    struct stat st {};
    const std::int64_t size = io_.Size(fd_);
    // Locked before it has its name, so that whoever finds the copy in place after the rename waits
    // for the end, and no opening takes it for a leftover meanwhile. It gets the header at once, so
    // that a disk that fails refuses the batch's first change.
    base::PrivateFile out;
    if (::fstat(fd_, &st) == 0) out = io_.MakePrivate(copy, st.st_mode & 07777, true);
    std::vector<std::byte> head(std::size_t(std::clamp<std::int64_t>(size, 0, kLibHeaderSize)));
    if (!out.Ok() || size < 0 || !io_.ReadAt(fd_, head, 0) || !io_.WriteAt(out.Fd(), head, 0)) {
        io_.DiscardPrivate(out);
        ReleaseLock();
        return false;
    }
    size_ = size;  // the file may have grown since the directory was read
    liveBytes_ = LiveBytes();
    const int copyFd = out.Fd();
    batch_ = Batch{fd_, copy, std::move(out)};
    fd_ = copyFd;
    batchSize_ = size;
    copySize_ = size;
    copyPending_ = true;
    ahead_.clear();
    lastReadEnd_ = -1;
    return true;
}

bool LibraryFile::WriteAt(std::span<const std::byte> bytes, std::int64_t at) {
    if (!batch_) return io_.WriteAt(fd_, bytes, at);
    if (WriteIntoSlots(bytes, at)) return true;
    Gather(bytes, at);
    return GatheredOk();
}

bool LibraryFile::GatheredOk() {
    // Bytes that would go into a copy mostly of old data wait for the end of the change, which
    // writes them into a compacted copy: in its middle the slots do not yet name them.
    return gatheredBytes_ < kGatheredMax || Wasteful() || WriteGathered();
}

bool LibraryFile::WriteData(std::span<const std::byte> data, std::int64_t end, bool placed) {
    if (!placed) return WriteAt(data, end);
    batchSize_ = std::max(batchSize_, end + std::int64_t(data.size()));
    gatheredBytes_ += data.size();
    return GatheredOk();
}

std::vector<std::byte>& LibraryFile::EndRun() {
    if (!gathered_.empty() && EndOf(*gathered_.rbegin()) == batchSize_) return gathered_.rbegin()->second;
    std::vector<std::byte> run = std::move(spareRun_);
    run.clear();
    if (run.capacity() < kEndRunRoom) run.reserve(kEndRunRoom);
    return gathered_.emplace_hint(gathered_.end(), batchSize_, std::move(run))->second;
}

bool LibraryFile::BatchChangeDone() {
    if (gatheredBytes_ < kGatheredMax) return true;
    if (Wasteful()) {
        if (CompactBatch()) return true;
        if (batchFailed_) return false;
    }
    return WriteGathered();
}

bool LibraryFile::WriteIntoSlots(std::span<const std::byte> bytes, std::int64_t at) {
    const std::int64_t from = at - header_.DirOffset;
    if (from < 0 || from + std::int64_t(bytes.size()) > std::int64_t(rawSlots_.size())) return false;
    std::copy(bytes.begin(), bytes.end(), rawSlots_.begin() + from);
    const std::size_t to = std::size_t(from) + bytes.size();
    if (changedTo_ == changedFrom_) {
        changedFrom_ = std::size_t(from), changedTo_ = to;
    } else {
        changedFrom_ = std::min(changedFrom_, std::size_t(from));
        changedTo_ = std::max(changedTo_, to);
    }
    return true;
}

void LibraryFile::ShowChangedSlots(std::span<std::byte> out, std::int64_t at) const {
    const std::int64_t from = std::max(at, header_.DirOffset + std::int64_t(changedFrom_));
    const std::int64_t to =
        std::min(at + std::int64_t(out.size()), header_.DirOffset + std::int64_t(changedTo_));
    for (std::int64_t i = from; i < to; ++i)
        out[std::size_t(i - at)] = rawSlots_[std::size_t(i - header_.DirOffset)];
    if (countChanged_ && at <= kLibCountAt && at + std::int64_t(out.size()) >= kLibCountAt + 4)
        StoreI32(&out[std::size_t(kLibCountAt - at)], header_.Count);
}

std::int64_t LibraryFile::FileSize() {
    return batch_ ? batchSize_ : io_.Size(fd_);
}

void LibraryFile::Gather(std::span<const std::byte> bytes, std::int64_t at) {
    const std::int64_t end = at + std::int64_t(bytes.size());
    batchSize_ = std::max(batchSize_, end);
    auto after = gathered_.upper_bound(at);
    auto first = after;
    if (after != gathered_.begin()) {
        const auto before = std::prev(after);
        const std::int64_t beforeEnd = before->first + std::int64_t(before->second.size());
        // Most writes go on from the end of a run, or into it: that run takes them in place.
        if (beforeEnd >= at && (after == gathered_.end() || after->first > end)) {
            std::vector<std::byte>& run = before->second;
            const auto offset = std::size_t(at - before->first);
            const std::size_t over = std::min(bytes.size(), run.size() - offset);
            // The run at the end grows save by save: its room is made once, not doubled step by step,
            // and is the room of the largest run written before, whose pages are already there.
            const std::size_t size = run.size() + bytes.size() - over;
            if (run.capacity() < size) {
                const std::size_t room = std::max(size, kEndRunRoom);
                if (spareRun_.capacity() >= room) {
                    spareRun_.assign(run.begin(), run.end());
                    run.swap(spareRun_);
                    spareRun_ = {};
                } else {
                    run.reserve(room);
                }
            }
            std::copy_n(bytes.begin(), over, run.begin() + std::ptrdiff_t(offset));
            run.insert(run.end(), bytes.begin() + std::ptrdiff_t(over), bytes.end());
            gatheredBytes_ += bytes.size() - over;
            return;
        }
        if (beforeEnd >= at) first = before;
    }
    // A few bytes apart from all others, as a slot's new offset and length are, make a run alone.
    if (first == after && (after == gathered_.end() || after->first > end)) {
        gathered_.emplace_hint(after, at, std::vector<std::byte>(bytes.begin(), bytes.end()));
        gatheredBytes_ += bytes.size();
        return;
    }
    // Else every run the bytes touch becomes one with them.
    std::int64_t from = at, to = end;
    auto last = first;
    for (; last != gathered_.end() && last->first <= end; ++last) {
        from = std::min(from, last->first);
        to = std::max(to, last->first + std::int64_t(last->second.size()));
    }
    std::vector<std::byte> merged(std::size_t(to - from));
    for (auto run = first; run != last; ++run) {
        std::copy(run->second.begin(), run->second.end(), merged.begin() + (run->first - from));
        gatheredBytes_ -= run->second.size();
    }
    std::copy(bytes.begin(), bytes.end(), merged.begin() + (at - from));
    gathered_.erase(first, last);
    gatheredBytes_ += merged.size();
    gathered_.emplace(from, std::move(merged));
}

void LibraryFile::GatherChangedSlots() {
    if (countChanged_) {
        std::byte count[4];
        StoreI32(count, header_.Count);
        Gather(count, kLibCountAt);
        countChanged_ = false;
    }
    if (changedTo_ == changedFrom_) return;
    Gather(std::span(rawSlots_).subspan(changedFrom_, changedTo_ - changedFrom_),
           header_.DirOffset + std::int64_t(changedFrom_));
    changedFrom_ = changedTo_ = 0;
}

bool LibraryFile::WriteGathered() {
    GatherChangedSlots();
    bool ok = !copyPending_ || io_.Copy(batch_->LockedFd, fd_, copySize_);
    copyPending_ = false;
    std::vector<std::byte> joined;
    for (auto run = gathered_.begin(); ok && run != gathered_.end();) {
        auto last = std::next(run);
        std::int64_t end = EndOf(*run);
        for (; last != gathered_.end() && last->first - end <= kJoinedGap; ++last) end = EndOf(*last);
        if (last == std::next(run)) {
            ok = io_.WriteAt(fd_, run->second, run->first);
        } else {
            joined.resize(std::size_t(end - run->first));
            ok = ReadCopy(joined, run->first);
            for (auto part = run; part != last; ++part)
                std::copy(part->second.begin(), part->second.end(),
                          joined.begin() + (part->first - run->first));
            ok = ok && io_.WriteAt(fd_, joined, run->first);
        }
        if (ok) copySize_ = std::max(copySize_, end);
        run = last;
    }
    // What was read ahead, here too, may be old now.
    ahead_.clear();
    for (auto& [at, run] : gathered_)
        if (run.capacity() > spareRun_.capacity()) spareRun_.swap(run);
    spareRun_.clear();
    gathered_.clear();
    gatheredBytes_ = 0;
    // The copy lacks what was lost: the batch can only be dropped now.
    if (!ok) batchFailed_ = true;
    return ok;
}

bool LibraryFile::ReadGathered(std::span<std::byte> out, std::int64_t at) {
    const std::int64_t end = at + std::int64_t(out.size());
    if (at < 0 || end > batchSize_) return false;
    const auto into = [&](std::int64_t from, std::int64_t length) {
        return out.subspan(std::size_t(from - at), std::size_t(length));
    };
    const bool read = WalkGathered(
        at, end, [&](std::int64_t from, std::int64_t length) { return ReadCopy(into(from, length), from); },
        [&](std::span<const std::byte> bytes, std::int64_t from) {
            std::copy(bytes.begin(), bytes.end(), into(from, std::int64_t(bytes.size())).begin());
            return true;
        });
    if (!read) return false;
    ShowChangedSlots(out, at);
    return true;
}

bool LibraryFile::ReadCopy(std::span<std::byte> out, std::int64_t at) {
    const auto written = std::size_t(std::clamp<std::int64_t>(copySize_ - at, 0, std::int64_t(out.size())));
    std::fill(out.begin() + std::ptrdiff_t(written), out.end(), std::byte{0});
    if (written == 0) return true;
    const std::int64_t end = at + std::int64_t(written);
    const bool onward = lastReadEnd_ >= 0 && at >= lastReadEnd_ && at - lastReadEnd_ < kReadAhead;
    lastReadEnd_ = end;
    if (at < aheadAt_ || end > aheadAt_ + std::int64_t(ahead_.size())) {
        // The file stands for the copy until the copy has its bytes.
        const int from = copyPending_ ? batch_->LockedFd : fd_;
        if (!onward || std::int64_t(written) > kReadAhead / 4)
            return io_.ReadAt(from, out.first(written), at);
        ahead_.resize(std::size_t(std::min(kReadAhead, copySize_ - at)));
        aheadAt_ = at;
        if (!io_.ReadAt(from, ahead_, at)) {
            ahead_.clear();
            return false;
        }
    }
    std::copy_n(ahead_.begin() + (at - aheadAt_), written, out.begin());
    return true;
}

void LibraryFile::DropBatch() {
    gathered_.clear();
    gatheredBytes_ = 0;
    changedFrom_ = changedTo_ = 0;
    countChanged_ = false;
    io_.DiscardPrivate(batch_->CopyFile);  // while still locked, so that nobody takes it for a leftover
    fd_ = batch_->LockedFd;
    batch_.reset();
    // What the directory held before the batch; a file that can no longer be read shows no entries.
    if (!LoadDirectory()) {
        header_ = {};
        rawSlots_.clear();
        ForgetNames();
        ++generation_;
    }
    ReleaseLock();
}

bool LibraryFile::PlaceCopy() {
    if (!Unpublished()) return io_.ReplaceWithPrivate(batch_->CopyFile, path_, batch_->Copy);
    // Linked, so that a file another has made under the name meanwhile is never replaced.
    if (!io_.LinkPrivate(batch_->CopyFile, publishAs_)) return false;
    io_.Unlink(path_);
    path_ = std::exchange(publishAs_, {});
    return true;
}

bool LibraryFile::JoinPublished() {
    // The batch began with an empty library, so every entry of its copy is one of its changes.
    auto published = Open(io_, publishAs_, tag_, true, false);
    bool ok = published != nullptr;
    if (ok) published->GatherChanges();
    std::vector<std::byte> data;
    for (std::size_t i = 0; ok && i < Count(); ++i) {
        const std::string name(Name(i));
        ok = Read(name, data) && published->Save(name, data);
    }
    ok = ok && published->EndBatch();
    DropBatch();
    if (!ok) return false;
    durable_ = published->Durable();
    published.reset();
    io_.Unlink(path_);  // while still locked
    path_ = std::exchange(publishAs_, {});
    if (Attach()) return true;
    // The changes are in the library; only this opening lost it.
    header_ = {};
    rawSlots_.clear();
    ForgetNames();
    ++generation_;
    return true;
}

bool LibraryFile::EndBatch() {
    bool failed = std::exchange(batchFailed_, false);
    if (!batch_) return !failed;
    durable_ = true;
    // The copy is written anyway: when the batch leaves it more old data than live, it is written
    // compacted, with one sync and one rename where a compaction after it would cost as many again.
    if (!failed && Wasteful()) (void)CompactBatch();
    failed = failed || std::exchange(batchFailed_, false) || !WriteGathered();
    batchFailed_ = false;
    spareRun_ = {};
    struct stat st {};
    if (failed || !io_.Sync(fd_) || ::fstat(fd_, &st) != 0 || !PlaceCopy()) {
        if (!failed && Unpublished() && batch_->CopyFile.ErrorNumber() == EEXIST) return JoinPublished();
        DropBatch();
        return false;
    }
    // The copy is the library now, whatever the folder's sync says; a crash before the folder is
    // synced may leave the old one in its place.
    durable_ = io_.SyncFolder(path_.parent_path());
    // Waiters find the file replaced and wait for the copy's lock. The last close of the old file
    // frees its blocks, which takes as long as a sync: the changes are durable, so it is left to
    // go on while the caller is told.
    io_.CloseLater(batch_->LockedFd);
    batch_->CopyFile.Release();  // fd_, which keeps the lock until the end below
    batch_.reset();
    identity_ = {st.st_dev, st.st_ino};
    CompactIfWasteful();
    io_.Unlock(fd_);
    return true;
}

}  // namespace kernel::impl
