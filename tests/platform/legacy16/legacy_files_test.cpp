#include "platform/legacy16/legacy_files.h"

#include <gtest/gtest.h>

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {
namespace {

std::vector<std::byte> ToBytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int v : values) bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

TEST(LegacyFileBlock, ReadsIdStatusNameAndBytesOverSeveralLines) {
    const std::vector<std::string> lines = {
        "HIER 1", "FILE 7 -3 \"!SAN\\\"AC\" 5", "00FFa1", "7B10\r", "ENDFILE", "PAGE 1"};
    std::size_t at = 1;
    const auto block = ParseLegacyFileBlock(lines, at);
    ASSERT_TRUE(block);
    EXPECT_EQ(at, 5u);
    EXPECT_EQ(block->Id, 7);
    EXPECT_EQ(block->Status, -3);
    EXPECT_EQ(block->Name, "!SAN\"AC");
    EXPECT_EQ(block->Bytes, ToBytes({0x00, 0xFF, 0xA1, 0x7B, 0x10}));

    const std::vector<std::string> empty = {"FILE 2 0 \"DBLABEL\" 0", "ENDFILE"};
    at = 0;
    ASSERT_TRUE(ParseLegacyFileBlock(empty, at));
    EXPECT_EQ(at, 2u);
}

TEST(LegacyFileBlock, RefusesEveryFault) {
    const std::vector<std::vector<std::string>> faults = {
        {"FILE 0 0 \"A\" 1", "00", "ENDFILE"},                    // id 0
        {"FILE 40000 0 \"A\" 1", "00", "ENDFILE"},                // id beyond 16 bits
        {"FILE 1 32768 \"A\" 1", "00", "ENDFILE"},                // status beyond 16 bits
        {"FILE 1 0 A 1", "00", "ENDFILE"},                        // unquoted name
        {"FILE 1 0 \"A\" -1", "ENDFILE"},                         // negative length
        {"FILE 1 0 \"A\" 2", "00", "ENDFILE"},                    // fewer bytes
        {"FILE 1 0 \"A\" 1", "0000", "ENDFILE"},                  // more bytes
        {"FILE 1 0 \"A\" 1", "0", "ENDFILE"},                     // odd digits
        {"FILE 1 0 \"A\" 1", "0G", "ENDFILE"},                    // no hex
        {"FILE 1 0 \"A\" 1", "00"},                               // no ENDFILE
        {"FILE 1 0 \"A\" 65", std::string(130, '0'), "ENDFILE"},  // line over 64 bytes
        {"FILE 1 0 \"A\" 1 9", "00", "ENDFILE"},                  // extra field
        {"FILE 1 0 \"A\" 99999999", "ENDFILE"},                   // too long
    };
    for (const auto& lines : faults) {
        std::size_t at = 0;
        EXPECT_FALSE(ParseLegacyFileBlock(lines, at)) << lines[0] << " / " << lines[1];
        EXPECT_EQ(at, 0u);
    }
}

TEST(LegacyFiles, EntriesAreReadFromTheirPositionAndWalkedByTheMap) {
    LegacyKernel k16;
    EXPECT_EQ(k16.F_CreateFile(1, "A", 0, {}), 0);  // no database
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    ASSERT_EQ(k16.F_CreateFile(5, "!SANAC", -2, ToBytes({1, 2, 3, 4, 5})), 5);
    ASSERT_EQ(k16.F_CreateFile(2, "BM_1", 0, std::vector<std::byte>(70000)), 2);
    EXPECT_EQ(k16.F_CreateFile(5, "other", 0, {}), 0);  // id taken
    EXPECT_EQ(k16.F_CreateFile(0, "zero", 0, {}), 0);

    const Handle map = k16.DB_FileMap();
    auto cursor = k16.OM_GetFirst(map);
    EXPECT_EQ(k16.OM_SearchMask(map, cursor, 0, 0), 2);
    EXPECT_EQ(k16.OM_SearchMask(map, cursor, 0, 0), 5);
    EXPECT_EQ(k16.OM_SearchMask(map, cursor, 0, 0), 0);
    EXPECT_EQ(k16.OM_FindName(map, "!SANAC"), 5);
    EXPECT_EQ(k16.O_GetName(k16.F_File(5)), "!SANAC");
    EXPECT_EQ(k16.O_GetStatus(k16.F_File(5)), -2);

    EXPECT_EQ(k16.F_GetLength(5), 5);
    EXPECT_EQ(k16.F_GetLength(2), 65535);  // the 16-bit word cannot hold more
    EXPECT_EQ(k16.F_GetLengthBMP(2), 70000);
    std::vector<std::byte> buffer(3);
    EXPECT_EQ(k16.F_Read(5, buffer), 3);
    EXPECT_EQ(buffer, ToBytes({1, 2, 3}));
    EXPECT_EQ(k16.F_Read(5, buffer), 2);  // the end delivers what is left
    EXPECT_EQ(k16.F_Read(5, buffer), 0);
    EXPECT_NE(k16.F_Seek(5, 0, 0), 0);
    EXPECT_EQ(k16.F_Read(5, buffer), 3);
    EXPECT_NE(k16.F_Seek(5, -1, 2), 0);
    EXPECT_EQ(k16.F_Read(5, buffer), 1);
    EXPECT_EQ(buffer[0], std::byte{5});
    EXPECT_EQ(k16.F_Seek(5, 6, 0), 0);
    EXPECT_EQ(k16.F_Read(9, buffer), 0);

    // A new database has a file map of its own, empty.
    ASSERT_NE(k16.DB_CreateDataBase("Second", "H", "P"), 0);
    EXPECT_NE(k16.DB_FileMap(), map);
    EXPECT_EQ(k16.OM_FindName(map, "!SANAC"), 0);
    EXPECT_EQ(k16.F_File(5), 0);
}

}  // namespace
}  // namespace kvxkern16to32
