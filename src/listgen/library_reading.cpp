#include "listgen/library_reading.h"

#include <system_error>

#include "base/regular_file.h"

namespace listgen {
namespace {

constexpr std::size_t kCountAt = 16;

std::int32_t Int32At(std::string_view bytes, std::size_t pos) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Only on the failure path: whether the directory is whole and merely holds no listed entry.
bool IsEmptyLibrary(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = base::ReadRegularFile(path, error);
    if (!bytes) return false;
    const auto table = common::ParseLibDirectory(*bytes, bytes->size());
    return table && (table->Count() < 1 || table->Entries[1].DataOffset == 0);
}

}  // namespace

ListedLibrary OpenListedLibrary(const std::filesystem::path& path, bool everyEntry) {
    ListedLibrary library;
    library.File = common::LibraryFile::Open(path);
    library.Unreadable = !library.File && !IsEmptyLibrary(path);
    // A file that cannot be read whole is read entry by entry, which tells the entry that fails.
    if (everyEntry && library.File) (void)library.File->ReadWhole();
    return library;
}

std::optional<std::string_view> EntryData(const common::LibraryFile& file, int i, std::string& buffer) {
    if (const auto view = file.EntryView(i)) return view;
    auto data = file.ReadEntryData(i);
    if (!data) return std::nullopt;
    buffer = std::move(*data);
    return buffer;
}

std::optional<std::int32_t> ReadEntryCount(const std::filesystem::path& path) {
    base::InputFile in{path};
    char header[common::kLibHeaderSize];
    if (!in.read(header, sizeof header)) return std::nullopt;
    return Int32At({header, sizeof header}, kCountAt);
}

}  // namespace listgen
