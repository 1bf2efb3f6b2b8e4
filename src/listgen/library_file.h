// A library file read as raw bytes: its directory and the data of its entries, every count and
// position checked against the file's size.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace listgen {

struct LibDirEntry {
    /// The 16-byte name field as stored: the name, a NUL and whatever follows it.
    std::array<char, 16> NameField{};
    /// Counted from 1, unlike the directory's own offset.
    std::int32_t DataOffset = 0;
    std::int32_t DataLength = 0;

    /// The name up to its NUL.
    [[nodiscard]] std::string_view Name() const;
    [[nodiscard]] std::string_view Field() const { return {NameField.data(), NameField.size()}; }
};

class LibraryFile {
  public:
    /// Reads the whole file; nullopt when it cannot be read or its directory does not fit in it.
    static std::optional<LibraryFile> Read(const std::filesystem::path& path);

    /// Entries in directory order; none when the first entry has no data position (an empty library).
    [[nodiscard]] const std::vector<LibDirEntry>& Entries() const { return entries_; }
    /// The entry's data; nullopt when its position or length lies outside the file.
    [[nodiscard]] std::optional<std::string_view> Data(const LibDirEntry& entry) const;

  private:
    std::string bytes_;
    std::vector<LibDirEntry> entries_;
};

/// The entry count of a library's header, without reading its directory; nullopt when unreadable.
std::optional<std::int32_t> ReadEntryCount(const std::filesystem::path& path);

}  // namespace listgen
