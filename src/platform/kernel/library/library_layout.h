// The bytes of a library file's header and directory. Raw readers outside the kernel read them
// too, so they are fixed: a 20-byte header, then anywhere after it a directory of 24-byte slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kernel::impl {

inline constexpr std::size_t kLibTagSize = 10;
inline constexpr std::int64_t kLibHeaderSize = 20;
inline constexpr std::int64_t kLibSlotSize = 24;
inline constexpr std::int64_t kLibCountAt = 16;
inline constexpr std::int64_t kLibDirOffsetAt = 12;
inline constexpr std::size_t kLibNameMax = 15;
/// Capacity of the directory of a new library, and the least any new directory gets.
inline constexpr std::int32_t kLibMinCapacity = 16;

struct LibraryHeader {
    std::int32_t DirOffset = 0;  // from 0, a multiple of 8; its capacity is the int32 before it
    std::int32_t Count = 0;
    bool operator==(const LibraryHeader&) const = default;
};

struct LibDirEntry {
    std::string Name;
    std::int32_t DataOffset = 0;  // from 1
    std::int32_t DataLength = 0;
    /// The data lies inside the file; a slot that fails this is listed but cannot be read.
    bool Sound = false;
};

/// The header when these are the first 20 bytes of a library of this tag and our version.
std::optional<LibraryHeader> ParseLibraryHeader(std::span<const std::byte> bytes, std::string_view tag);
std::vector<std::byte> EncodeLibraryHeader(std::string_view tag, LibraryHeader header);
LibDirEntry ParseLibDirEntry(std::span<const std::byte> bytes, std::int64_t fileSize);
void EncodeLibDirEntry(const LibDirEntry& slot, std::span<std::byte> out);
/// Where a directory of `capacity` slots goes when written after `end`: the next multiple of 8 that
/// leaves room for the capacity before it.
std::int64_t PlaceDirectory(std::int64_t end);
/// The capacity and zeroed slots of a new directory, from the int32 before it to its last spare slot.
std::vector<std::byte> EncodeDirectory(std::span<const LibDirEntry> slots, std::int32_t capacity);
/// The capacity a new directory of `count` slots gets: room for them to double.
std::int32_t DirectoryCapacity(std::size_t count);
/// A name as libraries take it: 1 to 15 bytes. Longer or empty names are refused, never cut.
bool ValidLibName(std::string_view name);

}  // namespace kernel::impl
