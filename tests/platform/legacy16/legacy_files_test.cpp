/*
 * Covers the named byte blocks a database holds, both as FILE blocks in a database text and as
 * entries created by call. Entries are found by id or through the file map, and F_Read moves a
 * position kept for each entry until F_Seek sets it. The read tests also check that a refused text
 * leaves the database in use untouched.
 */
#include <gtest/gtest.h>

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {
namespace {

std::vector<std::byte> ToBytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int v : values) bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

// A valid beginning up to the page line. Tests append a block and the END line, so the block alone
// decides whether the text is accepted.
const std::string kHead = "ZUZ16DB\nDATABASE \"D\"\nHIER 1 0 \"MAINHIER\"\nPAGE 1 0 \"MAINPAGE\"\n";

TEST(LegacyFileBlock, ADatabaseFileCarriesEntriesWithTheirIdStatusNameAndBytes) {
    LegacyKernel k16;
    // The five bytes are spread over two lines on purpose, with mixed-case digits, a carriage
    // return and blanks around them. The name holds an escaped quote, which the lookup below
    // expects as a plain one.
    ASSERT_NE(k16.DB_ReadDataBase(kHead + "FILE 7 -3 \"!SAN\\\"AC\" 5\n00FFa1\r\n 7B10 \nENDFILE\n" +
                                  "NET 1 0 \"N\" 0\nFILE 2 0 \"DBLABEL\" 0\nENDFILE\nEND\n"),
              0);
    EXPECT_EQ(k16.OM_FindName(k16.DB_FileMap(), "!SAN\"AC"), 7);
    EXPECT_EQ(k16.O_GetStatus(k16.F_File(7)), -3);
    std::vector<std::byte> bytes(8);
    // The buffer is larger than the entry, so the result is the entry's 5 bytes and not the
    // buffer's 8. It is cut to that length before comparing.
    ASSERT_EQ(k16.F_Read(7, bytes), 5);
    bytes.resize(5);
    EXPECT_EQ(bytes, ToBytes({0x00, 0xFF, 0xA1, 0x7B, 0x10}));
    EXPECT_EQ(k16.F_GetLengthBMP(2), 0);
    // An entry of length 0 still exists and has a handle, so length 0 alone does not mean that the
    // id is absent.
    EXPECT_NE(k16.F_File(2), 0);
}

TEST(LegacyFileBlock, AnyFaultRefusesTheWholeFile) {
    // Each block has one fault in otherwise good text, so a refusal can be traced to it. In the
    // last one both blocks are well formed and only the repeated id is wrong.
    const std::vector<std::string> faults = {
        "FILE 0 0 \"A\" 1\n00\nENDFILE",                              // id 0
        "FILE 40000 0 \"A\" 1\n00\nENDFILE",                          // id beyond 16 bits
        "FILE 1 32768 \"A\" 1\n00\nENDFILE",                          // status beyond 16 bits
        "FILE 1 0 A 1\n00\nENDFILE",                                  // unquoted name
        "FILE 1 0 \"A\" -1\nENDFILE",                                 // negative length
        "FILE 1 0 \"A\" 2\n00\nENDFILE",                              // fewer bytes
        "FILE 1 0 \"A\" 1\n0000\nENDFILE",                            // more bytes
        "FILE 1 0 \"A\" 1\n0\nENDFILE",                               // odd digits
        "FILE 1 0 \"A\" 1\n0G\nENDFILE",                              // no hex
        "FILE 1 0 \"A\" 1\n00",                                       // no ENDFILE
        "FILE 1 0 \"A\" 65\n" + std::string(130, '0') + "\nENDFILE",  // a line over 64 bytes
        "FILE 1 0 \"A\" 1 9\n00\nENDFILE",                            // an extra field
        "FILE 1 0 \"A\" 99999999\nENDFILE",                           // too long
        "FILE 1 0 \"A\" 0\nENDFILE\nFILE 1 0 \"B\" 0\nENDFILE",       // an id twice
    };
    for (const auto& block : faults) {
        LegacyKernel k16;
        // A database must already be there to see that a refused text does not replace it: the
        // name has to stay Untitled and not become D.
        ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
        std::size_t line = 0;
        EXPECT_EQ(k16.DB_ReadDataBase(kHead + block + "\nEND\n", &line), 0) << block;
        EXPECT_EQ(k16.O_GetName(k16.DB_DataBase()), "Untitled") << block;
    }
}

TEST(LegacyFiles, EntriesAreReadFromTheirPositionAndWalkedByTheMap) {
    LegacyKernel k16;
    EXPECT_EQ(k16.F_CreateFile(1, "A", 0, {}), 0);  // no database
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    ASSERT_EQ(k16.F_CreateFile(5, "!SANAC", -2, ToBytes({1, 2, 3, 4, 5})), 5);
    // Created after id 5 but walked before it, as the map goes by id. The size is chosen to exceed
    // 65535.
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
    // The length stops at the largest word value. Cutting off the upper bits would instead give
    // 70000 - 65536 = 4464, which would look like a real length.
    EXPECT_EQ(k16.F_GetLength(2), 65535);  // the 16-bit word cannot hold more
    EXPECT_EQ(k16.F_GetLengthBMP(2), 70000);
    std::vector<std::byte> buffer(3);
    EXPECT_EQ(k16.F_Read(5, buffer), 3);
    EXPECT_EQ(buffer, ToBytes({1, 2, 3}));
    EXPECT_EQ(k16.F_Read(5, buffer), 2);  // the end delivers what is left
    EXPECT_EQ(k16.F_Read(5, buffer), 0);
    EXPECT_NE(k16.F_Seek(5, 0, 0), 0);
    EXPECT_EQ(k16.F_Read(5, buffer), 3);
    // Origin 2 counts from the end and origin 0 from the start. One before the end of 5 bytes is
    // position 4, so a single byte, the value 5, is left to read.
    EXPECT_NE(k16.F_Seek(5, -1, 2), 0);
    EXPECT_EQ(k16.F_Read(5, buffer), 1);
    EXPECT_EQ(buffer[0], std::byte{5});
    // Position 6 lies beyond the 5 bytes, so the seek is refused.
    EXPECT_EQ(k16.F_Seek(5, 6, 0), 0);
    EXPECT_EQ(k16.F_Read(9, buffer), 0);

    // A new database has a file map of its own, empty.
    ASSERT_NE(k16.DB_CreateDataBase("Second", "H", "P"), 0);
    // The old handle must not come to mean the new map, or callers holding it would read another
    // database's entries.
    EXPECT_NE(k16.DB_FileMap(), map);
    EXPECT_EQ(k16.OM_FindName(map, "!SANAC"), 0);
    EXPECT_EQ(k16.F_File(5), 0);
}

}  // namespace
}  // namespace kvxkern16to32
