// The legacy database's file map: named byte entries in which the simulator, the router and the
// board analysis keep their settings, and the database its label and bitmaps. One map per
// database. An entry is read sequentially from a position that a seek sets.
//
// In a database's text form an entry is one block:
//   FILE id status "name" length
//   0A1B2C...          lines of hex digit pairs, at most 64 bytes a line
//   ENDFILE
// The bytes of the lines together are exactly `length` bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/legacy16/legacy_objects.h"

namespace kvxkern16to32 {

struct LegacyFileEntry : LegacyObject {
    std::vector<std::byte> Bytes;
    std::size_t Position = 0;
};

/// The longest entry the text form takes; bitmaps are the largest entries by far.
inline constexpr std::size_t kMaxLegacyFileBytes = 16u * 1024 * 1024;
inline constexpr std::size_t kLegacyFileBytesPerLine = 64;

/// One FILE block as the text form holds it.
struct LegacyFileBlock {
    Id16 Id = 0;
    Id16 Status = 0;
    std::string Name;
    std::vector<std::byte> Bytes;
};

/// Reads the block whose FILE line is lines[at]; on success `at` is past its ENDFILE line.
/// Nothing when a field is out of range, a line is no hex, the byte count differs or ENDFILE is
/// missing.
std::optional<LegacyFileBlock> ParseLegacyFileBlock(std::span<const std::string> lines, std::size_t& at);

}  // namespace kvxkern16to32
