/*
 * Fills the numbered byte tables of a new design with their defaults, and supplies the default
 * text sizes and layer names. ResetTables gives a table its size and zeroes it before FillDefault
 * writes into it. That order matters, because WriteTableInt drops a write past the end of a table
 * and PutByte indexes with no check at all. Integers are stored low byte first whatever the host,
 * and ReadTableInt reads them back the same way.
 */
#include "platform/kernel/store/system_tables.h"

#include <initializer_list>

namespace kernel::impl {

namespace {

// Byte size by table number. Tables 16 and 18 are empty, so reads of them give 0 and writes do
// nothing. A size must match what FillDefault writes: a step table needs 2 * (1 + 6) * 4 = 56
// bytes.
constexpr std::size_t kSizes[kTableCount] = {1024, 64,   32, 56, 56, 56, 56, 28, 20, 192, 12,
                                             4,    2048, 4,  4,  64, 0,  4,  0,  4,  128, 128};

// Colour codes 0-15 as 0x00BBGGRR, repeated through the table.
constexpr std::uint32_t kPalette[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA,
                                        0x0055AA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55,
                                        0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

// No bounds check here, unlike WriteTableInt: the table must have its full size already.
void PutByte(SystemTables& tables, int n, std::size_t offset, int value) {
    tables.Bytes[n][offset] = static_cast<std::byte>(value);
}

// A grid or snap table: an inch block and a millimetre block, each an index and six steps.
void PutSteps(SystemTables& tables, int n, int inchIndex, std::initializer_list<double> mils, int mmIndex,
              std::initializer_list<double> mms) {
    // The offset moves on before each write after the first: index at 0, inch steps at 4 to 24,
    // the second index at 28, millimetre steps at 32 to 52.
    std::size_t offset = 0;
    WriteTableInt(tables, n, offset, inchIndex);
    for (const double mil : mils)
        WriteTableInt(tables, n, offset += 4, static_cast<std::int32_t>(mil * kUnitsPerMil));
    WriteTableInt(tables, n, offset += 4, mmIndex);
    for (const double mm : mms)
        WriteTableInt(tables, n, offset += 4, static_cast<std::int32_t>(mm * kUnitsPerMm));
}

// Index at byte 0, fifteen steps at 4 to 63, and fifteen more from 68 to 127. Bytes 64 to 67 are
// not written and stay zero.
void PutZoom(SystemTables& tables, int n) {
    constexpr std::int32_t kSteps[15] = {1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    WriteTableInt(tables, n, 0, 8);
    for (int i = 0; i < 15; ++i) {
        // One step gives both scales: step 10 is stored as 2540 here and as 1000 in the second
        // block.
        WriteTableInt(tables, n, 4 + 4 * static_cast<std::size_t>(i), 254 * kSteps[i]);
        WriteTableInt(tables, n, 68 + 4 * static_cast<std::size_t>(i), 100 * kSteps[i]);
    }
}

void FillDefault(SystemTables& tables, int n) {
    switch (n) {
        case 0:
            for (std::size_t code = 0; code < 256; ++code)
                WriteTableInt(tables, 0, 4 * code, static_cast<std::int32_t>(kPalette[code % 16]));
            break;
        case 1:
            // The ranges are filled first and single entries are then overwritten, so the fills
            // must stay ahead of the lines below.
            for (int i = 0; i < 32; ++i) PutByte(tables, 1, static_cast<std::size_t>(i), 1);
            for (int i = 32; i < 64; ++i) PutByte(tables, 1, static_cast<std::size_t>(i), 7);
            PutByte(tables, 1, 1, 4), PutByte(tables, 1, 2, 2), PutByte(tables, 1, 6, 5);
            PutByte(tables, 1, 30, 8), PutByte(tables, 1, 31, 15);
            PutByte(tables, 1, 62, 8), PutByte(tables, 1, 63, 0);
            break;
        case 2:
            for (std::size_t i = 0; i < 32; ++i) PutByte(tables, 2, i, 13);
            PutByte(tables, 2, 0, 12), PutByte(tables, 2, 1, 11), PutByte(tables, 2, 2, 9);
            PutByte(tables, 2, 29, 10), PutByte(tables, 2, 30, 14), PutByte(tables, 2, 31, 12);
            break;
        case 3:
            PutSteps(tables, 3, 3, {25, 50, 100, 200, 500, 1000}, 4, {0.25, 0.5, 1, 2.5, 5, 10});
            break;
        case 4:
            PutSteps(tables, 4, 4, {5, 10, 25, 50, 100, 200}, 5, {0.05, 0.1, 0.25, 0.5, 1.25, 2.5});
            break;
        case 5:
            PutSteps(tables, 5, 5, {5, 10, 25, 50, 100, 200}, 4, {0.1, 0.25, 0.5, 1, 2.5, 5});
            break;
        case 6:
            PutSteps(tables, 6, 4, {1, 5, 10, 25, 50, 100}, 4, {0.01, 0.05, 0.1, 0.25, 0.5, 1});
            break;
        case 7: {
            constexpr std::int32_t kDegrees[6] = {1, 5, 15, 30, 45, 90};
            WriteTableInt(tables, 7, 0, 6);
            // Degrees are kept in thousandths, so 90 becomes 90000.
            for (std::size_t i = 0; i < 6; ++i) WriteTableInt(tables, 7, 4 + 4 * i, kDegrees[i] * 1000);
            break;
        }
        case 8: {
            constexpr std::int32_t kPixels[4] = {2, 3, 5, 8};
            WriteTableInt(tables, 8, 0, 2);
            for (std::size_t i = 0; i < 4; ++i) WriteTableInt(tables, 8, 4 + 4 * i, kPixels[i]);
            break;
        }
        case 9: {
            constexpr std::int32_t kMils[16] = {8,  10, 12, 15, 20, 25,  30,  40,
                                                50, 60, 70, 80, 90, 100, 150, 200};
            // Sixteen records of three integers, 12 bytes each, which fill the 192 bytes exactly.
            // The first has a width of 8 mils and a clearance of 58, written twice.
            for (std::size_t i = 0; i < 16; ++i) {
                const std::int32_t width = kMils[i] * kUnitsPerMil;
                const std::int32_t clearance = width + 50 * kUnitsPerMil;
                WriteTableInt(tables, 9, 12 * i, width);
                WriteTableInt(tables, 9, 12 * i + 4, clearance);
                WriteTableInt(tables, 9, 12 * i + 8, clearance);
            }
            break;
        }
        case 10:
            // The table has 12 bytes; the other two integers stay zero.
            WriteTableInt(tables, 10, 0, 25400);
            break;
        case 11:
            WriteTableInt(tables, 11, 0, -1);
            break;
        case 15:
            // Runs from 6 mils at entry 0 to 36 mils at entry 15.
            for (std::size_t i = 0; i < 16; ++i)
                WriteTableInt(tables, 15, 4 * i, static_cast<std::int32_t>(6 + 2 * i) * kUnitsPerMil);
            break;
        case 20:
        case 21:
            PutZoom(tables, n);
            break;
        default:
            break;  // zeros
    }
}

}  // namespace

std::size_t TableSize(int n) {
    return n >= 0 && n < kTableCount ? kSizes[n] : 0;
}

void ResetTables(SystemTables& tables, bool designOnly) {
    for (int n = 0; n < kTableCount; ++n) {
        // A kept table is not touched at all, neither its size nor its bytes.
        if (designOnly && IsKernelTable(n)) continue;
        // Old contents go first, so bytes that FillDefault leaves alone are zero rather than left
        // over.
        tables.Bytes[n].assign(kSizes[n], std::byte{0});
        FillDefault(tables, n);
    }
}

TextSizeTable DefaultTextSizes() {
    TextSizeTable sizes{};
    auto put = [&sizes](int index, std::int32_t height) {
        // Multiplying before dividing keeps the integer result exact for these heights: 40640
        // gives 32512, 40640 and 20320.
        sizes[static_cast<std::size_t>(index)] = TextSizeRec{height * 4 / 5, height, height / 2};
    };
    put(0, 40640);
    put(16, 30480);
    // Entries 0 and 16 stand outside the two series, which rise by 5080: entry 1 is 25400 high and
    // 15 is 96520, entry 17 is 20320 and 31 is 91440.
    for (int i = 1; i <= 15; ++i) {
        put(i, 20320 + 5080 * i);
        put(16 + i, 15240 + 5080 * i);
    }
    return sizes;
}

std::string_view DefaultLayerName(int layer) {
    static constexpr std::string_view kSides[6] = {"COMP.PRINT", "COMP.MASK ", "COMP.LAYER",
                                                   "SOLD.LAYER", "SOLD.MASK ", "SOLD.PRINT"};
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (layer < 0 || layer >= kLayerCount) return {};
    if (layer < 3) return kSides[layer];
    // Layers 29 to 31 take names 3 to 5, and the 26 layers between the two sides take a letter
    // each, so layer 3 is A and 28 is Z.
    if (layer >= 29) return kSides[layer - 26];
    return kLetters.substr(static_cast<std::size_t>(layer - 3), 1);
}

std::int32_t ReadTableInt(const SystemTables& tables, int n, std::size_t offset) {
    if (n < 0 || n >= kTableCount) return 0;
    const auto& bytes = tables.Bytes[n];
    // All four bytes must fit: a table of 4 bytes can be read at offset 0 and at no offset from 1
    // to 4.
    if (offset + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void WriteTableInt(SystemTables& tables, int n, std::size_t offset, std::int32_t value) {
    if (n < 0 || n >= kTableCount) return;
    auto& bytes = tables.Bytes[n];
    if (offset + 4 > bytes.size()) return;
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}

}  // namespace kernel::impl
