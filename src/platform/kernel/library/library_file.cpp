#include "platform/kernel/library/library_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/kernel/library/byte_io.h"

namespace kernel::impl {

LibraryFile::LibraryFile(FileIo& io, std::filesystem::path path, std::string_view tag, bool writable)
    : io_(io), path_(std::move(path)), tag_(tag), writable_(writable) {}

LibraryFile::~LibraryFile() {
    // A batch is put in place only by its end, which can report a failure.
    if (batch_) DropBatch();
    if (Unpublished()) io_.Unlink(path_);  // a new library that never took its name
    // The last chance for this process to put back what a failed change left on file.
    if (!pending_.empty() && fd_ >= 0 && io_.LockExclusive(fd_)) {
        RestorePending();
        io_.Unlock(fd_);
    }
    io_.Close(fd_);
}

namespace {

// Private files beside a library are named after it, a mark, and for a creation or a batch the
// number of the process that makes them (base/private_file.h).
std::filesystem::path PrivateName(const std::filesystem::path& path, std::string_view mark, pid_t pid) {
    return path.string() + std::string(mark) + std::to_string(pid);
}

/// The bytes of a library of `tag` that holds nothing.
std::vector<std::byte> EmptyLibrary(std::string_view tag) {
    auto bytes = EncodeLibraryHeader(tag, {std::int32_t(kLibHeaderSize + 4), 0});
    const auto directory = EncodeDirectory({}, kLibMinCapacity);
    bytes.insert(bytes.end(), directory.begin(), directory.end());
    return bytes;
}

// A creation, a batch or a compaction killed before it put its file in place may leave that file
// behind under its private name, and so may other writers in the folder: every opening looks.
void RemoveLeftovers(FileIo& io, const std::filesystem::path& path) {
    io.RemoveLeftovers(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

}  // namespace

std::filesystem::path LibraryFile::BatchCopyName() const {
    return PrivateName(Unpublished() ? publishAs_ : path_, base::kBatchMark, ::getpid());
}

std::filesystem::path LibraryFile::CompactionName(const std::filesystem::path& path) {
    return path.string() + std::string(base::kCompactionMark);
}

std::unique_ptr<LibraryFile> LibraryFile::Open(FileIo& io, const std::filesystem::path& path,
                                               std::string_view tag, bool writable, bool create) {
    if (tag.size() != kLibTagSize) return nullptr;
    // Through a link, the library is the file it names: a compaction or a batch replaces that file.
    std::error_code error;
    const auto resolved = std::filesystem::canonical(path, error);
    RemoveLeftovers(io, path);
    if (!error && resolved.parent_path() != path.parent_path()) RemoveLeftovers(io, resolved);
    std::unique_ptr<LibraryFile> file(new LibraryFile(io, error ? path : resolved, tag, writable));
    if (file->Attach()) return file;
    if (!create || !writable) return nullptr;
    // Anything already there that is not our library stays untouched; but what appeared since the
    // first look may be the library another process has just made.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return file->Attach() ? std::move(file) : nullptr;
    switch (Create(io, path, tag)) {
        case Creation::Failed:
            return nullptr;
        case Creation::NotDurable:
            file->durable_ = false;
            break;
        case Creation::Made:
            break;
        case Creation::Lost:
            break;  // another process made it first: its library is opened
    }
    return file->Attach() ? std::move(file) : nullptr;
}

std::unique_ptr<LibraryFile> LibraryFile::OpenForBatch(FileIo& io, const std::filesystem::path& path,
                                                       std::string_view tag) {
    if (tag.size() != kLibTagSize) return nullptr;
    auto file = Open(io, path, tag, true, false);
    // One look decides. What it finds may be the library another process has just made, opened as
    // any other; anything else stays untouched. A library that appears after it is joined at the end.
    std::error_code error;
    if (!file &&
        std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
        file = Open(io, path, tag, true, false);
        if (!file) return nullptr;
    }
    if (file) {
        file->GatherChanges();
        return file;
    }
    const std::filesystem::path temp = PrivateName(path, base::kCreationMark, ::getpid());
    base::PrivateFile made = io.MakePrivate(temp, std::nullopt, true);
    if (!made.Ok()) return nullptr;
    const auto bytes = EmptyLibrary(tag);
    // The object keeps the creating opening and its lock for as long as the file is private, and
    // takes the file with it unless it has taken the library's name.
    file.reset(new LibraryFile(io, temp, tag, true));
    file->publishAs_ = path;
    file->fd_ = made.Release();
    struct stat st {};
    if (!io.WriteAt(file->fd_, bytes, 0) || ::fstat(file->fd_, &st) != 0) return nullptr;
    file->identity_ = {st.st_dev, st.st_ino};
    if (!file->LoadDirectory()) return nullptr;
    file->GatherChanges();
    return file;
}

LibraryFile::Creation LibraryFile::Create(FileIo& io, const std::filesystem::path& path,
                                          std::string_view tag) {
    // Made whole as an anonymous private file and linked into place, so nobody ever sees half a
    // header, no clean-up can take it meanwhile, and a file that appears meanwhile is not replaced.
    base::PrivateFile made =
        io.MakePrivate(PrivateName(path, base::kCreationMark, ::getpid()), std::nullopt, false);
    if (!made.Ok()) return Creation::Failed;
    const auto bytes = EmptyLibrary(tag);
    if (!io.WriteAt(made.Fd(), bytes, 0) || !io.Sync(made.Fd()) || !io.LinkPrivate(made, path)) {
        const bool lost = made.ErrorNumber() == EEXIST;
        io.DiscardPrivate(made);
        return lost ? Creation::Lost : Creation::Failed;
    }
    return io.SyncFolder(path.parent_path()) ? Creation::Made : Creation::NotDurable;
}

bool LibraryFile::Attach() {
    const int fd = io_.OpenRegular(path_, writable_ ? O_RDWR : O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        io_.Close(fd);
        return false;
    }
    // The file left is mostly one replaced, whose last close frees its blocks.
    io_.CloseLater(fd_);
    fd_ = fd;
    if (identity_ != Identity{st.st_dev, st.st_ino}) pending_.clear();  // another file now
    identity_ = {st.st_dev, st.st_ino};
    if (LoadDirectory()) return true;
    io_.Close(fd_);
    fd_ = -1;
    return false;
}

bool LibraryFile::ReadAt(std::span<std::byte> out, std::int64_t at) {
    if (batch_ ? !ReadGathered(out, at) : !io_.ReadAt(fd_, out, at)) return false;
    for (const Restore& restore : pending_) {
        const std::int64_t from = std::max(at, restore.At);
        const std::int64_t to =
            std::min(at + std::int64_t(out.size()), restore.At + std::int64_t(restore.Old.size()));
        for (std::int64_t i = from; i < to; ++i)
            out[std::size_t(i - at)] = restore.Old[std::size_t(i - restore.At)];
    }
    return true;
}

bool LibraryFile::ReadHeader(LibraryHeader& header) {
    std::byte bytes[kLibHeaderSize];
    if (fd_ < 0 || !ReadAt(bytes, 0)) return false;
    const auto parsed = ParseLibraryHeader(bytes, tag_);
    if (parsed) header = *parsed;
    return parsed.has_value();
}

bool LibraryFile::LoadDirectory() {
    GatherChangedSlots();  // so that the slots read below hold them
    // The header first: a writer elsewhere publishes a directory only after its bytes are in the
    // file, so a size taken after the header always covers what the header names.
    LibraryHeader header;
    if (!ReadHeader(header)) return false;
    const std::int64_t size = FileSize();
    if (header.DirOffset > size) return false;
    std::byte capacityBytes[4];
    if (!ReadAt(capacityBytes, header.DirOffset - 4)) return false;
    const std::int32_t capacity = LoadI32(capacityBytes);
    if (capacity < header.Count || header.DirOffset + std::int64_t(capacity) * kLibSlotSize > size)
        return false;
    std::vector<std::byte> raw(std::size_t(header.Count) * kLibSlotSize);
    if (!ReadAt(raw, header.DirOffset)) return false;
    TakeDirectory(header, capacity, std::move(raw), size);
    return true;
}

void LibraryFile::TakeDirectory(const LibraryHeader& header, std::int32_t capacity,
                                std::vector<std::byte> slots, std::int64_t size) {
    header_ = header;
    capacity_ = capacity;
    size_ = size;
    rawSlots_ = std::move(slots);
    ForgetNames();
    liveBytes_ = LiveBytes();
    ++generation_;
}

std::string_view LibraryFile::Name(std::size_t i) const {
    const auto* name = reinterpret_cast<const char*>(&rawSlots_[i * kLibSlotSize]);
    return {name, strnlen(name, kLibNameMax + 1)};
}

LibDirEntry LibraryFile::Slot(std::size_t i) const {
    return ParseLibDirEntry(std::span(rawSlots_).subspan(i * kLibSlotSize, kLibSlotSize), size_);
}

bool LibraryFile::Replaced() const {
    struct stat st {};
    return ::stat(path_.c_str(), &st) != 0 || Identity{st.st_dev, st.st_ino} != identity_;
}

bool LibraryFile::Refresh(bool growth) {
    if (batch_) return true;  // nobody else changes the file while the batch holds its lock
    if (Replaced()) return Attach();
    LibraryHeader header;
    if (!ReadHeader(header)) return false;
    if (header != header_) return LoadDirectory();
    if (growth) size_ = std::max(size_, io_.Size(fd_));  // the file only grows
    return true;
}

void LibraryFile::ForgetNames() {
    index_.clear();
    indexed_ = false;
    scans_ = 0;
    found_.reset();
    missed_.reset();
}

namespace {

constexpr std::size_t kField = kLibNameMax + 1;
static_assert(kField == 2 * sizeof(std::uint64_t));

/// A name as a slot's name field holds it, to compare a word at a time: the field holds the name
/// when it has the name's bytes and then a NUL, or the name fills it; the bytes that do not count
/// are masked off. The name has at most kField bytes.
struct NameKey {
    explicit NameKey(std::string_view name) {
        if constexpr (std::endian::native == std::endian::little) {
            // Put together in registers: bytes stored one by one and read back as words would wait
            // for the stores, and a key is made for every look and every slot indexed.
            const std::size_t n = name.size();
            Key[0] = Low(name.data(), std::min<std::size_t>(n, 8));
            Key[1] = n > 8 ? Low(name.data() + 8, n - 8) : 0;
            Mask[0] = Ones(std::min<std::size_t>(n + 1, 8));
            Mask[1] = n + 1 > 8 ? Ones(std::min<std::size_t>(n + 1, kField) - 8) : 0;
        } else {
            std::byte key[kField]{}, mask[kField]{};
            std::memcpy(key, name.data(), name.size());
            std::fill_n(mask, std::min(name.size() + 1, kField), std::byte{0xFF});
            std::memcpy(Key, key, kField);
            std::memcpy(Mask, mask, kField);
        }
    }
    /// The first n (at most 8) bytes as the low bytes of a word, by loads that stay within them.
    static std::uint64_t Low(const char* p, std::size_t n) {
        if (n == 8) return Load<std::uint64_t>(p);
        if (n >= 4) {
            // Two loads that overlap in the middle: the bytes they share are the same.
            return std::uint64_t(Load<std::uint32_t>(p)) | std::uint64_t(Load<std::uint32_t>(p + n - 4))
                                                               << (8 * (n - 4));
        }
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < n; ++i) word |= std::uint64_t(std::uint8_t(p[i])) << (8 * i);
        return word;
    }
    template <class Word>
    static Word Load(const char* p) {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
    /// A word whose low n (at most 8) bytes are all ones.
    static std::uint64_t Ones(std::size_t n) {
        return n >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * n)) - 1;
    }
    bool HeldBy(const std::byte* field) const {
        std::uint64_t words[2];
        std::memcpy(words, field, kField);
        return (((words[0] ^ Key[0]) & Mask[0]) | ((words[1] ^ Key[1]) & Mask[1])) == 0;
    }
    /// Its cell in the index, before the index's size is taken. The index takes the low bits, and
    /// a product's low bits come from its factor's low bytes alone, which names of one family share
    /// ("PART0" on): the final mix carries every byte into every bit.
    std::size_t Hash() const {
        std::uint64_t h = Key[0] * 0x9E3779B97F4A7C15ull ^ (Key[1] + Mask[1]) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        return std::size_t(h ^ (h >> 33));
    }
    std::uint64_t Key[2], Mask[2];
};

}  // namespace

namespace {
// A cell of the index: the slot number + 1 in its low half, 0 for none, and the high half of its
// name's hash, so that a search looks at a slot only when that matches, mostly the one it wants.
std::uint64_t IndexCell(std::size_t hash, std::size_t slot) {
    return (std::uint64_t(hash) & 0xFFFFFFFF00000000ull) | std::uint64_t(slot + 1);
}
bool SameTag(std::uint64_t cell, std::size_t hash) {
    return ((cell ^ std::uint64_t(hash)) >> 32) == 0;
}
std::size_t SlotOf(std::uint64_t cell) {
    return std::size_t(std::uint32_t(cell)) - 1;
}
// Where a search for a name starts: from the tag's bits too, so that a larger index places each
// cell again from the cell alone.
std::size_t StartOf(std::uint64_t hashOrCell, std::size_t mask) {
    return std::size_t(hashOrCell >> 32) & mask;
}
}  // namespace

void LibraryFile::BuildIndex() {
    std::size_t cells = 64;
    while (cells < 2 * Count() + 2) cells *= 2;
    index_.assign(cells, 0);
    twice_ = false;
    for (std::size_t i = 0; i < Count(); ++i) IndexSlot(i, Name(i));
    indexed_ = true;
}

void LibraryFile::IndexAppended(std::string_view name) {
    if (!indexed_) return;
    if (2 * Count() + 2 > index_.size()) {
        // Twice the cells, each placed again from its tag, without a name read.
        std::vector<std::uint64_t> larger(2 * index_.size(), 0);
        const std::size_t mask = larger.size() - 1;
        for (const std::uint64_t cell : index_) {
            if (cell == 0) continue;
            std::size_t at = StartOf(cell, mask);
            while (larger[at] != 0) at = (at + 1) & mask;
            larger[at] = cell;
        }
        index_ = std::move(larger);
    }
    IndexSlot(Count() - 1, name);
}

void LibraryFile::IndexSlot(std::size_t i, std::string_view name) {
    const NameKey key(name);
    const std::size_t hash = key.Hash(), mask = index_.size() - 1;
    for (std::size_t cell = StartOf(hash, mask);; cell = (cell + 1) & mask) {
        if (index_[cell] == 0) {
            index_[cell] = IndexCell(hash, i);
            return;
        }
        if (SameTag(index_[cell], hash) && key.HeldBy(&rawSlots_[SlotOf(index_[cell]) * kLibSlotSize])) {
            twice_ = true;
            return;
        }
    }
}

void LibraryFile::WillFind(std::string_view name) const {
    if (!indexed_ || name.size() > kField) return;
    __builtin_prefetch(&index_[StartOf(NameKey(name).Hash(), index_.size() - 1)]);
}

std::optional<std::size_t> LibraryFile::Find(std::string_view name) {
    // Slots keep their places until the directory is read or written anew, which forgets this.
    if (found_ && name == foundName_) return found_;
    // A name not found stays so until the slots change: a save looks again for the name that a look
    // just before it did not find.
    if (missed_ == generation_ && name == missedName_) return std::nullopt;
    if (name.size() > kField) return std::nullopt;
    constexpr int kScansBeforeIndex = 8;
    if (!indexed_ && ++scans_ > kScansBeforeIndex) BuildIndex();
    const NameKey key(name);
    const auto found = [&](std::size_t i) {
        foundName_ = name;
        return found_ = i;
    };
    const auto missed = [&]() -> std::optional<std::size_t> {
        missedName_ = name;
        missed_ = generation_;
        return std::nullopt;
    };
    if (indexed_) {
        // Runs over a library go through its entries in their order most often: the slot after the
        // one found last is looked at first. Only where no name is in two slots, since the first
        // slot of a name is the one that counts.
        if (found_ && !twice_ && *found_ + 1 < Count() &&
            key.HeldBy(&rawSlots_[(*found_ + 1) * kLibSlotSize]))
            return found(*found_ + 1);
        const std::size_t hash = key.Hash(), mask = index_.size() - 1;
        for (std::size_t cell = StartOf(hash, mask); index_[cell] != 0; cell = (cell + 1) & mask)
            if (SameTag(index_[cell], hash) && key.HeldBy(&rawSlots_[SlotOf(index_[cell]) * kLibSlotSize]))
                return found(SlotOf(index_[cell]));
        return missed();
    }
    // A plain scan costs less than building the index for the few searches of one save.
    for (std::size_t i = 0; i < Count(); ++i)
        if (key.HeldBy(&rawSlots_[i * kLibSlotSize])) return found(i);
    return missed();
}

std::optional<std::size_t> LibraryFile::FindFresh(std::string_view name) {
    if (!Refresh()) return std::nullopt;
    auto i = Find(name);
    if (!i || batch_) return i;  // an entry added or deleted elsewhere changes the header
    // A replacement elsewhere rewrites only its own slot.
    std::byte slot[kLibSlotSize];
    if (!ReadAt(slot, SlotAt(*i))) return std::nullopt;
    if (std::memcmp(slot, &rawSlots_[*i * kLibSlotSize], kLibSlotSize) == 0) return i;
    if (!LoadDirectory()) return std::nullopt;
    return Find(name);
}

bool LibraryFile::Has(std::string_view name) {
    // Which names there are shows in the header: a replacement elsewhere keeps its name and rewrites
    // only its own slot, which a read checks before it trusts the slot.
    return Refresh(false) && Find(name).has_value();
}

std::optional<std::vector<std::byte>> LibraryFile::Read(std::string_view name) {
    std::vector<std::byte> data;
    if (!Read(name, data)) return std::nullopt;
    return data;
}

bool LibraryFile::Read(std::string_view name, std::vector<std::byte>& data) {
    const auto i = FindFresh(name);
    if (!i) return false;
    const LibDirEntry slot = Slot(*i);
    if (!slot.Sound) return false;
    data.resize(std::size_t(slot.DataLength));
    return ReadAt(data, std::int64_t(slot.DataOffset) - 1);
}

}  // namespace kernel::impl
