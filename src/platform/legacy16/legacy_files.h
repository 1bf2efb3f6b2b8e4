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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/legacy16/legacy_fields.h"
#include "platform/legacy16/legacy_objects.h"

namespace kvxkern16to32 {

struct LegacyFileEntry : LegacyObject {
    std::vector<std::byte> Bytes;
    std::size_t Position = 0;
};

/// The longest entry the text form takes; bitmaps are the largest entries by far.
inline constexpr std::size_t kMaxLegacyFileBytes = 16u * 1024 * 1024;
inline constexpr std::size_t kLegacyFileBytesPerLine = 64;

/// One FILE block of the text form, read line by line.
struct LegacyFileBlock {
    Id16 Id = 0;
    Id16 Status = 0;
    std::string Name;
    std::size_t Length = 0;
    std::vector<std::byte> Bytes;

    /// Takes the FILE line's fields after its word; false when one is missing, extra or out of range.
    bool Start(LegacyFieldReader& in);
    /// Takes one line of hex digit pairs; false when it is none or goes beyond the length.
    bool AddLine(std::string_view line);
    /// True when the lines held exactly the length.
    [[nodiscard]] bool Whole() const { return Bytes.size() == Length; }
};

}  // namespace kvxkern16to32
