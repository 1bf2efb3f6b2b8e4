/*
 * Builds 16-bit database entries byte by byte, runs ConvertFilemaps over them and compares the
 * resulting 32-bit entries byte for byte. Add puts a file into the 16-bit kernel, Run converts the
 * whole file map, and Content, Id32 and Status32 look the result up by name in the 32-bit kernel,
 * so entries must be added before Run. Across the record kinds 16-bit integers widen to 32 bits
 * and singles to doubles, while texts may be trimmed, cut, padded or moved within the record. The
 * last tests cover the tagged router streams and a complete sample database.
 */
#include "converter/file_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "converter/file_records.h"
#include "engine_fixture.h"
#include "kernel/files.h"
#include "kernel/objects.h"

namespace converter {
namespace {

// Little-endian bytes built field by field.
struct Bytes {
    std::vector<std::byte> B;
    // The appenders return the object itself so that calls can be chained. A chain started on a
    // temporary must be copied into a Bytes value, as the tests do; a reference to it would
    // outlive the temporary.
    Bytes& I16(std::int16_t v) { return Raw(&v, 2); }
    Bytes& I32(std::int32_t v) { return Raw(&v, 4); }
    Bytes& U8(std::uint8_t v) { return Raw(&v, 1); }
    Bytes& F32(float v) { return Raw(&v, 4); }
    Bytes& F64(double v) { return Raw(&v, 8); }
    Bytes& Zeros(std::size_t n) {
        B.resize(B.size() + n);
        return *this;
    }
    Bytes& Text(std::string_view text) { return Raw(text.data(), text.size()); }
    // The part must be a different object from the one appended to, because inserting a vector's
    // own range into itself is not allowed.
    Bytes& Repeat(const Bytes& part, int times) {
        for (int i = 0; i < times; ++i) B.insert(B.end(), part.B.begin(), part.B.end());
        return *this;
    }
    // Copies the value as it lies in memory, so the byte order is that of the machine running the
    // test.
    Bytes& Raw(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::byte*>(data);
        B.insert(B.end(), p, p + n);
        return *this;
    }
};

class FileMapTest : public ::testing::Test {
  protected:
    // The kernel must hand back the requested id, since later checks compare ids. A failed ASSERT
    // leaves Add but not the calling test.
    void Add(kvxkern16to32::Id16 id, const std::string& name, const Bytes& bytes,
             kvxkern16to32::Id16 status = 0) {
        ASSERT_EQ(f.K16.F_CreateFile(id, name, status, bytes.B), id);
    }
    // Returns the converter's own result, which is -1 on success, and collects the status texts in
    // the order they were shown.
    std::int16_t Run() {
        return ConvertFilemaps(f.Engine, [this](const std::string& text) { statuses.push_back(text); });
    }
    // Gives 0 for a name that was not carried over, which is how the tests check that an entry was
    // left out.
    std::int32_t Id32(const std::string& name) { return f.K32.Maps.FindName(f.K32.Database.FileMap(), name); }
    std::vector<std::byte> Content(const std::string& name) {
        const std::int32_t file = Id32(name);
        std::vector<std::byte> bytes(static_cast<std::size_t>(kernel::F_GetLength(file)));
        // Rewinds first, so the read does not depend on where the file position was left.
        kernel::F_Seek(file, 0, 0);
        kernel::F_Read(file, bytes);
        return bytes;
    }
    std::int32_t Status32(const std::string& name) { return kernel::O_GetStatus(kernel::F_File(Id32(name))); }

