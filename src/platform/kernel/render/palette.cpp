/*
 * Turns colour indexes into colours through the system tables. Category and layer indexes first
 * look up a one-byte code, which then picks a four-byte entry in table 0; a read past a table's
 * end gives a fallback value.
 */
#include "platform/kernel/render/palette.h"

namespace kernel::impl {

namespace {

std::uint32_t ReadU32(const SystemTables& tables, int table, std::size_t offset, std::uint32_t fallback) {
    const auto& bytes = tables.Bytes[table];
    if (offset + 4 > bytes.size()) return fallback;
    std::uint32_t v = 0;
    // Lowest byte first, whatever the byte order of the machine.
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return v;
}

int ReadU8(const SystemTables& tables, int table, std::size_t offset) {
    const auto& bytes = tables.Bytes[table];
    return offset < bytes.size() ? static_cast<int>(bytes[offset]) : 0;
}

}  // namespace

QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QColor Contrast(std::uint32_t backgroundBgr) {
    const QColor bg = FromBgr(backgroundBgr);
    // Pure red gives 255 * 299 / 1000 = 76, which is below 128 and so gets white.
    const int luma = (bg.red() * 299 + bg.green() * 587 + bg.blue() * 114) / 1000;
    return luma >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ResolveColour(const SystemTables& tables, std::int32_t index, std::uint32_t backgroundBgr) {
    if (index < 0 || index > 127) return Contrast(backgroundBgr);
    int code = index;
    // Index 40 reads byte 8 of table 1; a 5 there means the colour at byte 20 of table 0. A
    // missing code reads as 0 and a missing colour as black.
    if (index >= 96) {
        code = ReadU8(tables, 2, static_cast<std::size_t>(index - 96));
    } else if (index >= 32) {
        code = ReadU8(tables, 1, static_cast<std::size_t>(index - 32));
    }
    return FromBgr(ReadU32(tables, 0, static_cast<std::size_t>(code) * 4, 0));
}

std::uint32_t VisibleLayers(const SystemTables& tables) {
    // Without the table every layer counts as visible.
    return ReadU32(tables, 11, 0, 0xFFFFFFFFu);
}

}  // namespace kernel::impl
