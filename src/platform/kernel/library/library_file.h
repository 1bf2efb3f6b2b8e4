// One open library file. Reading needs no lock: the file only grows, apart from the header and the
// slots, which change by single small writes once what they point to is on disk, and a compaction
// puts a new file in its place by a rename, leaving the old one whole for those who still read it.
// Each change holds an exclusive flock and rereads what another process may have changed first.
// A batch holds the lock from its first change to its end and makes its changes in a private copy,
// which replaces the file at the end: many changes for one sync.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/library/file_io.h"
#include "platform/kernel/library/library_layout.h"

namespace kernel::impl {

class LibraryFile {
  public:
    /// Null when the file is missing (unless `create`), unreadable, or not a library of this tag and
    /// version. `create` makes a missing file an empty library, or opens the one another process made
    /// meanwhile; it needs `writable`. First removes the private files that killed writers left in the
    /// library's folder. A library made here whose folder could not be synced is not `Durable`.
    static std::unique_ptr<LibraryFile> Open(FileIo& io, const std::filesystem::path& path,
                                             std::string_view tag, bool writable, bool create);
    /// Opens the library writable with its changes gathered into batches. A missing file is made
    /// under a private name and takes the library's name only when the first batch ends in place:
    /// a run that dies or fails before then leaves no library behind. When another process has made
    /// the library meanwhile, that end puts the batch's entries into it instead; it fails, changing
    /// nothing, when what was made under the name is no library.
    static std::unique_ptr<LibraryFile> OpenForBatch(FileIo& io, const std::filesystem::path& path,
                                                     std::string_view tag);
    ~LibraryFile();
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;

    const std::string& Tag() const { return tag_; }
    bool Writable() const { return writable_; }
    /// The directory as last read, in file order.
    std::size_t Count() const { return std::size_t(header_.Count); }
    std::string_view Name(std::size_t i) const;
    /// The counted slots as they stand on file, and a number that changes whenever they do.
    std::span<const std::byte> RawDirectory() const { return rawSlots_; }
    std::uint64_t Generation() const { return generation_; }
    /// Device and inode of the file open now.
    std::pair<std::uint64_t, std::uint64_t> FileId() const { return {identity_.Device, identity_.Inode}; }

    /// Asks for the memory where a search for the name will look, for a save of it soon after.
    void WillFind(std::string_view name) const;
    /// Looks at the disk for changes by others first; true when an entry has this name.
    bool Has(std::string_view name);
    /// The data of the first entry of this name; nullopt when absent or unreadable.
    std::optional<std::vector<std::byte>> Read(std::string_view name);
    /// The same into `data`, whose room is kept for the next read; false when absent or unreadable.
    bool Read(std::string_view name, std::vector<std::byte>& data);
    /// Saves the data under the name, replacing an entry of that name in its place. On disk when it
    /// returns true; on false the file holds what it held before.
    bool Save(std::string_view name, std::span<const std::byte> data);
    /// Puts the data together by `encode(out, at)`, which writes it into `out` after its first `at`
    /// bytes, and saves it as `Save` does. `room` is used for it outside a batch; inside one the
    /// data is put together where it waits for the copy, and never copied there after.
    using Encode = std::function<void(std::vector<std::byte>& out, std::size_t at)>;
    bool SaveEncoded(std::string_view name, const Encode& encode, std::vector<std::byte>& room);
    /// Removes the entry; on disk when it returns true.
    bool Delete(std::string_view name);

