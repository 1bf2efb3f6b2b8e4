/*
 * Checks how the 16-bit kernel's system tables and the layer defaults of the ini file reach the
 * 32-bit kernel. Values are written on the legacy side or parsed into Engine.Tables, converted,
 * and read back as raw bytes through Table32 and Byte32. Layer settings take three steps in order:
 * ReadLayerDefaults, SetLayers16 for the legacy kernel, PutDefIniValues for the 32-bit one.
 */
#include "converter/sys_tables.h"

#include <gtest/gtest.h>

#include "converter/dbase_info.h"
#include "engine_fixture.h"
#include "kernel/kernel.h"

namespace converter {
namespace {

// Puts the value together low byte first, whatever the byte order of the machine. A failed copy
// gives -12345, which no test expects, so it can't pass for a table value.
std::int32_t Table32(int n, std::size_t offset) {
    std::array<std::byte, 4> bytes{};
    if (kernel::E_MemCopy(bytes, kernel::E_SysTable(n) + static_cast<std::int32_t>(offset)) == 0)
        return -12345;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

std::uint8_t Byte32(int n, std::size_t offset) {
    std::array<std::byte, 1> byte{};
    kernel::E_MemCopy(byte, kernel::E_SysTable(n) + static_cast<std::int32_t>(offset));
    return std::to_integer<std::uint8_t>(byte[0]);
}

TEST(SysTables, StepListsScaleTheirStepsAndKeepTheirIndex) {
    testing::EngineFixture f;
    auto& tables = f.K16.Tables();
    for (std::int16_t i = 0; i < 7; ++i) tables.WriteInt16(3, 2 * static_cast<std::size_t>(i), i + 1);
    for (std::int16_t i = 0; i < 5; ++i) tables.WriteInt16(8, 2 * static_cast<std::size_t>(i), i + 2);
    tables.WriteInt16(5, 2, 10);
    tables.WriteInt16(14, 0, 10);
    ConvertTables32(f.Engine);
    EXPECT_EQ(Table32(3, 0), 1);
    // The first entry is the index and is copied as it is; the steps after it are scaled, so 2
    // becomes 10160. Legacy entries lie 2 bytes apart, the converted ones 4.
    for (std::size_t i = 1; i < 7; ++i) EXPECT_EQ(Table32(3, 4 * i), static_cast<std::int32_t>(i + 1) * 5080);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Table32(8, 4 * i), static_cast<std::int32_t>(i) + 2);
    EXPECT_EQ(Table32(5, 4), 25400);
    EXPECT_EQ(Table32(14, 0), 50800);
    EXPECT_EQ(Table32(19, 0), 71120);
    for (std::size_t i = 8; i < 16; ++i) EXPECT_EQ(Table32(15, 4 * i), 0);
    EXPECT_EQ(Table32(15, 0), 5080);

    f.K16.O_Mask(f.K16.OM_Object(f.K16.DB_HierarchyMap(), 1), 2, 2);
    // The mark just set on the hierarchy is read into Engine here, before the second conversion.
    // The same legacy step of 10 then gives 10000 instead of 25400.
    GetDbaseInfo16(f.Engine);
    ConvertTables32(f.Engine);
    EXPECT_EQ(Table32(5, 4), 10000);
}

TEST(SysTables, ColourCodesIndexAllOf256Colours) {
    testing::EngineFixture f;
    auto& tables = f.K16.Tables();
    // 200 is above 127 and would turn negative as a signed byte. Its colour lies at 4 x 200 = 800
    // in table 0.
    tables.Table(1)[5] = std::byte{200};
    tables.WriteInt32(0, 800, 0x123456);
    ConvertTables32(f.Engine);
    EXPECT_EQ(f.Engine.Tables.ColourMap[5].Code, 200);
    EXPECT_EQ(f.Engine.Tables.ColourMap[5].Colour, 0x123456);
    EXPECT_EQ(Table32(0, 800), 0x123456);
    EXPECT_EQ(Byte32(1, 5), 200);
}

TEST(SysTables, LayerDefaultsReachTheLegacyKernelAndThenThe32BitOne) {
    testing::EngineFixture f;
    // The keys count from 0, so 16 is layer 17. An empty value clears the name, while layers
    // without a key keep theirs.
    ReadLayerDefaults(f.Engine, base::IniFile::Parse("[LAYERS]\n16=BOTTOM,1,7\n5=E,1\n6=\n"));
    const auto& layers = f.Engine.Tables.LayerTable;
    EXPECT_EQ(layers[0].Name, "COMP.PRINT");
    EXPECT_EQ(layers[0].Visible, 1);
    EXPECT_EQ(layers[0].Colour, 12);
    EXPECT_EQ(layers[1].Name, "COMP.MASK ");
    EXPECT_EQ(layers[3].Name, "A");
    EXPECT_EQ(layers[3].Visible, 0);
    EXPECT_EQ(layers[3].Colour, 13);
    EXPECT_EQ(layers[5].Name, "E");  // two fields: the colour stays as the work database had it
    EXPECT_EQ(layers[5].Visible, 1);
    EXPECT_EQ(layers[6].Name, "");
    SetLayers16(f.Engine);
    EXPECT_EQ(f.K16.Tables().ReadInt16(11, 2) & 1, 1);  // layer 17
    EXPECT_EQ(f.K16.O_GetName(f.K16.OA_Object(f.K16.DB_LayerArray(), 17)), "BOTTOM");
    EXPECT_EQ(std::to_integer<int>(f.K16.Tables().Table(2)[16]), 7);

    PutDefIniValues(f.Engine);
    auto& k32 = f.K32;
    EXPECT_EQ(k32.Objects.GetName(k32.Arrays.Object(k32.Database.LayerArray(), 17)), "BOTTOM");
    EXPECT_EQ(k32.Objects.GetName(k32.Arrays.Object(k32.Database.LayerArray(), 2)), "COMP.MASK ");
    EXPECT_EQ(Byte32(2, 16), 7);
    EXPECT_EQ(Byte32(11, 2) & 1, 1);
    // Key 5 is bit 5 of the mask, 0x20.
    EXPECT_EQ(Byte32(11, 0) & 0x20, 0x20);  // layer 6 "E" visible
}

}  // namespace
}  // namespace converter
