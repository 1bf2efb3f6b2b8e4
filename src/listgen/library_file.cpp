#include "listgen/library_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace listgen {
namespace {

constexpr std::size_t kOffsetPos = 12;
constexpr std::size_t kCountPos = 16;
constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kEntrySize = 24;

std::int32_t Int32At(std::string_view bytes, std::size_t pos) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::string_view LibDirEntry::Name() const {
    const std::string_view field = Field();
    return field.substr(0, field.find('\0'));
}

std::optional<LibraryFile> LibraryFile::Read(const std::filesystem::path& path) {
    auto bytes = ReadAll(path);
    if (!bytes || bytes->size() < kHeaderSize) return std::nullopt;
    const std::int64_t offset = Int32At(*bytes, kOffsetPos);
    const std::int64_t count = Int32At(*bytes, kCountPos);
    const auto size = static_cast<std::int64_t>(bytes->size());
    if (offset < 0 || count < 0 || offset + count * static_cast<std::int64_t>(kEntrySize) > size)
        return std::nullopt;

    LibraryFile file;
    file.entries_.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const auto pos = static_cast<std::size_t>(offset + i * static_cast<std::int64_t>(kEntrySize));
        LibDirEntry entry;
        std::memcpy(entry.NameField.data(), bytes->data() + pos, entry.NameField.size());
        entry.DataOffset = Int32At(*bytes, pos + 16);
        entry.DataLength = Int32At(*bytes, pos + 20);
        file.entries_.push_back(entry);
    }
    // A library whose first slot has no data counts as empty, whatever the later slots hold.
    if (file.entries_.empty() || file.entries_.front().DataOffset == 0) file.entries_.clear();
    file.bytes_ = std::move(*bytes);
    return file;
}

std::optional<std::string_view> LibraryFile::Data(const LibDirEntry& entry) const {
    const std::int64_t start = static_cast<std::int64_t>(entry.DataOffset) - 1;
    const std::int64_t length = entry.DataLength;
    if (start < 0 || length < 0 || start + length > static_cast<std::int64_t>(bytes_.size()))
        return std::nullopt;
    return std::string_view{bytes_}.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

std::optional<std::int32_t> ReadEntryCount(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    char header[kHeaderSize];
    if (!in.read(header, sizeof header)) return std::nullopt;
    return Int32At({header, sizeof header}, kCountPos);
}

}  // namespace listgen
