#include "common/lib_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/regular_file.h"

namespace common {
namespace {

constexpr std::size_t kDirOffsetAt = 12;
constexpr std::size_t kCountAt = 16;
constexpr std::size_t kNameBytes = 16;

std::int32_t Int32At(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return static_cast<std::int32_t>(value);
}

LibDirEntry EntryAt(std::string_view bytes, std::size_t at) {
    LibDirEntry entry;
    const std::string_view name = bytes.substr(at, kNameBytes);
    entry.Name = std::string(name.substr(0, name.find('\0')));
    entry.DataOffset = Int32At(bytes, at + kNameBytes);
    entry.DataLength = Int32At(bytes, at + kNameBytes + 4);
    return entry;
}

// Where the directory lies, once the header has been checked against the file's size.
struct DirectorySpan {
    std::uint64_t Offset = 0;
    std::uint64_t Count = 0;
};

std::optional<DirectorySpan> LocateDirectory(std::string_view header, std::uint64_t fileSize) {
    if (header.size() < kLibHeaderSize || fileSize < kLibHeaderSize) return std::nullopt;
    const std::int32_t offset = Int32At(header, kDirOffsetAt);
    const std::int32_t count = Int32At(header, kCountAt);
    if (offset < 0 || count < 0) return std::nullopt;
    const std::uint64_t end = std::uint64_t(offset) + std::uint64_t(count) * kLibDirEntrySize;
    if (end > fileSize) return std::nullopt;
    return DirectorySpan{std::uint64_t(offset), std::uint64_t(count)};
}

LibEntryTable TableFrom(std::string_view directory, std::uint64_t count) {
    LibEntryTable table;
    table.Entries.resize(static_cast<std::size_t>(count) + 2);
    for (std::size_t i = 0; i < count; ++i) table.Entries[i + 1] = EntryAt(directory, i * kLibDirEntrySize);
    return table;
}

}  // namespace

std::optional<LibEntryTable> ParseLibDirectory(std::string_view bytes, std::uint64_t fileSize) {
    fileSize = std::min<std::uint64_t>(fileSize, bytes.size());
    const auto span = LocateDirectory(bytes, fileSize);
    if (!span) return std::nullopt;
    return TableFrom(bytes.substr(static_cast<std::size_t>(span->Offset)), span->Count);
}

LibraryFile::LibraryFile(int fd, std::uint64_t size, std::string directory)
    : fd_(fd), size_(size), directory_(std::move(directory)) {}

LibraryFile::LibraryFile(LibraryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      directory_(std::move(other.directory_)),
      table_(std::move(other.table_)),
      whole_(std::move(other.whole_)) {}

LibraryFile& LibraryFile::operator=(LibraryFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        directory_ = std::move(other.directory_);
        table_ = std::move(other.table_);
        whole_ = std::move(other.whole_);
    }
    return *this;
}

LibraryFile::~LibraryFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool LibraryFile::ReadAt(std::uint64_t offset, std::size_t length, std::string& out) const {
    out.resize(length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<LibraryFile> LibraryFile::Open(const std::filesystem::path& path, LibraryOpenFailure* failure) {
    if (failure) *failure = LibraryOpenFailure::Unreadable;
    std::error_code error;
    const int fd = base::OpenRegularFile(path, O_RDONLY, error);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    LibraryFile file(fd, static_cast<std::uint64_t>(info.st_size), std::string());
    std::string header;
    if (!file.ReadAt(0, kLibHeaderSize, header)) return std::nullopt;
    const auto span = LocateDirectory(header, file.size_);
    if (!span) return std::nullopt;
    if (!file.ReadAt(span->Offset, static_cast<std::size_t>(span->Count * kLibDirEntrySize), file.directory_))
        return std::nullopt;
    // An empty library, or one whose first entry has no data, reads as failure.
    if (file.Count() < 1 || Int32At(file.directory_, kNameBytes) == 0) {
        if (failure) *failure = LibraryOpenFailure::Empty;
        return std::nullopt;
    }
    return file;
}

const LibEntryTable& LibraryFile::Table() const {
    if (!table_) table_ = TableFrom(directory_, static_cast<std::uint64_t>(Count()));
    return *table_;
}

std::string_view LibraryFile::Name(int i) const {
    if (i < 1 || i > Count()) return {};
    const std::string_view name =
        std::string_view(directory_).substr(static_cast<std::size_t>(i - 1) * kLibDirEntrySize, kNameBytes);
    return name.substr(0, name.find('\0'));
}

std::optional<std::string> LibraryFile::ReadEntryData(int i) const {
    if (whole_) {
        const auto view = EntryView(i);
        return view ? std::optional<std::string>(*view) : std::nullopt;
    }
    const auto span = DataSpan(i);
    if (!span) return std::nullopt;
    std::string data;
    if (!ReadAt(span->first, span->second, data)) return std::nullopt;
    return data;
}

std::optional<std::string_view> LibraryFile::EntryView(int i) const {
    const auto span = DataSpan(i);
    if (!whole_ || !span) return std::nullopt;
    return std::string_view(*whole_).substr(static_cast<std::size_t>(span->first), span->second);
}

std::optional<std::pair<std::uint64_t, std::size_t>> LibraryFile::DataSpan(int i) const {
    if (i < 1 || i > Count()) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(i - 1) * kLibDirEntrySize + kNameBytes;
    const std::int32_t offset = Int32At(directory_, at), length = Int32At(directory_, at + 4);
    if (offset < 1 || length < 0) return std::nullopt;
    const std::uint64_t start = std::uint64_t(offset) - 1;
    if (start + std::uint64_t(length) > size_) return std::nullopt;
    return std::pair{start, static_cast<std::size_t>(length)};
}

bool LibraryFile::CutShort() const {
    // Read where the directory holds them, so that a scan that compares names builds no table.
    for (std::size_t at = 0; at + kLibDirEntrySize <= directory_.size(); at += kLibDirEntrySize) {
        const std::int32_t offset = Int32At(directory_, at + kNameBytes);
        const std::int32_t length = Int32At(directory_, at + kNameBytes + 4);
        if (offset >= 1 && length >= 0 && std::uint64_t(offset) - 1 + std::uint64_t(length) > size_)
            return true;
    }
    return false;
}

bool LibraryFile::ReadWhole(std::string buffer) {
    if (!ReadAt(0, static_cast<std::size_t>(size_), buffer)) return false;
    whole_ = std::move(buffer);
    return true;
}

std::string LibraryFile::ReleaseWhole() {
    std::string buffer = std::move(whole_).value_or(std::string());
    whole_.reset();
    return buffer;
}

}  // namespace common
