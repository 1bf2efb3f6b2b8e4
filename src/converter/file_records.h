// The records of the file-map entries and their widening: every legacy record is packed and
// little-endian; its 32-bit form puts 32-bit values and doubles at multiples of 4, with zero bytes
// in the gaps. A layout says, field by field, where a value is read, where it is written and how it
// widens, so each record kind is a table rather than code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace converter {

enum class FieldKind : std::uint8_t {
    Int16,          // sign-extended to 32 bits
    UInt8,          // zero-extended to 32 bits
    Int32,          // copied
    SingleDecimal,  // a double of the single's value rounded to 7 significant digits
    SingleExact,    // a double of the single's exact value
    Text,           // Width bytes copied
    TrimmedText,    // Width bytes without their outer blanks, padded with blanks; the first Keep written
};

/// What a widened 32-bit value goes through before it is written.
enum class FieldScale : std::uint8_t { None, Schematic, Angle };

struct FieldRule {
    std::uint16_t From = 0;  // offset in the legacy record
    std::uint16_t To = 0;    // offset in the 32-bit record
    FieldKind Kind = FieldKind::Int16;
    std::uint16_t Width = 0;  // texts: the legacy width
    std::uint16_t Keep = 0;   // trimmed texts: the bytes written
    FieldScale Scale = FieldScale::None;
};

struct RecordLayout {
    std::size_t LegacySize = 0;
    std::size_t Size32 = 0;  // the bytes written; a last value may be cut by it
    std::vector<FieldRule> Fields;
};

/// `count` values of one kind back to back on both sides, each as wide as its kind there.
void AddFields(RecordLayout& layout, FieldKind kind, std::uint16_t from, std::uint16_t to, int count,
               FieldScale scale = FieldScale::None);
void AddText(RecordLayout& layout, std::uint16_t from, std::uint16_t to, std::uint16_t width);
void AddTrimmedText(RecordLayout& layout, std::uint16_t from, std::uint16_t to, std::uint16_t width,
                    std::uint16_t keep);

/// The double a single widens to by way of its 7-digit decimal text.
[[nodiscard]] double WidenDecimal(float value);

/// The steps a legacy length gives for a record size: the quotient rounded to the nearest, halves
/// to even; none for a length of 0 or below.
[[nodiscard]] std::int32_t RecordCount(std::int64_t length, std::int64_t size);

/// The 32-bit form of one legacy record (legacy.size() == layout.LegacySize). Schematic lengths are
/// multiplied by the factor and angles turned into thousandths; either throws ConversionOverflow past
/// 32 bits.
[[nodiscard]] std::vector<std::byte> WidenRecord(const RecordLayout& layout,
                                                 std::span<const std::byte> legacy, std::int32_t schFactor);

// Little-endian values at a byte offset.
[[nodiscard]] std::int16_t ReadInt16(std::span<const std::byte> bytes, std::size_t at);
[[nodiscard]] std::int32_t ReadInt32(std::span<const std::byte> bytes, std::size_t at);
void WriteInt32(std::span<std::byte> bytes, std::size_t at, std::int32_t value);

}  // namespace converter
