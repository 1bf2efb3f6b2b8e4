// The legacy kernel's system tables: 16-bit values in legacy units, with their defaults.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kvxkern16to32 {

inline constexpr int kLegacyTableCount = 22;

/// The byte blocks of the system tables. Table 0 holds 256 colours, so that any byte colour code
/// indexes it; the 32 of the first 128 bytes are the ones the tables convert.
class LegacyTables {
  public:
    LegacyTables() { Reset(); }
    /// Every table back to its default.
    void Reset();
    /// Table n, or an empty span for a number without a table.
    std::span<std::byte> Table(int n);
    std::span<const std::byte> Table(int n) const;

    /// Little-endian reads and writes by byte offset; out of range reads 0 and writes nothing.
    std::int16_t ReadInt16(int n, std::size_t offset) const;
    std::int32_t ReadInt32(int n, std::size_t offset) const;
    void WriteInt16(int n, std::size_t offset, std::int16_t value);
    void WriteInt32(int n, std::size_t offset, std::int32_t value);

  private:
    std::array<std::vector<std::byte>, kLegacyTableCount> bytes_;
};

/// Byte size of legacy table n; 0 for a number that has none.
std::size_t LegacyTableSize(int n);

}  // namespace kvxkern16to32
