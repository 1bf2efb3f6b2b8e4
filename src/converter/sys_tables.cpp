#include "converter/sys_tables.h"

#include <cstring>
#include <span>
#include <vector>

#include "base/rounding.h"
#include "common/separated_list.h"
#include "kernel/env.h"

namespace converter {
namespace {

using kvxkern16to32::LegacyTables;

// Factors of scaled numbers never leave 32 bits: 32767 x 5080 is far below 2^31.
std::int32_t Scale(std::int16_t value, std::int32_t factor) {
    return static_cast<std::int32_t>(value) * factor;
}

void Write32(ConversionEngine& engine, int n, std::size_t offset, std::span<const std::byte> bytes) {
    kernel::E_MemCopy(engine.K32.SysTables.SysTable(n) + static_cast<std::int32_t>(offset), bytes);
}

template <std::size_t N>
void WriteInts32(ConversionEngine& engine, int n, const std::array<std::int32_t, N>& values) {
    std::array<std::byte, 4 * N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto bits = static_cast<std::uint32_t>(values[i]);
        for (std::size_t b = 0; b < 4; ++b)
            bytes[4 * i + b] = static_cast<std::byte>((bits >> (8 * b)) & 0xFF);
    }
    Write32(engine, n, 0, bytes);
}

void WriteInt32(ConversionEngine& engine, int n, std::size_t offset, std::int32_t value) {
    const std::array<std::int32_t, 1> one{value};
    std::array<std::byte, 4> bytes{};
    std::memcpy(bytes.data(), one.data(), 4);  // the kernel's tables are little-endian, as is this host
    Write32(engine, n, offset, bytes);
}

// A step list: element 0 is an index into the list and stays as it is.
void ReadSteps(const LegacyTables& tables, int n, std::array<std::int32_t, 7>& image, std::int32_t factor) {
    image[0] = tables.ReadInt16(n, 0);
    for (std::size_t i = 1; i < 7; ++i) image[i] = Scale(tables.ReadInt16(n, 2 * i), factor);
}

void FillColourMap(ConversionEngine& engine) {
    const LegacyTables& tables = engine.K16.Tables();
    const auto codes = tables.Table(1);
    for (std::size_t i = 0; i < 64; ++i) {
        const auto code = std::to_integer<std::int32_t>(codes[i]);
        const std::int32_t colour = tables.ReadInt32(0, 4 * static_cast<std::size_t>(code));
        engine.Tables.ColourMap[i] = {code, colour};
        WriteInt32(engine, 0, 4 * static_cast<std::size_t>(code), colour);
    }
}

void CopyTextSizes(ConversionEngine& engine) {
    auto& sizes = engine.Tables.TextSizes;
    std::vector<std::byte> bytes(sizeof(kernel::TextSizeRec) * sizes.size());
    if (kernel::E_MemCopy(bytes, engine.K32.Database.TextSizeTable()) != 0)
        std::memcpy(sizes.data(), bytes.data(), bytes.size());
}

}  // namespace

bool ConvertTables32(ConversionEngine& engine) {
    ReadSysTables16(engine);
    WriteSysTables32(engine);
    ConvertSizeTables(engine);
    ConvertColourTables(engine);
    ConvertLayers(engine);
    return true;
}

void ReadSysTables16(ConversionEngine& engine) {
    const LegacyTables& tables = engine.K16.Tables();
    TableImages& images = engine.Tables;
    const UnitFactors& units = engine.Units;
    ReadSteps(tables, 3, images.SysTab3, units.SchFactor);
    ReadSteps(tables, 4, images.SysTab4, units.SchFactor);
    ReadSteps(tables, 5, images.SysTab5, units.LayFactor);
    ReadSteps(tables, 6, images.SysTab6, units.LayFactor);
    // The legacy angle steps are hundredths of a degree, the 32-bit kernel's angles thousandths.
    ReadSteps(tables, 7, images.SysTab7, 10);
    // The pick distances are pixels, and element 0 an index: none of them is a length.
    for (std::size_t i = 0; i < 5; ++i) images.SysTab8[i] = tables.ReadInt16(8, 2 * i);
}

void WriteSysTables32(ConversionEngine& engine) {
    const TableImages& images = engine.Tables;
    WriteInts32(engine, 3, images.SysTab3);
    WriteInts32(engine, 4, images.SysTab4);
    WriteInts32(engine, 5, images.SysTab5);
    WriteInts32(engine, 6, images.SysTab6);
    WriteInts32(engine, 7, images.SysTab7);
    WriteInts32(engine, 8, images.SysTab8);
}

void ConvertSizeTables(ConversionEngine& engine) {
    const LegacyTables& tables = engine.K16.Tables();
    TableImages& images = engine.Tables;
    const UnitFactors& units = engine.Units;
    for (std::size_t i = 0; i < 3; ++i)
        images.SysTab10[i] = Scale(tables.ReadInt16(10, 2 * i), units.LayFactor);
    for (std::size_t i = 0; i < 48; ++i)
        images.SysTab9[i] = Scale(tables.ReadInt16(9, 2 * i), units.LayFactor);
    images.SysTab13 = Scale(tables.ReadInt16(13, 0), units.SchFactor);
    images.SysTab14 = Scale(tables.ReadInt16(14, 0), units.SchFactor);
    images.SysTab15.fill(0);
    for (std::size_t i = 0; i < 8; ++i)
        images.SysTab15[i] = Scale(tables.ReadInt16(15, 2 * i), units.SchFactor);
    images.SysTab19 = images.SysTab14 + 4 * units.SchFactor;
    WriteInts32(engine, 10, images.SysTab10);
    WriteInts32(engine, 9, images.SysTab9);
    WriteInt32(engine, 13, 0, images.SysTab13);
    WriteInt32(engine, 14, 0, images.SysTab14);
    WriteInt32(engine, 19, 0, images.SysTab19);
    WriteInts32(engine, 15, images.SysTab15);
}