    testing::EngineFixture f;
    std::vector<std::string> statuses;
};

TEST_F(FileMapTest, AnEmptyMapShowsEveryStatusTextInOrderAndSucceeds) {
    EXPECT_EQ(Run(), -1);
    // One text per step, shown even when nothing is found. Steps 6 and 11 share the same wording,
    // so a step is known by its position and not by its text.
    ASSERT_EQ(statuses.size(), 34u);
    EXPECT_EQ(statuses.front(), "Reading/Converting DatabaseInfo");
    EXPECT_EQ(statuses[6], "Searching/Reading/Converting Spice References");
    EXPECT_EQ(statuses[11], "Searching/Reading/Converting Spice References");
    EXPECT_EQ(statuses[32], "Searching/Reading/Converting Router Strategies");
    EXPECT_EQ(statuses.back(), "Searching/Reading/Converting ZOR Node Parameters");
    EXPECT_TRUE(f.Boxes.Texts.empty());
}

TEST_F(FileMapTest, PlainRecordsKeepIdNameAndStatusAndFollowTheCountRule) {
    // A legacy record is 5 x 2 + 3 x 4 = 22 bytes and its converted form 5 x 4 + 3 x 8 = 44. The
    // third of 1.0 comes out as 0.3333333, because this kind widens its singles through their
    // decimal text.
    const Bytes sanac = Bytes().I16(1).I16(-2).I16(3).I16(4).I16(5).F32(0.1f).F32(1.0f / 3).F32(-2.5f);
    Add(3, "!SANAC", Bytes().Repeat(sanac, 2), -32768 | 5);
    // The key is found inside a longer name too. 33 / 22 = 1.5 rounds to two steps, but only one
    // whole record is there, so one is written.
    Add(4, "X!SANACY", Bytes().Repeat(sanac, 1).Zeros(11));  // 33 bytes: two steps, one record
    Add(5, "Z!SANAC", Bytes().Zeros(11));                    // half a record, even: no step
    Add(6, "@JNHEAP@", Bytes().Zeros(8));
    Add(7, "DEFLAYSIZES", Bytes().Zeros(8));
    Run();

    const Bytes one = Bytes().I32(1).I32(-2).I32(3).I32(4).I32(5).F64(0.1).F64(0.3333333).F64(-2.5);
    EXPECT_EQ(Content("!SANAC"), Bytes().Repeat(one, 2).B);
    EXPECT_EQ(Id32("!SANAC"), 3);
    // The status is 0x8005 in 16 bits and must stay -32763; widened without its sign it would read
    // 32773.
    EXPECT_EQ(Status32("!SANAC"), -32768 | 5);  // sign-extended
    EXPECT_EQ(Content("X!SANACY"), one.B);
    EXPECT_EQ(Id32("Z!SANAC"), 5);
    // An entry with no step is still created under its id, only empty, unlike the two names below,
    // which are left out.
    EXPECT_TRUE(Content("Z!SANAC").empty());
    EXPECT_EQ(Id32("@JNHEAP@"), 0);
    EXPECT_EQ(Id32("DEFLAYSIZES"), 0);
}

TEST_F(FileMapTest, AnEntryAbove32767BytesKeepsItsWholeLength) {
    Bytes temps;
    // 10000 singles take 40000 bytes, more than a signed 16-bit length can hold. They become 80000
    // bytes, with the last double at 9999 x 8 = 79992.
    for (int i = 0; i < 10000; ++i) temps.F32(static_cast<float>(i));
    Add(1, "!STEMPS", temps);
    Run();
    const auto content = Content("!STEMPS");
    ASSERT_EQ(content.size(), 80000u);
    double last = 0;
    std::memcpy(&last, content.data() + 79992, 8);
    EXPECT_EQ(last, 9999.0);
}

TEST_F(FileMapTest, SinglesWidenByDecimalTextOrExactlyAsTheirKindSays) {
    EXPECT_EQ(WidenDecimal(0.1f), 0.1);
    // Decimal widening keeps seven significant digits, so 123456789 ends as 123456800. Exact
    // widening of 0.1f would give about 0.100000001 instead of 0.1.
    EXPECT_EQ(WidenDecimal(1.0f / 3), 0.3333333);
    EXPECT_EQ(WidenDecimal(1.0e-20f), 1.0e-20);
    EXPECT_EQ(WidenDecimal(123456789.0f), 123456800.0);
    Add(1, "!STEMPS", Bytes().F32(0.1f));
    Add(2, "#ZORBP", Bytes().F32(0.1f).F32(2.5f).F32(-7.0f));
    // The one record uses up all 12 bytes, so the second step adds nothing and the result is 8 + 4
    // x 4 = 24 bytes.
    Add(3, "!SANFR", Bytes().F32(0.1f).I16(1).I16(-1).I16(2).I16(3));  // 12 bytes: two steps
    Add(4, "!SANFR2", Bytes().I16(1));                                 // no whole header
    Run();
    EXPECT_EQ(Content("!STEMPS"), Bytes().F64(static_cast<double>(0.1f)).B);
    EXPECT_EQ(Content("#ZORBP"), Bytes().F64(0.1).F64(2.5).F64(-7.0).B);
    EXPECT_EQ(Content("!SANFR"), Bytes().F64(static_cast<double>(0.1f)).I32(1).I32(-1).I32(2).I32(3).B);
    EXPECT_TRUE(Content("!SANFR2").empty());
}

TEST(RecordCount, RoundsHalvesToEven) {
    // Halves go to the even neighbour: 33 / 22 = 1.5 gives 2, 55 / 22 = 2.5 also gives 2, and 11 /
    // 22 = 0.5 gives 0. A negative length gives 0, where rounding alone would make -30 / 22 a -1.
    const std::tuple<std::int64_t, std::int64_t, std::int32_t> cases[] = {
        {44, 22, 2}, {33, 22, 2}, {32, 22, 1}, {11, 22, 0}, {55, 22, 2}, {0, 22, 0}, {-30, 22, 0}, {26, 6, 4},
    };
    for (const auto& [length, size, count] : cases) EXPECT_EQ(RecordCount(length, size), count) << length;
}

TEST_F(FileMapTest, MarkersScaleTheirPointsAndTurnTheirAngle) {
    // The second and third fields and the last six are scaled by 5080; the other integers are just
    // widened. The largest input, 32767, gives 166456360, which still fits 32 bits. The angle 4550
    // must come out as 46000, not as the 45500 that a plain factor of ten would give.
    Add(1, "!SMARK",
        Bytes()
            .I16(7)
            .I16(1)
            .I16(-2)
            .I16(8)
            .I16(9)
            .I32(100000)
            .I32(-1)
            .I32(2)
            .I32(3)
            .I16(10)
            .I16(4550)
            .I16(1)
            .I16(2)
            .I16(3)
            .I16(-3)
            .I16(0)
            .I16(32767));
    Run();
    EXPECT_EQ(Content("!SMARK"), Bytes()
                                     .I32(7)
                                     .I32(5080)
                                     .I32(-10160)
                                     .I32(8)
                                     .I32(9)
                                     .I32(100000)
                                     .I32(-1)
                                     .I32(2)
                                     .I32(3)
                                     .I32(10)
                                     .I32(46000)
                                     .I32(5080)
                                     .I32(10160)
                                     .I32(15240)
                                     .I32(-15240)
                                     .I32(0)
                                     .I32(32767 * 5080)
                                     .B);
}

TEST_F(FileMapTest, PolyGroupsCarryTheirPairsAndValues) {
    // The 2 and 3 in the header are counts: two pairs of integers, then three singles. The group
    // grows from 6 + 8 + 12 = 26 bytes to 12 + 16 + 24 = 52, and its singles widen exactly.
    Add(1, "!SPOLY", Bytes().I16(5).I16(2).I16(3).I16(1).I16(2).I16(3).I16(-4).F32(0.5f).F32(1.5f).F32(0.1f));
    // With both counts at zero the group is its header alone.
    Add(2, "!SPOLY0", Bytes().I16(9).I16(0).I16(0));
    Run();
    EXPECT_EQ(Content("!SPOLY"), Bytes()
                                     .I32(5)
                                     .I32(2)
                                     .I32(3)
                                     .I32(1)
                                     .I32(2)
                                     .I32(3)
                                     .I32(-4)
                                     .F64(0.5)
                                     .F64(1.5)
                                     .F64(static_cast<double>(0.1f))
                                     .B);
    EXPECT_EQ(Content("!SPOLY0"), Bytes().I32(9).I32(0).I32(0).B);
}

TEST_F(FileMapTest, TextRecordsMoveTheirFieldsToAlignedPlaces) {
    const std::string sfnText = "HEADER0123";
    const Bytes sep =
        Bytes().I16(1).I16(2).I16(3).Text("PARAMETER-NAME-20BYT").I16(4).I16(5).I16(6).I16(-7).F32(2.5f);
    const Bytes sep32 =
        Bytes().I32(1).I32(2).I32(3).Text("PARAMETER-NAME-20BYT").I32(4).I32(5).I32(6).I32(-7).F64(2.5);
    // Leading blanks are removed and the text is filled up again behind. The 5-byte name gets
    // three zero bytes so that the integer starts at offset 8, and the 25-byte text is cut to 22
    // bytes.
    Add(1, "!SNM", Bytes().Text("  AB ").I16(-3).Text(" NODE").Text(std::string(20, ' ')));
    Add(2, "!SNM2", Bytes().Text("ABCDE").I16(1).Text("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    Add(3, "!SSN", Bytes().I16(-1).Text("SUBNODE-NAME-15").Text("SUBNODE-DESCRIPTION-24BY").U8(200));
    // The single stands behind the name in the legacy record, but its double goes in front of the
    // name.
    Add(4, "!SIC", Bytes().I16(2).Text("INITIAL-COND-15").F32(2.5f));
    // The two integers move ahead of the 10-byte header text, and the repeated records follow: 18
    // + 2 x 56 = 130 bytes.
    Add(5, "!SFN", Bytes().Text(sfnText).I16(-5).I16(6).Repeat(sep, 2));
    // The leading 3 is kept although two texts of 120 bytes follow, and both are copied. With a
    // leading 0, as in !MSTRING0, the text behind it is dropped.
    Add(6, "!MSTRING", Bytes().I16(3).Repeat(Bytes().Text(std::string(120, 'M')), 2));
    const Bytes bridge = Bytes().Text(std::string(15, 'a')).Text(std::string(15, 'b'));
    Add(7, "!SINSERTBRG", Bytes().Repeat(bridge, 3));
    Add(8, "!SRPLT", Bytes().I16(1).I16(-2).I16(3).I16(4).Text("PLOT-REFERENCE1"));
    Add(9, "!SSDSC", Bytes().I16(3).Text("SUBCKT-NAME-15B").Text("SUBCKT-DESCRIPTION-25BYTE"));
    Add(10, "!SFILE", Bytes().I16(4).Text(std::string(60, 'F')));
    Add(11, "!MSTRING0", Bytes().I16(0).Text(std::string(120, 'M')));
    Run();

    EXPECT_EQ(Content("!SNM"),
              Bytes().Text("AB   ").Zeros(3).I32(-3).Text("NODE").Text(std::string(18, ' ')).B);
    EXPECT_EQ(Content("!SNM2"), Bytes().Text("ABCDE").Zeros(3).I32(1).Text("ABCDEFGHIJKLMNOPQRSTUV").B);
    const auto ssn = Content("!SSN");
    ASSERT_EQ(ssn.size(), 47u);
    // The number and the two texts end at 4 + 15 + 24 = 43. One zero byte follows, so the value
    // 200 sits at offset 44, with two more zeros after it.
    EXPECT_EQ(std::vector(ssn.begin() + 43, ssn.end()), Bytes().U8(0).U8(200).U8(0).U8(0).B);
    EXPECT_EQ(Content("!SIC"), Bytes().I32(2).F64(2.5).Text("INITIAL-COND-15").B);
    EXPECT_EQ(Content("!SFN"), Bytes().I32(-5).I32(6).Text(sfnText).Repeat(sep32, 2).B);
    EXPECT_EQ(Content("!SFN").size(), 130u);
    EXPECT_EQ(Content("!MSTRING"), Bytes().I32(3).Text(std::string(240, 'M')).B);
    EXPECT_EQ(Content("!MSTRING0"), Bytes().I32(0).B);
    EXPECT_EQ(Content("!SINSERTBRG"), Bytes().Repeat(bridge, 3).B);
    EXPECT_EQ(Content("!SRPLT"), Bytes().I32(1).I32(-2).I32(3).I32(4).Text("PLOT-REFERENCE1").B);
    EXPECT_EQ(Content("!SSDSC"), Bytes().I32(3).Text("SUBCKT-NAME-15B").Text("SUBCKT-DESCRIPTION-25BYTE").B);
    EXPECT_EQ(Content("!SFILE"), Bytes().I32(4).Text(std::string(60, 'F')).B);
}

TEST_F(FileMapTest, EveryValueRecordKindPutsEachFieldInItsPlace) {
    // Distinct values, so that a field read or written at the wrong offset shows.
    const auto ints16 = [](int from, int n) {
        Bytes b;
        for (int i = 0; i < n; ++i) b.I16(static_cast<std::int16_t>(from + i));
        return b;
    };
    const auto ints32 = [](int from, int n) {
        Bytes b;
        for (int i = 0; i < n; ++i) b.I32(from + i);
        return b;
    };
    // Takes the bytes by value and returns the extended copy, so calls can be nested. Steps of a
    // quarter are exact in binary, which makes decimal and exact widening agree; this test is
    // about positions only.
    const auto singles = [](Bytes b, float from, int n) {
        for (int i = 0; i < n; ++i) b.F32(from + static_cast<float>(i) / 4);
        return b;
    };
    const auto doubles = [](Bytes b, double from, int n) {
        for (int i = 0; i < n; ++i) b.F64(from + static_cast<double>(i) / 4);
        return b;
    };
    const Bytes sep = singles(
        Bytes().I16(-1).I16(2).I16(3).Text("SEP-TEXT-OF-20-BYTES").I16(4).I16(5).I16(6).I16(7), 0.5f, 1);
    const Bytes sep32 = doubles(
        Bytes().I32(-1).I32(2).I32(3).Text("SEP-TEXT-OF-20-BYTES").I32(4).I32(5).I32(6).I32(7), 0.5, 1);
    // Each row holds the entry name, the legacy bytes and the expected bytes. !SOP and !SVG also
    // change their order: the value moves ahead of the name.
    const std::tuple<const char*, Bytes, Bytes> cases[] = {
        {"!SANDI", singles(singles(ints16(-3, 6), 1.5f, 2).I16(-9), 7.0f, 1),
         doubles(doubles(ints32(-3, 6), 1.5, 2).I32(-9), 7.0, 1)},
        {"!SANDC", singles(ints16(10, 6), -2.0f, 6), doubles(ints32(10, 6), -2.0, 6)},
        {"!SANNS", singles(ints16(-4, 9), 3.0f, 3).I16(99), doubles(ints32(-4, 9), 3.0, 3).I32(99)},
        {"!SANPZ", ints16(-8, 9), ints32(-8, 9)},
        {"!SANTF", ints16(100, 9), ints32(100, 9)},
        {"!SANSN", singles(ints16(20, 9), 0.25f, 3), doubles(ints32(20, 9), 0.25, 3)},
        {"!SANTN", singles(ints16(-30, 5), 9.0f, 4), doubles(ints32(-30, 5), 9.0, 4)},
        {"!SEX", Bytes().Text(std::string(50, 'x') + std::string(50, 'y')),
         Bytes().Text(std::string(50, 'x') + std::string(50, 'y'))},
        {"!SOP", Bytes().I16(-6).Text("OPTION-NAME-15B").F32(0.75f),
         Bytes().I32(-6).F64(0.75).Text("OPTION-NAME-15B")},
        {"!SVG", Bytes().I16(8).Text("VOLTAGE-NAME-15").F32(-1.25f),
         Bytes().I32(8).F64(-1.25).Text("VOLTAGE-NAME-15")},
        {"!SRPRN", ints16(-2, 4).Text("PRINT-REFERENCE"), ints32(-2, 4).Text("PRINT-REFERENCE")},
        {"!SRSVE", ints16(5, 4).Text("SAVED-REFERENCE"), ints32(5, 4).Text("SAVED-REFERENCE")},
        {"!SEP", sep, sep32},
        {"!SMP", Bytes().Repeat(sep, 2), Bytes().Repeat(sep32, 2)},
    };
    kvxkern16to32::Id16 id = 1;
    // All the kinds are converted in a single run, so a key that also caught another kind's entry
    // would show up as well.
    for (const auto& [key, legacy, expected] : cases) Add(id++, key, legacy);
    Run();
    for (const auto& [key, legacy, expected] : cases) EXPECT_EQ(Content(key), expected.B) << key;
}

TEST_F(FileMapTest, TheLabelIsTakenByItsExactNameOnly) {
    const std::string texts = "VERSION1" + std::string(25, 'A') + std::string(25, 'B') + std::string(25, 'C');
    Add(1, "DBLABEL", Bytes().I16(-9).Text(texts).Text("ignored tail"), 6);
    Add(2, "DBLABELX", Bytes().I16(1).Text(texts));
    Run();
    // The converted label has a fixed size of 172 bytes: 4 for the number, 83 for the texts and 85
    // zeros. The tail behind the texts is not carried over.
    EXPECT_EQ(Content("DBLABEL"), Bytes().I32(-9).Text(texts).Zeros(172 - 4 - 83).B);
    EXPECT_EQ(Status32("DBLABEL"), 6);
    // A longer name does not match here, whereas X!SANACY above is taken for its !SANAC part.
    EXPECT_EQ(Id32("DBLABELX"), 0);
}

TEST_F(FileMapTest, BitmapDirectoryScalesPositionsByDrawingKindAndBitmapsCopyWhole) {
    // The sixth field is the kind that selects the scale, so x, y and kind are parameters and the
    // other fields stay fixed.
    const auto record = [](std::int16_t x, std::int16_t y, std::int16_t kind) {
        Bytes b = Bytes().I16(1).I16(x).I16(y).I16(2).I16(3).I16(kind);
        for (std::int16_t v = 7; v <= 13; ++v) b.I16(v);
        return b;
    };
    const auto record32 = [](std::int32_t x, std::int32_t y, std::int32_t kind) {
        Bytes b = Bytes().I32(1).I32(x).I32(y).I32(2).I32(3).I32(kind);
        for (std::int32_t v = 7; v <= 13; ++v) b.I32(v);
        return b;
    };
    // 700 records: the reserved length 700 x 52 is far beyond 16 bits.
    Add(1, "@Bitmap@", Bytes().Repeat(record(10, 20, 0), 1).Repeat(record(10, 20, 1), 699), 3);
    Bytes picture;
    // 70000 bytes are more than a 16-bit length can express, and the changing pattern shows bytes
    // that are lost or shifted.
    for (int i = 0; i < 70000; ++i) picture.U8(static_cast<std::uint8_t>(i * 7));
    Add(2, "SHEET_BM_1", picture, 12);
    // Must be set before Run. Kind 1 positions use this factor, so 10 becomes 10000; kind 0
    // positions use 5080, so 10 becomes 50800.
    f.Engine.Units.LayFactor = 1000;  // metric
    Run();

    EXPECT_EQ(Content("@Bitmap@"),
              Bytes().Repeat(record32(50800, 101600, 0), 1).Repeat(record32(10000, 20000, 1), 699).B);
    EXPECT_EQ(Status32("@Bitmap@"), 3);
    EXPECT_EQ(Content("SHEET_BM_1"), picture.B);
    // The picture's status 12 is not carried over, while the directory keeps its 3.
    EXPECT_EQ(Status32("SHEET_BM_1"), 0);
    EXPECT_TRUE(f.Boxes.Texts.empty());
}

TEST_F(FileMapTest, NodeParametersReadSubRecordsOnlyForTheirKind) {
    const auto main = [](std::int16_t k1, std::int16_t k2, std::int16_t subs) {
        Bytes b = Bytes().I16(k1);
        for (std::int16_t v = 2; v <= 16; ++v) b.I16(v);
        b.I16(k2);
        for (std::int32_t v = 0; v < 28; ++v) b.I32(100000 + v);
        // The two fillers behind the sub-record count have no place in the converted record; their
        // conspicuous value would show if they were copied.
        return b.I16(subs).I16(0x7777).I16(0x7777);
    };
    const auto main32 = [](std::int32_t k1, std::int32_t k2, std::int32_t subs) {
        Bytes b = Bytes().I32(k1);
        for (std::int32_t v = 2; v <= 16; ++v) b.I32(v);
        b.I32(k2);
        for (std::int32_t v = 0; v < 28; ++v) b.I32(100000 + v);
        return b.I32(subs);
    };
    const auto sub = Bytes().I16(-1).I16(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).I32(9).I32(-10);
    const auto sub32 = Bytes().I32(-1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).I32(9).I32(-10);
    // The first record has 4 in its second kind field, and its two sub-records follow directly.
    // The second has 3 there, so none are read although its count is also 2, and that count is
    // still written.
    Add(1, "!ZORNDP", Bytes().Repeat(main(1, 4, 2), 1).Repeat(sub, 2).Repeat(main(1, 3, 2), 1));
    Add(2, "#ZORNP", Bytes().Repeat(Bytes().Text("NET-NAME-15BYTE").I16(-4).F32(0.25f).F32(3.0f), 2));
    Run();
    EXPECT_EQ(Content("!ZORNDP"),
              Bytes().Repeat(main32(1, 4, 2), 1).Repeat(sub32, 2).Repeat(main32(1, 3, 2), 1).B);
    EXPECT_EQ(
        Content("#ZORNP"),
        Bytes().Repeat(Bytes().Text("NET-NAME-15BYTE").Zeros(1).I32(-4).F64(0.25).F64(3.0).Zeros(16), 2).B);
}

TEST_F(FileMapTest, RouterStreamsAreRewrittenTagByTag) {
    struct Case {
        Bytes Legacy;
        Bytes Expected;
    };
    // A stream is a version, then tags with their data, then a 0 tag. Version 3 is refused and
    // leaves just the version in the result. In the streams that break off, tag 8 is written
    // without its data, while tag 7 keeps the four values that were there.
    const Case cases[] = {
        {Bytes().I16(2).I16(4).I16(1).I16(2).I16(3).I16(4).I16(5).I16(-6).I16(0),
         Bytes().I32(2).I32(4).I32(1).I32(2).I32(3).I32(4).I32(5).I32(-6).I32(0)},
        {
            Bytes()
                .I16(1)
                .I16(1)
                .I16(1)
                .I16(2)
                .I16(3)
                .I16(4)
                .F32(0.1f)
                .F32(2.0f)
                .I16(5)
                .I16(6)
                .I16(7)
                .I16(8)
                .I32(-1)
                .I32(2)
                .I32(3)
                .I32(4)
                .I16(1)
                .I16(2)
                .I16(3)
                .I16(4)
                .I16(5)
                .I16(5)
                .I16(0),
            Bytes()
                .I32(1)
                .I32(1)
                .I32(1)
                .I32(2)
                .I32(3)
                .I32(4)
                .F64(0.1)
                .F64(2.0)
                .I32(5)
                .I32(6)
                .I32(7)
                .I32(8)
                .I32(-1)
                .I32(2)
                .I32(3)
                .I32(4)
                .I32(1)
                .I32(2)
                .I32(3)
                .I32(4)
                .I32(5)
                .I32(5)
                .I32(0),
        },
        {Bytes().I16(3).I16(0), Bytes().I32(3)},
        {Bytes().I16(1), Bytes().I32(1)},
        {Bytes().I16(2).I16(8).I32(1).I32(2).I32(3).I16(9), Bytes().I32(2).I32(8)},
        {Bytes().I16(1).I16(7).I16(1).I16(2).I16(3).I16(4),
         Bytes().I32(1).I32(7).I32(1).I32(2).I32(3).I32(4)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Add(static_cast<kvxkern16to32::Id16>(i + 1), "LROUTER_BATCH_" + std::to_string(i), cases[i].Legacy);
    Run();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Content("LROUTER_BATCH_" + std::to_string(i)), cases[i].Expected.B) << i;
    // One message, of the first malformed entry: the unknown version, not the streams cut short after it.
    EXPECT_EQ(f.Boxes.Texts, std::vector<std::string>{"Unknown version of Router Strategy file"});
}

TEST_F(FileMapTest, ABadRouterEntryIsReportedThoughAGoodOneFollows) {
    Add(1, "LROUTER_BATCH_1", Bytes().I16(5));
    Add(2, "LROUTER_BATCH_2", Bytes().I16(2).I16(5).I16(0));
    Run();
    ASSERT_EQ(f.Boxes.Texts.size(), 1u);
    EXPECT_EQ(f.Boxes.Texts[0], "Unknown version of Router Strategy file");
    // The refused entry does not stop the loop, so the next one is converted completely.
    EXPECT_EQ(Content("LROUTER_BATCH_2"), Bytes().I32(2).I32(5).I32(0).B);
}

TEST_F(FileMapTest, TheSampleDatabaseCarriesEveryKindOfEntryOver) {
    // ZUZ_SOURCE_DIR has to be set in the environment, since getenv returns null otherwise and a
    // path cannot be built from null.
    const auto sample =
        std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB";
    ASSERT_NE(f.K16.DB_LoadDataBase(sample.string()), 0);
    std::vector<std::string> names;
    const auto map = f.K16.DB_FileMap();
    auto cursor = f.K16.OM_GetFirst(map);
    // Walks the 16-bit file map until the search returns no further id. The names are collected
    // before Run, so they can be checked one by one afterwards.
    for (auto id = f.K16.OM_SearchMask(map, cursor, 0, 0); id > 0;
         id = f.K16.OM_SearchMask(map, cursor, 0, 0))
        names.push_back(f.K16.O_GetName(f.K16.F_File(id)));
    // Ties the test to the contents of the sample; changing that file means changing this number.
    ASSERT_EQ(names.size(), 36u);
    Run();
    for (const std::string& name : names) {
        if (name == "@JNHEAP@")
            EXPECT_EQ(Id32(name), 0);
        else
            EXPECT_FALSE(Content(name).empty()) << name;
    }
    EXPECT_TRUE(f.Boxes.Texts.empty());
    // Two directory records of 13 x 4 = 52 bytes.
    EXPECT_EQ(Content("@Bitmap@").size(), 104u);
    const auto router = Content("LROUTER_BATCH_DEFAULT");
    ASSERT_GE(router.size(), 4u);
    EXPECT_EQ(ReadInt32(router, router.size() - 4), 0);  // the end tag
}

}  // namespace
}  // namespace converter
