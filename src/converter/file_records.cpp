/*
 * Turns packed legacy records into their 32-bit form by following a table of field rules. The Add
 * functions fill a layout, and WidenRecord then walks its rules in order, reading each value at
 * its legacy offset, widening and where asked scaling it, and writing it at its new offset. Byte
 * access goes through small read and write helpers that fix the order as little-endian whatever
 * the host. Nothing is kept between calls, so a filled layout can serve many records.
 */
#include "converter/file_records.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "converter/symbol_content.h"

namespace converter {
namespace {

// The step between neighbouring legacy values in AddFields. Int32 and both single kinds share the
// default of 4; texts carry their own width in the rule.
std::uint16_t LegacyWidth(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int16:
            return 2;
        case FieldKind::UInt8:
            return 1;
        default:
            return 4;
    }
}

std::uint16_t Width32(FieldKind kind) {
    return kind == FieldKind::SingleDecimal || kind == FieldKind::SingleExact ? 8 : 4;
}

// Takes the four bytes as a float's bit pattern, not as a number to convert: 00 00 80 3F gives
// 1.0.
float ReadSingle(std::span<const std::byte> bytes, std::size_t at) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32(bytes, at)));
}

void WriteDouble(std::span<std::byte> bytes, std::size_t at, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}

// Reached from Int16 and Int32 fields only; WidenRecord does not look at the scale of bytes,
// singles and texts.
std::int32_t Scale(std::int32_t value, FieldScale scale, std::int32_t schFactor) {
    switch (scale) {
        case FieldScale::Schematic:
            return Scaled(value, schFactor);
        case FieldScale::Angle:
            return Turned(value);
        default:
            return value;
    }
}

// Blanks are spaces alone, so zero bytes count as text. One blank, "AB" and three blanks, with
// four bytes to write, give "AB" and two blanks. The target must not be longer than the source,
// whose length the padded text has.
void WriteTrimmed(std::span<const std::byte> from, std::span<std::byte> to) {
    const auto blank = std::byte{' '};
    auto first = std::find_if(from.begin(), from.end(), [&](std::byte b) { return b != blank; });
    // The backward search stops at `first`, so an all-blank text gives an empty range and the
    // output is all blanks.
    auto last = std::find_if(from.rbegin(), std::make_reverse_iterator(first), [&](std::byte b) {
                    return b != blank;
                }).base();
    std::vector<std::byte> text(first, last);
    text.resize(from.size(), blank);
    std::copy_n(text.begin(), to.size(), to.begin());
}

}  // namespace

void AddFields(RecordLayout& layout, FieldKind kind, std::uint16_t from, std::uint16_t to, int count,
               FieldScale scale) {
    for (int i = 0; i < count; ++i) {
        layout.Fields.push_back(FieldRule{from, to, kind, 0, 0, scale});
        // Each side advances by its own width: three Int16 values from 4 to 8 are read at 4, 6 and
        // 8 and written at 8, 12 and 16.
        from = static_cast<std::uint16_t>(from + LegacyWidth(kind));
        to = static_cast<std::uint16_t>(to + Width32(kind));
    }
}

void AddText(RecordLayout& layout, std::uint16_t from, std::uint16_t to, std::uint16_t width) {
    layout.Fields.push_back(FieldRule{from, to, FieldKind::Text, width, width, FieldScale::None});
}

void AddTrimmedText(RecordLayout& layout, std::uint16_t from, std::uint16_t to, std::uint16_t width,
                    std::uint16_t keep) {
    layout.Fields.push_back(FieldRule{from, to, FieldKind::TrimmedText, width, keep, FieldScale::None});
}

// The single nearest 0.1 is about 0.10000000149; its text is "0.1", which parses to the double
// nearest 0.1. Infinities and NaN skip the text and are widened directly.
double WidenDecimal(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 7);
    double result = 0;
    std::from_chars(text, written.ptr, result);
    return result;
}

std::int32_t RecordCount(std::int64_t length, std::int64_t size) {
    if (length <= 0 || size <= 0) return 0;
    std::int64_t count = length / size;
    const std::int64_t rest = length % size;
    // With size 10, length 26 gives 3, length 25 stays at the even 2 and length 35 goes up to 4.
    // After rounding up, count times size exceeds the length, so the last record is not wholly
    // there.
    if (2 * rest > size || (2 * rest == size && count % 2 != 0)) ++count;
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
}

std::vector<std::byte> WidenRecord(const RecordLayout& layout, std::span<const std::byte> legacy,
                                   std::int32_t schFactor) {
    // The buffer reaches to the furthest field end, so a value crossing Size32 can be written
    // whole and cut afterwards. With Size32 at 10, an Int32 written at 8 needs 12 bytes, and the
    // final resize keeps its two low bytes.
    std::size_t room = layout.Size32;
    for (const FieldRule& field : layout.Fields) {
        const bool text = field.Kind == FieldKind::Text || field.Kind == FieldKind::TrimmedText;
        room = std::max<std::size_t>(room, field.To + (text ? field.Keep : Width32(field.Kind)));
    }
    std::vector<std::byte> out(room);
    for (const FieldRule& field : layout.Fields) {
        switch (field.Kind) {
            case FieldKind::Int16:
                WriteInt32(out, field.To, Scale(ReadInt16(legacy, field.From), field.Scale, schFactor));
                break;
            case FieldKind::UInt8:
                WriteInt32(out, field.To, std::to_integer<std::int32_t>(legacy[field.From]));
                break;
            case FieldKind::Int32:
                WriteInt32(out, field.To, Scale(ReadInt32(legacy, field.From), field.Scale, schFactor));
                break;
            case FieldKind::SingleDecimal:
                WriteDouble(out, field.To, WidenDecimal(ReadSingle(legacy, field.From)));
                break;
            case FieldKind::SingleExact:
                WriteDouble(out, field.To, static_cast<double>(ReadSingle(legacy, field.From)));
                break;
            case FieldKind::Text:
                std::memcpy(out.data() + field.To, legacy.data() + field.From, field.Width);
                break;
            case FieldKind::TrimmedText:
                WriteTrimmed(legacy.subspan(field.From, field.Width),
                             std::span(out).subspan(field.To, field.Keep));
                break;
        }
    }
    out.resize(layout.Size32);
    return out;
}

std::int16_t ReadInt16(std::span<const std::byte> bytes, std::size_t at) {
    const auto low = std::to_integer<std::uint16_t>(bytes[at]);
    const auto high = std::to_integer<std::uint16_t>(bytes[at + 1]);
    // Bytes FE FF make 0xFFFE, which the signed cast turns into -2; widening then keeps the sign.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::int32_t ReadInt32(std::span<const std::byte> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void WriteInt32(std::span<std::byte> bytes, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}

}  // namespace converter
