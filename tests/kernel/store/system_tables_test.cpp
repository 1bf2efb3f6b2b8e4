/*
 * Checks the defaults of the kernel's numbered tables, its text sizes and layer names, and what
 * survives a change of design. Tables are read and written by address through E_MemCopy, which
 * copies the whole span asked for or, when that would pass a bound, nothing at all, and then
 * returns 0. Table 3 takes its defaults again with a new design, while table 12 and the named
 * strings keep what was set.
 */
#include <array>

#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

using TablesTest = KernelTest;

template <std::size_t N>
std::array<std::int32_t, N> Ints(Address address) {
    // The values start at zero and are returned even if the copy fails; the failure is recorded
    // and the test goes on.
    std::array<std::int32_t, N> values{};
    EXPECT_TRUE(E_MemCopy(std::as_writable_bytes(std::span(values)), address));
    return values;
}

TEST_F(TablesTest, TablesHoldTheirDefaults) {
    struct Case {
        std::int32_t Table;
        std::int32_t Offset;
        std::int32_t Value;
    };
    // Offsets are in bytes, so integer 27 of table 0 is at 4 * 27. It repeats colour 11, as 27 -
    // 16 is 11.
    const Case cases[] = {
        {0, 4 * 4, 0x0000AA},   // red
        {0, 4 * 27, 0xFFFF55},  // light cyan, repeated past 16
        {3, 0, 3},
        {3, 4, 25 * kUnitsPerMil},
        {3, 28, 4},
        {3, 32, 25000},
        {6, 4, kUnitsPerMil},
        {6, 52, 100000},
        {7, 0, 6},
        {7, 24, 90000},
        {8, 0, 2},
        {8, 16, 8},
        {9, 0, 8 * kUnitsPerMil},
        {9, 4, 58 * kUnitsPerMil},
        {9, 180, 200 * kUnitsPerMil},
        {10, 0, 25400},
        {11, 0, -1},
        {15, 60, 36 * kUnitsPerMil},
        {20, 0, 8},
        {20, 60, 254 * 10000},
        {20, 68, 100},
        {21, 124, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "table " << c.Table << " at " << c.Offset);
        EXPECT_EQ(Ints<1>(E_SysTable(c.Table) + c.Offset)[0], c.Value);
    }
    // Tables 1 and 2 are checked a byte at a time, so here the index is also the offset.
    std::array<std::byte, 64> categories{};
    ASSERT_TRUE(E_MemCopy(categories, E_SysTable(1)));
    EXPECT_EQ(std::to_integer<int>(categories[1]), 4);
    EXPECT_EQ(std::to_integer<int>(categories[31]), 15);
    EXPECT_EQ(std::to_integer<int>(categories[40]), 7);
    EXPECT_EQ(std::to_integer<int>(categories[63]), 0);
    std::array<std::byte, 32> layers{};
    ASSERT_TRUE(E_MemCopy(layers, E_SysTable(2)));
    EXPECT_EQ(std::to_integer<int>(layers[2]), 9);
    EXPECT_EQ(std::to_integer<int>(layers[15]), 13);
    EXPECT_EQ(std::to_integer<int>(layers[30]), 14);
}

TEST_F(TablesTest, TextSizesAndLayerNames) {
    // The 96 integers make 32 rows of three, addressed as 3 * row + column. Row 31 is the last,
    // and its middle value is 15240 + 5080 * 15 = 91440.
    const auto sizes = Ints<96>(DB_TextSizeTable());
    EXPECT_EQ(sizes[1], 40640) << "label height";
    EXPECT_EQ(sizes[3 * 1 + 1], 25400) << "a 60 mil schematic cell";
    EXPECT_EQ(sizes[3 * 1], 20320);
    EXPECT_EQ(sizes[3 * 1 + 2], 12700);
    EXPECT_EQ(sizes[3 * 16 + 1], 30480);
    EXPECT_EQ(sizes[3 * 31 + 1], 15240 + 5080 * 15);

    EXPECT_EQ(OA_GetCount(DB_LayerArray()), 32);
    EXPECT_EQ(NameOf(OA_Object(DB_LayerArray(), 1)), "COMP.PRINT");
    // The blank at the end is part of the name and is compared with it.
    EXPECT_EQ(NameOf(OA_Object(DB_LayerArray(), 2)), "COMP.MASK ");
    // Layers count from 1. A at 4 and Z at 29 leave exactly 26 places for the letters.
    EXPECT_EQ(NameOf(OA_Object(DB_LayerArray(), 4)), "A");
    EXPECT_EQ(NameOf(OA_Object(DB_LayerArray(), 29)), "Z");
    EXPECT_EQ(NameOf(OA_Object(DB_LayerArray(), 32)), "SOLD.PRINT");
}

TEST_F(TablesTest, CopiesOutOfBoundsCopyNothing) {
    std::array<std::byte, 8> out{};
    // The fill value shows whether anything was written: a copy cut short to the 4 bytes of table
    // 11 would change the first byte.
    out.fill(std::byte{7});
    EXPECT_EQ(E_MemCopy(out, E_SysTable(11)), 0) << "table 11 has 4 bytes";
    EXPECT_EQ(out[0], std::byte{7});
    EXPECT_EQ(E_MemCopy(out, E_SysTable(16)), 0) << "table 16 is empty";
    EXPECT_EQ(E_MemCopy(out, Address{}), 0);
    // The size table has 96 * 4 = 384 bytes, and eight bytes from 380 on would end at 388.
    EXPECT_EQ(E_MemCopy(out, DB_TextSizeTable() + 380), 0);
    // The other direction: a write into a table is held to its bounds as well.
    EXPECT_EQ(E_MemCopy(E_SysTable(10) + 8, std::span<const std::byte>(out)), 0);
    // Tables are numbered from 0 to 21, and a number on either side gives a null address.
    EXPECT_EQ(E_SysTable(22), Address{});
    EXPECT_EQ(E_SysTable(-1), Address{});
}

TEST_F(TablesTest, KernelTablesAndStringsOutliveTheDesign) {
    // Tables 12 and 3 are both changed before the design is replaced: the 77 must stay, and the 5
    // must go back to 3.
    const std::int32_t help = 77;
    ASSERT_TRUE(E_MemCopy(E_SysTable(12) + 2044, std::as_bytes(std::span(&help, 1))));
    const std::int32_t grid = 5;
    ASSERT_TRUE(E_MemCopy(E_SysTable(3), std::as_bytes(std::span(&grid, 1))));
    EXPECT_EQ(E_GetString("IniFile"), 0);
    E_SetString("IniFile", "a.ini");
    E_SetString("IniFile", "b.ini");
    E_SetString("Empty", "");

    ASSERT_TRUE(DB_DiscardDataBase());
    // Read while no design exists, so the string, with the later of its two values, must be kept
    // outside the design.
    EXPECT_EQ(Text(E_GetString("IniFile")), "b.ini");
    EXPECT_NE(E_GetString("Empty"), 0) << "set to empty is not absent";
    ASSERT_TRUE(DB_CreateDataBase("NEW", "H", "P"));
    EXPECT_EQ(Ints<1>(E_SysTable(12) + 2044)[0], 77);
    EXPECT_EQ(Ints<1>(E_SysTable(3))[0], 3) << "a new design's tables take their defaults";
}

}  // namespace
}  // namespace kernel::testing