    /// From now on saves and deletes gather into batches: the first change of a batch takes the lock
    /// and a private copy of the file, the changes go into the copy without syncs, and `EndBatch`
    /// puts the copy in place. Until then other processes read the old file and wait to change it.
    /// A failed change drops the batch at once, and every later change fails until `EndBatch`.
    void GatherChanges() { gather_ = true; }
    /// Puts the open batch in place with one sync and a rename. False when a change of the batch
    /// failed or the copy could not be put in place: the file then holds what it held before the
    /// batch. The next change begins a new batch.
    bool EndBatch();
    /// False when the last batch ended went in place but its folder could not be synced, or, before
    /// any batch ended, when this opening made the library and could not sync its folder: the
    /// changes are in the library, but a crash of the system may still undo them.
    bool Durable() const { return durable_; }
    /// A batch holds the lock now.
    bool Batching() const { return batch_.has_value(); }
    /// The library has no file under its name yet.
    bool Unpublished() const { return !publishAs_.empty(); }

  private:
    struct Identity {
        dev_t Device = 0;
        ino_t Inode = 0;
        bool operator==(const Identity&) const = default;
    };

    LibraryFile(FileIo& io, std::filesystem::path path, std::string_view tag, bool writable);
    enum class Creation : std::uint8_t {
        Made,
        NotDurable,  // made, but its folder could not be synced
        Lost,        // another file took the name first
        Failed,
    };
    static Creation Create(FileIo& io, const std::filesystem::path& path, std::string_view tag);
    /// The batch copy's name: after the library, and after the process.
    std::filesystem::path BatchCopyName() const;
    /// Lets the library's lock go, except for a new library not yet under its name, which keeps it.
    void ReleaseLock();
    static std::filesystem::path CompactionName(const std::filesystem::path& path);
    bool Attach();
    bool LoadDirectory();
    bool ReadHeader(LibraryHeader& header);
    /// Brings the cached directory up to date with the disk as far as the header tells. A slot
    /// replaced elsewhere shows only in the slot itself. Without `growth` the known size stays as it
    /// is, which is enough to tell which names there are.
    bool Refresh(bool growth = true);
    LibDirEntry Slot(std::size_t i) const;
    std::optional<std::size_t> Find(std::string_view name);
    /// Forgets where names were found, for a directory read or written anew.
    void ForgetNames();
    void BuildIndex();
    /// Enters a slot into the index, unless an earlier one has its name.
    void IndexSlot(std::size_t i, std::string_view name);
    /// Indexes the slot just added, of this name, in a larger index when the index would be over
    /// half full.
    void IndexAppended(std::string_view name);
    std::optional<std::size_t> FindFresh(std::string_view name);
    bool Replaced() const;
    bool Lock();
    /// Runs one change under the lock, or inside the batch.
    template <class Change>
    bool Locked(Change change);
    /// The slots on file are those this object holds, under the lock and with an unchanged header.
    bool SlotsAsHeld();
    bool BeginBatch();
    /// Drops the copy and comes back to the old file, whole; releases the lock.
    void DropBatch();
    /// Puts an ended batch's synced copy in place: over the library, or, for a new library, as its
    /// first file under its name.
    bool PlaceCopy();
    /// Ends a batch of a new library that another process made first by saving its entries into
    /// that library, in a batch of its own; from then on this object opens that library.
    bool JoinPublished();
    /// `placed`: inside a batch, the data lies already at the end of the waiting bytes, not yet
    /// counted among them.
    bool SaveLocked(std::string_view name, std::span<const std::byte> data, bool placed = false);
    /// Writes the data of a change at the file's end, as WriteAt does; `placed` as for SaveLocked.
    bool WriteData(std::span<const std::byte> data, std::int64_t end, bool placed);
    /// After bytes were gathered: writes what waits once there is enough of it. False when that failed.
    bool GatheredOk();
    /// Inside a batch, the run of waiting bytes that ends the copy, made when there is none.
    std::vector<std::byte>& EndRun();
    bool DeleteLocked(std::string_view name);
    /// Writes a new directory holding `slots` (their bytes as a directory holds them), after
    /// `prefix` (new data, appended first), and publishes it through the header. `appended`: the
    /// slots are this object's own with one more at the end, of that name.
    bool PublishDirectory(std::vector<std::byte> slots, std::span<const std::byte> prefix, std::int64_t end,
                          std::optional<std::string_view> appended = std::nullopt);
    bool WriteSynced(std::span<const std::byte> bytes, std::int64_t at);
    /// Writes into the file; inside a batch the bytes may wait in memory for a later, larger write.
    bool WriteAt(std::span<const std::byte> bytes, std::int64_t at);
    /// The file's size, with a batch's waiting bytes counted.
    std::int64_t FileSize();
    /// Keeps a batch's bytes for writing later, merged with those they touch.
    void Gather(std::span<const std::byte> bytes, std::int64_t at);
    /// Writes the batch's waiting bytes into the copy.
    bool WriteGathered();
    /// After each change of a batch: writes what waits once there is enough of it, into a compacted
    /// copy when the copy would be mostly old data. False when that failed.
    bool BatchChangeDone();
    /// Inside a batch, takes a write that falls within the counted slots into their record, which
    /// goes into the copy with the waiting bytes: a run of replacements then costs no write a slot.
    bool WriteIntoSlots(std::span<const std::byte> bytes, std::int64_t at);
    /// Puts the slots changed in their record, and the count, among the waiting bytes.
    void GatherChangedSlots();
    /// Shows the slots changed in their record over bytes read from the copy.
    void ShowChangedSlots(std::span<std::byte> out, std::int64_t at) const;
    /// Walks [from, end) of the copy as it stands with the batch's waiting bytes: from the last run
    /// that starts at or before the range, each run it touches gives its bytes, `fromRun(bytes, at)`,
    /// and the copy gives those between, `fromCopy(at, length)`. False when either says so.
    template <class FromCopy, class FromRun>
    bool WalkGathered(std::int64_t from, std::int64_t end, FromCopy fromCopy, FromRun fromRun) const {
        auto run = gathered_.upper_bound(from);
        if (run != gathered_.begin()) --run;
        std::int64_t done = from;
        for (; run != gathered_.end() && run->first < end; ++run) {
            const std::int64_t runEnd = run->first + std::int64_t(run->second.size());
            if (runEnd <= done) continue;
            if (run->first > done) {
                if (!fromCopy(done, run->first - done)) return false;
                done = run->first;
            }
            const std::int64_t to = std::min(runEnd, end);
            if (!fromRun(
                    std::span(run->second).subspan(std::size_t(done - run->first), std::size_t(to - done)),
                    done))
                return false;
            done = to;
        }
        return done == end || fromCopy(done, end - done);
    }
    /// Reads the copy as it stands with the batch's waiting bytes, which need not be written first.
    bool ReadGathered(std::span<std::byte> out, std::int64_t at);
    /// Reads what the copy itself holds: bytes never written below the batch's size read as zeros,
    /// as the gap a later write leaves would.
    bool ReadCopy(std::span<std::byte> out, std::int64_t at);
    /// Reads from the file as it should stand: with the bytes of a failed change that could not be
    /// put back yet shown as they were.
    bool ReadAt(std::span<std::byte> out, std::int64_t at);
    /// Puts back what failed changes left visible; under the lock. True when nothing is left to do.
    bool RestorePending();
    /// Writes a few bytes that make a change visible, and syncs; puts the old bytes back on failure.
    bool Publish(std::span<const std::byte> bytes, std::span<const std::byte> old, std::int64_t at);
    std::int64_t SlotAt(std::size_t i) const { return header_.DirOffset + std::int64_t(i) * kLibSlotSize; }
    /// Counts the slot written after the counted ones, of this name.
    void Appended(std::span<const std::byte> slot, std::string_view name);
    /// More than half the file is old data and old directories.
    bool Wasteful() const;
    void CompactIfWasteful();
    bool Compact();
    /// A directory as written: its header, capacity and counted slots, and the end of the file.
    struct WrittenDirectory {
        LibraryHeader Header;
        std::int32_t Capacity = 0;
        std::vector<std::byte> Slots;
        std::int64_t End = 0;
    };
    /// Takes the directory as that of the file now read, the file being `size` bytes long.
    void TakeDirectory(const LibraryHeader& header, std::int32_t capacity, std::vector<std::byte> slots,
                       std::int64_t size);
    /// Writes the live entries into `out` after a new directory, with its header: a compacted
    /// library, whose directory `written` gets. It reads what this object reads, a batch's waiting
    /// bytes included.
    bool WriteCompacted(int out, WrittenDirectory& written);
    class CompactedOutput;
    /// Inside a batch, makes the copy a compacted one, with nothing left waiting: written into the
    /// copy while it holds nothing of its own, else a new copy in its place. False, leaving the copy
    /// as it was, when a new one cannot be made, or when the batch failed on the way.
    bool CompactBatch();
    std::int64_t LiveBytes() const;

