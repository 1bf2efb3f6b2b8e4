// The raw reader of a library file's directory, shared by every deliverable that lists or scans
// libraries without the kernel. Every count, offset and length is checked against the file's size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

/// One directory entry as it stands on file: 16 name bytes, then data position (from 1) and length.
struct LibDirEntry {
    std::string Name;
    std::int32_t DataOffset = 0;
    std::int32_t DataLength = 0;
};

inline constexpr std::size_t kLibHeaderSize = 20;
inline constexpr std::size_t kLibDirEntrySize = 24;

/// The directory of one library: entries at 1 to count; elements 0 and count + 1 are empty.
struct LibEntryTable {
    std::vector<LibDirEntry> Entries{2};
    [[nodiscard]] int Count() const { return static_cast<int>(Entries.size()) - 2; }
};

/// Reads a directory from the bytes of a whole library file, or from its first bytes when
/// `fileSize` says how long the file really is. Nothing when the header, the count or the
/// directory do not fit the file.
[[nodiscard]] std::optional<LibEntryTable> ParseLibDirectory(std::string_view bytes, std::uint64_t fileSize);

/// Why a library gave no directory: it could not be read (missing, not a regular file, cut short,
/// its directory outside it), or it is whole but holds no entry.
enum class LibraryOpenFailure { Unreadable, Empty };

/// An open library file with its directory. The file closes with the object.
class LibraryFile {
  public:
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;
    LibraryFile(LibraryFile&& other) noexcept;
    LibraryFile& operator=(LibraryFile&& other) noexcept;
    ~LibraryFile();

    /// Opens a library read-only and reads its directory. Nothing for a missing, unreadable or
    /// truncated file, one whose directory lies outside it, an empty library, or one whose first
    /// entry has no data position: all of these read as failure, and `failure` tells which kind.
    [[nodiscard]] static std::optional<LibraryFile> Open(const std::filesystem::path& path,
                                                         LibraryOpenFailure* failure = nullptr);

    /// The directory as a table, made at the first call: a scan that only compares names reads them
    /// in place with `Name`.
    [[nodiscard]] const LibEntryTable& Table() const;
    [[nodiscard]] const LibDirEntry& Entry(int i) const {
        return Table().Entries.at(static_cast<std::size_t>(i));
    }
    [[nodiscard]] int Count() const { return static_cast<int>(directory_.size() / kLibDirEntrySize); }
    /// The name of entry i (1 to count) as the directory holds it, up to its first NUL.
    [[nodiscard]] std::string_view Name(int i) const;
    [[nodiscard]] std::uint64_t Size() const { return size_; }
    /// True when an entry's data runs past the end of the file, as in a library cut short.
    [[nodiscard]] bool CutShort() const;

    /// The data of entry i (1 to count), or nothing when its position or length lie outside the file.
    [[nodiscard]] std::optional<std::string> ReadEntryData(int i) const;
    /// Reads the whole file at once, for a walk that reads every entry: the entries then come from
    /// memory. The buffer given, such as one a walk of another library released, lends its room.
    /// False, changing nothing, when the file cannot be read.
    bool ReadWhole(std::string buffer = {});
    /// Gives back the memory of a file read whole; its entries are then read from the file again.
    [[nodiscard]] std::string ReleaseWhole();
    /// The data of entry i in the file read whole, without a copy; nothing when the file was not
    /// read whole or the entry lies outside it.
    [[nodiscard]] std::optional<std::string_view> EntryView(int i) const;

  private:
    LibraryFile(int fd, std::uint64_t size, std::string directory);
    [[nodiscard]] bool ReadAt(std::uint64_t offset, std::size_t length, std::string& out) const;
    /// Where entry i's data lies in the file, when it lies inside it.
    [[nodiscard]] std::optional<std::pair<std::uint64_t, std::size_t>> DataSpan(int i) const;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    // The directory's bytes as read, and the table made from them when it is asked for.
    std::string directory_;
    mutable std::optional<LibEntryTable> table_;
    std::optional<std::string> whole_;
};

/// Opens a library file and reads its directory, as LibraryFile::Open does.
[[nodiscard]] inline std::optional<LibraryFile> OpenLibDirectory(const std::filesystem::path& path) {
    return LibraryFile::Open(path);
}

}  // namespace common