void ConvertColourTables(ConversionEngine& engine) {
    const LegacyTables& tables = engine.K16.Tables();
    const auto table0 = tables.Table(0).first(128);
    std::memcpy(engine.Tables.SysTab0.data(), table0.data(), table0.size());
    Write32(engine, 0, 0, engine.Tables.SysTab0);
    Write32(engine, 1, 0, tables.Table(1).first(64));
    FillColourMap(engine);
    CopyTextSizes(engine);
}

void ConvertLayers(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    auto& layers = engine.Tables.LayerTable;
    layers.fill(LayerRec{});
    const LegacyTables& tables = k16.Tables();
    const std::uint16_t masks[2] = {static_cast<std::uint16_t>(tables.ReadInt16(11, 0)),
                                    static_cast<std::uint16_t>(tables.ReadInt16(11, 2))};
    const auto colours = tables.Table(2);
    for (int i = 1; i <= 32; ++i) {
        LayerRec& layer = layers[static_cast<std::size_t>(i - 1)];
        layer.Name = k16.O_GetName(k16.OA_Object(k16.DB_LayerArray(), static_cast<kvxkern16to32::Id16>(i)));
        const int bit = (i - 1) % 16;
        layer.Visible = (masks[(i - 1) / 16] >> bit) & 1;
        layer.Colour = std::to_integer<std::int16_t>(colours[static_cast<std::size_t>(i - 1)]);
        k32.Objects.Rename(k32.Arrays.Object(k32.Database.LayerArray(), i), layer.Name);
    }
    Write32(engine, 2, 0, colours.first(32));
    Write32(engine, 11, 0, tables.Table(11).first(4));
}

void ReadLayerDefaults(ConversionEngine& engine, const base::IniFile& ini) {
    static constexpr std::string_view kFixed[] = {"COMP.PRINT,1,12", "COMP.MASK ,1,11", "COMP.LAYER,1,9"};
    for (int k = 0; k < 32; ++k) {
        std::string fallback;
        if (k < 3) {
            fallback = kFixed[k];
        } else if (k < 29) {
            fallback = std::string(1, static_cast<char>('A' + k - 3)) + ",0,13";
        } else {
            fallback = k == 29 ? "SOLD.LAYER,1,10" : k == 30 ? "SOLD.MASK ,1,14" : "SOLD.PRINT,1,12";
        }
        const std::string value = ini.Get("LAYERS", std::to_string(k), fallback);
        const common::TokenList fields = common::ParseSeparatedList(value, ',');
        LayerRec& layer = engine.Tables.LayerTable[static_cast<std::size_t>(k)];
        layer.Name = fields.Text(1);
        // A number that does not fit 16 bits leaves the layer's value as it was.
        if (fields.Count() >= 2)
            if (auto v = base::RoundHalfEven<std::int16_t>(fields.Value(2))) layer.Visible = *v;
        if (fields.Count() >= 3)
            if (auto v = base::RoundHalfEven<std::int16_t>(fields.Value(3))) layer.Colour = *v;
    }
}

void SetLayers16(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    std::uint16_t masks[2] = {0, 0};
    std::array<std::byte, 32> colours{};
    for (int i = 1; i <= 32; ++i) {
        const LayerRec& layer = engine.Tables.LayerTable[static_cast<std::size_t>(i - 1)];
        k16.O_Rename(k16.OA_Object(k16.DB_LayerArray(), static_cast<kvxkern16to32::Id16>(i)), layer.Name);
        if (layer.Visible != 0) masks[(i - 1) / 16] |= static_cast<std::uint16_t>(1u << ((i - 1) % 16));
        colours[static_cast<std::size_t>(i - 1)] = static_cast<std::byte>(layer.Colour & 0xFF);
    }
    engine.Tables.LayerMaskWords = {masks[0], masks[1]};
    auto table2 = k16.Tables().Table(2);
    std::memcpy(table2.data(), colours.data(), colours.size());
    k16.Tables().WriteInt16(11, 0, static_cast<std::int16_t>(masks[0]));
    k16.Tables().WriteInt16(11, 2, static_cast<std::int16_t>(masks[1]));
}

void PutDefIniValues(ConversionEngine& engine) {
    ConvertLayers(engine);
    WriteSysTables32(engine);
    const TableImages& images = engine.Tables;
    WriteInts32(engine, 10, images.SysTab10);
    WriteInts32(engine, 9, images.SysTab9);
    WriteInt32(engine, 13, 0, images.SysTab13);
    WriteInt32(engine, 14, 0, images.SysTab14);
    WriteInt32(engine, 19, 0, images.SysTab19);
    WriteInts32(engine, 15, images.SysTab15);
    Write32(engine, 0, 0, images.SysTab0);
    for (const ColourRec& entry : images.ColourMap)
        WriteInt32(engine, 0, 4 * static_cast<std::size_t>(entry.Code), entry.Colour);
    Write32(engine, 0, 0, images.SysTab0);
    Write32(engine, 1, 0, engine.K16.Tables().Table(1).first(64));
    FillColourMap(engine);
    CopyTextSizes(engine);
}

}  // namespace converter