    FileIo& io_;
    std::filesystem::path path_;
    std::string tag_;
    bool writable_;
    int fd_ = -1;
    Identity identity_;
    LibraryHeader header_;
    std::int32_t capacity_ = 0;
    std::int64_t size_ = 0;            // of the file, as last seen
    std::int64_t liveBytes_ = 0;       // header, directory and the data the slots point to
    std::vector<std::byte> rawSlots_;  // the counted slots as last read or written
    // The first slot of each name, built once a library is searched often enough to pay for it: open
    // addressing over the names in the slots themselves, each cell a slot number + 1 or 0 for none
    // with a tag of the name's hash, at most half of them taken.
    std::vector<std::uint64_t> index_;
    bool indexed_ = false;
    bool twice_ = false;  // a name the index holds is in a later slot too
    int scans_ = 0;
    // The name found last and its slot: a change of one entry looks for it several times.
    std::string foundName_;
    std::optional<std::size_t> found_;
    // The name looked for last in vain, and the generation of the slots it was not in.
    std::string missedName_;
    std::optional<std::uint64_t> missed_;
    std::uint64_t generation_ = 0;
    // Bytes that made a failed change visible and that could not be written back when it failed:
    // every read of this file shows the old bytes, and every later change writes them back first.
    struct Restore {
        std::int64_t At;
        std::vector<std::byte> Old;
    };
    std::vector<Restore> pending_;
    struct Batch {
        int LockedFd;  // the library's own file, locked until the copy has replaced it
        std::filesystem::path Copy;
        base::PrivateFile CopyFile;  // fd_ while the batch is open
    };
    std::optional<Batch> batch_;  // while it is open, fd_ is the copy
    // A batch's writes, by offset, not yet in the copy: they go down in a few large writes, at the
    // end and whenever they grow large, and reads of the copy take them from here meanwhile.
    std::map<std::int64_t, std::vector<std::byte>> gathered_;
    std::size_t gatheredBytes_ = 0;
    std::vector<std::byte> spareRun_;  // the room of the largest run written, for the next
    // The bytes of counted slots that a batch changed in rawSlots_ and not yet in the copy: from, to;
    // and whether the count in the copy's header is behind header_.
    std::size_t changedFrom_ = 0, changedTo_ = 0;
    bool countChanged_ = false;
    std::int64_t batchSize_ = 0;  // of the copy with its waiting bytes
    std::int64_t copySize_ = 0;   // of the copy as written so far
    bool copyPending_ = false;    // the copy has not taken the file's bytes yet: reads go to the file
    // Bytes of the copy read ahead for reads that go on through it, as a run over its parts does;
    // until the next write into the copy. And where the last read of the copy ended.
    std::vector<std::byte> ahead_;
    std::int64_t aheadAt_ = 0;
    std::int64_t lastReadEnd_ = -1;
    bool gather_ = false;
    bool batchFailed_ = false;
    bool durable_ = true;
    // The library's name while its file is still private (path_): it is locked by this object until
    // the first batch's end links it there.
    std::filesystem::path publishAs_;
};

}  // namespace kernel::impl
