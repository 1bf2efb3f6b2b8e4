#include "platform/legacy16/legacy_tables.h"

#include <cstring>

namespace kvxkern16to32 {
namespace {

// 16, 17, 18, 20 and 21 are no legacy tables; 19 is the 32-bit kernel's own.
constexpr std::size_t kSizes[kLegacyTableCount] = {1024, 64,   32, 14, 14, 14, 14, 14, 10, 96, 6,
                                                   4,    2048, 2,  2,  16, 0,  0,  0,  0,  0,  0};

// 0x00BBGGRR: black, blue, green, cyan, red, magenta, brown, light grey, dark grey, light blue,
// light green, light cyan, light red, light magenta, yellow, white.
constexpr std::uint32_t kColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x004080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

void PutSteps(LegacyTables& tables, int n, std::int16_t index, const std::int16_t (&steps)[6]) {
    tables.WriteInt16(n, 0, index);
    for (std::size_t i = 0; i < 6; ++i) tables.WriteInt16(n, 2 + 2 * i, steps[i]);
}

}  // namespace

std::size_t LegacyTableSize(int n) {
    return n >= 0 && n < kLegacyTableCount ? kSizes[n] : 0;
}

void LegacyTables::Reset() {
    for (int n = 0; n < kLegacyTableCount; ++n)
        bytes_[static_cast<std::size_t>(n)].assign(kSizes[n], std::byte{0});
    for (std::size_t code = 0; code < 256; ++code)
        WriteInt32(0, 4 * code, static_cast<std::int32_t>(kColours[code % 16]));
    auto table1 = Table(1);
    for (std::size_t i = 0; i < 64; ++i) {
        int code = i < 31 ? static_cast<int>(i % 7) : i == 31 ? 15 : i < 63 ? 9 + static_cast<int>(i % 7) : 0;
        table1[i] = static_cast<std::byte>(code);
    }
    constexpr std::uint8_t kLayerCodes[4] = {12, 11, 9, 13};
    auto table2 = Table(2);
    for (std::size_t i = 0; i < 32; ++i) table2[i] = static_cast<std::byte>(kLayerCodes[i < 3 ? i : 3]);
    table2[29] = std::byte{10};
    table2[30] = std::byte{14};
    table2[31] = std::byte{12};
    // Schematic steps in 0.0508 mm, layout steps in mil, angle steps in hundredths of a degree.
    PutSteps(*this, 3, 4, {5, 10, 25, 50, 100, 250});
    PutSteps(*this, 4, 3, {5, 10, 25, 50, 100, 250});
    PutSteps(*this, 5, 6, {1, 5, 10, 25, 50, 100});
    PutSteps(*this, 6, 4, {1, 5, 10, 25, 50, 100});
    PutSteps(*this, 7, 6, {100, 500, 1500, 3000, 4500, 9000});
    constexpr std::int16_t kPick[5] = {2, 2, 4, 6, 10};
    for (std::size_t i = 0; i < 5; ++i) WriteInt16(8, 2 * i, kPick[i]);
    constexpr std::int16_t kWidths[16] = {10, 6, 8, 12, 15, 20, 25, 30, 40, 50, 60, 70, 80, 100, 150, 200};
    for (std::size_t i = 0; i < 16; ++i) {
        WriteInt16(9, 6 * i, kWidths[i]);
        WriteInt16(9, 6 * i + 2, static_cast<std::int16_t>(kWidths[i] + 50));
        WriteInt16(9, 6 * i + 4, static_cast<std::int16_t>(kWidths[i] + 50));
    }
    for (std::size_t i = 0; i < 3; ++i) WriteInt16(10, 2 * i, 12);
    WriteInt16(11, 0, 0x0007);
    WriteInt16(11, 2, static_cast<std::int16_t>(0xE000));
    WriteInt16(13, 0, 10);
    WriteInt16(14, 0, 10);
    for (std::size_t i = 0; i < 8; ++i) WriteInt16(15, 2 * i, static_cast<std::int16_t>(i + 1));
}

std::span<std::byte> LegacyTables::Table(int n) {
    if (n < 0 || n >= kLegacyTableCount) return {};
    return bytes_[static_cast<std::size_t>(n)];
}

std::span<const std::byte> LegacyTables::Table(int n) const {
    if (n < 0 || n >= kLegacyTableCount) return {};
    return bytes_[static_cast<std::size_t>(n)];
}

std::int16_t LegacyTables::ReadInt16(int n, std::size_t offset) const {
    const auto table = Table(n);
    if (offset + 2 > table.size()) return 0;
    const auto low = std::to_integer<std::uint16_t>(table[offset]);
    const auto high = std::to_integer<std::uint16_t>(table[offset + 1]);
    return static_cast<std::int16_t>(low | (high << 8));
}

std::int32_t LegacyTables::ReadInt32(int n, std::size_t offset) const {
    const auto table = Table(n);
    if (offset + 4 > table.size()) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(table[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void LegacyTables::WriteInt16(int n, std::size_t offset, std::int16_t value) {
    const auto table = Table(n);
    if (offset + 2 > table.size()) return;
    const auto bits = static_cast<std::uint16_t>(value);
    table[offset] = static_cast<std::byte>(bits & 0xFF);
    table[offset + 1] = static_cast<std::byte>(bits >> 8);
}

void LegacyTables::WriteInt32(int n, std::size_t offset, std::int32_t value) {
    const auto table = Table(n);
    if (offset + 4 > table.size()) return;
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) table[offset + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}

}  // namespace kvxkern16to32
