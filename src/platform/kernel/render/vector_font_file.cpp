// The vector font file: the stroke font's glyphs for all 256 byte values, as docs/file-formats.md
// describes it. Little-endian throughout, and closed by the CRC-32 of everything before it.
#include <cmath>
#include <cstring>

#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/entry_crc.h"
#include "platform/kernel/render/stroke_font.h"

namespace kernel::impl {

namespace {

// Sized to exactly 8, without a closing zero, so sizeof gives the length to write and compare.
constexpr char kMagic[8] = {'Z', 'U', 'Z', 'V', 'F', 'O', 'N', 'T'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kGlyphs = 256;
constexpr int kGrid = 4096;  // grid steps across a cell
// Far above any glyph of ours: a count beyond them marks a broken file.
constexpr std::uint16_t kMaxStrokes = 64;
constexpr std::uint16_t kMaxPoints = 512;

void PutU16(ByteWriter& out, std::uint16_t v) {
    out.U8(std::uint8_t(v & 0xFF));
    out.U8(std::uint8_t(v >> 8));
}

std::uint16_t GetU16(ByteReader& in) {
    // Read in its own statement because the operands of | have no fixed order, and the low byte
    // must come first.
    const std::uint16_t low = in.U8();
    return std::uint16_t(low | (std::uint16_t(in.U8()) << 8));
}

// Both ends of the cell are grid points, so values run from 0 to 4096: 0.5 becomes 2048 and 1
// becomes 4096. Anything outside the cell is pulled to its edge.
std::uint16_t OnGrid(double v) {
    const double clamped = v < 0 ? 0 : v > 1 ? 1 : v;
    return std::uint16_t(std::lround(clamped * kGrid));
}

}  // namespace

std::vector<std::byte> StrokeFont::ToVectorFile() const {
    ByteWriter out;
    out.Raw(std::string_view(kMagic, sizeof kMagic));
    out.U32(kVersion);
    out.U32(kGlyphs);
    for (const Glyph& glyph : glyphs_) {
        // Glyphs carry no byte value: their position in the file is their index. A blank glyph is
        // still written, as a stroke count of 0.
        PutU16(out, std::uint16_t(glyph.size()));
        for (const Stroke& stroke : glyph) {
            PutU16(out, std::uint16_t(stroke.size()));
            for (const Vec& p : stroke) {
                PutU16(out, OnGrid(p.X));
                PutU16(out, OnGrid(p.Y));
            }
        }
    }
    // The checksum is computed before U32 appends it, so it does not cover itself.
    out.U32(EntryCrc(out.Bytes()));
    return std::move(out.Bytes());
}

std::optional<StrokeFont> StrokeFont::FromVectorFile(std::span<const std::byte> bytes) {
    // The 12 bytes are version, glyph count and checksum. This test also keeps the subtractions
    // and offsets below in range.
    if (bytes.size() < sizeof kMagic + 12 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const auto body = bytes.first(bytes.size() - 4);
    if (EntryCrc(body) != std::uint32_t(LoadI32(&bytes[bytes.size() - 4]))) return std::nullopt;
    ByteReader in(body.subspan(sizeof kMagic));
    if (std::uint32_t(in.I32()) != kVersion || std::uint32_t(in.I32()) != kGlyphs) return std::nullopt;
    std::array<Glyph, 256> glyphs;
    for (Glyph& glyph : glyphs) {
        const std::uint16_t strokes = GetU16(in);
        // Ok is asked once per glyph, so these limits bound the work on a damaged count: at most
        // 64 strokes of 512 points before the check.
        if (strokes > kMaxStrokes) return std::nullopt;
        glyph.resize(strokes);
        for (Stroke& stroke : glyph) {
            const std::uint16_t points = GetU16(in);
            if (points == 0 || points > kMaxPoints) return std::nullopt;
            stroke.resize(points);
            for (Vec& p : stroke) {
                const std::uint16_t x = GetU16(in), y = GetU16(in);
                if (x > kGrid || y > kGrid) return std::nullopt;
                // Dividing by a power of two is exact, so saving a loaded font gives the same grid
                // numbers again.
                p = {double(x) / kGrid, double(y) / kGrid};
            }
        }
        if (!in.Ok()) return std::nullopt;
    }
    // Bytes left over after the last glyph make the file invalid, even with a matching checksum.
    if (!in.AtEnd()) return std::nullopt;
    // This private constructor marks the font as loaded.
    return StrokeFont(std::move(glyphs));
}

}  // namespace kernel::impl
