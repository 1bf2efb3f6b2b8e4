/*
 * Converts library headers and directory slots between raw bytes and structs, holding no state and
 * touching no file itself. A bad header is refused outright, while a bad slot is still returned,
 * only marked unsound. For a new directory, the capacity chosen from the entry count sizes the
 * encoded block, which starts with that capacity and so belongs four bytes before the placed
 * offset.
 */
#include "platform/kernel/library/library_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/library/byte_io.h"

namespace kernel::impl {

namespace {
constexpr std::uint8_t kVersion[2] = {32, 1};
}

std::optional<LibraryHeader> ParseLibraryHeader(std::span<const std::byte> bytes, std::string_view tag) {
    if (bytes.size() < std::size_t(kLibHeaderSize) || tag.size() != kLibTagSize) return std::nullopt;
    if (std::memcmp(bytes.data(), tag.data(), kLibTagSize) != 0) return std::nullopt;
    if (bytes[10] != std::byte{kVersion[0]} || bytes[11] != std::byte{kVersion[1]}) return std::nullopt;
    LibraryHeader header{LoadI32(&bytes[kLibDirOffsetAt]), LoadI32(&bytes[kLibCountAt])};
    // The least offset is 24, since the capacity before the directory must not overlap the header.
    if (header.DirOffset < kLibHeaderSize + 4 || header.DirOffset % 8 != 0 || header.Count < 0)
        return std::nullopt;
    return header;
}

std::vector<std::byte> EncodeLibraryHeader(std::string_view tag, LibraryHeader header) {
    std::vector<std::byte> bytes(kLibHeaderSize);
    std::memcpy(bytes.data(), tag.data(), std::min(tag.size(), kLibTagSize));
    bytes[10] = std::byte{kVersion[0]};
    bytes[11] = std::byte{kVersion[1]};
    StoreI32(&bytes[kLibDirOffsetAt], header.DirOffset);
    StoreI32(&bytes[kLibCountAt], header.Count);
    return bytes;
}

LibDirEntry ParseLibDirEntry(std::span<const std::byte> bytes, std::int64_t fileSize) {
    LibDirEntry slot;
    const auto* name = reinterpret_cast<const char*>(bytes.data());
    // A name filling all 16 bytes has no NUL, so the length is bounded.
    slot.Name.assign(name, strnlen(name, 16));
    slot.DataOffset = LoadI32(&bytes[16]);
    slot.DataLength = LoadI32(&bytes[20]);
    // Offsets count from 1, and the sum is 64-bit so large values cannot overflow: offset 21 with
    // length 0 is sound in a 20-byte file.
    slot.Sound = slot.DataOffset >= 1 && slot.DataLength >= 0 &&
                 std::int64_t(slot.DataOffset) - 1 + slot.DataLength <= fileSize;
    return slot;
}

void EncodeLibDirEntry(const LibDirEntry& slot, std::span<std::byte> out) {
    // Clears what a reused slot held, or a shorter name would keep the old one's tail.
    std::fill(out.begin(), out.begin() + 16, std::byte{0});
    std::memcpy(out.data(), slot.Name.data(),
                std::min<std::size_t>(slot.Name.size(), 16));  // a foreign full name stays whole
    StoreI32(&out[16], slot.DataOffset);
    StoreI32(&out[20], slot.DataLength);
}

// An end of 20 gives 24, with the capacity at 20; an end of 21 gives 32.
std::int64_t PlaceDirectory(std::int64_t end) {
    return (end + 4 + 7) / 8 * 8;
}

// The capacity must be at least the number of slots, or encoding would run past the block.
std::vector<std::byte> EncodeDirectory(std::span<const LibDirEntry> slots, std::int32_t capacity) {
    std::vector<std::byte> bytes(4 + std::size_t(capacity) * kLibSlotSize);
    StoreI32(bytes.data(), capacity);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EncodeLibDirEntry(slots[i], std::span(bytes).subspan(4 + i * kLibSlotSize, kLibSlotSize));
    return bytes;
}

std::int32_t DirectoryCapacity(std::size_t count) {
    return std::int32_t(std::max<std::size_t>(kLibMinCapacity, 2 * count));
}

// A NUL is refused because parsing a slot would end the name there.
bool ValidLibName(std::string_view name) {
    return !name.empty() && name.size() <= kLibNameMax && name.find('\0') == std::string_view::npos;
}

}  // namespace kernel::impl
