/*
 * Follows library texts from the file to loaded symbols and parts. A library is opened under a
 * tag, an entry is looked up by name to get a reader, and the reader loads a copy into the
 * database under an id of the caller's choice. The library must stay open until the load is done;
 * the loaded object then lives on without it. Further tests cover the line splitter, the refusal
 * of malformed files, and when a file on disk is parsed again.
 */
#include "platform/legacy16/legacy_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {
namespace {

namespace fs = std::filesystem;

// Text is raw, so the backslashes before the inner quotes reach the parser as written. Both pads
// name padstack 5, which is defined further down in the same entry, and the second entry has a
// blank in its name.
constexpr const char* kPackages = R"(ZUZ16LIB "ZurozAVI00"
ENTRY "DIP8"
SYMBOL 2 0
PAD 2 1 0 0 9000 5
PAD 2 1 100 0 0 5
ITEM 3 1 0 0 0 96 16 10 0 9000 200 300 -7 8
ITEM 5 1 2 10 10 96 0 10 4 0 50 -9000 18000 1
TEXT 4 0 0 0 96 0 5 0 0 40 60 "REF \"A\""
PADSTACK 5 3 40 2
ITEM 4 1 0 0 0 96 16 0 0 0 30 0 0 0
ENDPADSTACK
END

ENTRY "SO 14"
SYMBOL 6 0
END
)";

// The entry name and the device name differ by a leading blank, so a test can tell which of them
// was kept. The groups' stated pin counts, 1 and 3, disagree with their GPIN lines, three and
// none, to show that the two are held apart.
constexpr const char* kParts = R"(ZUZ16LIB "VavazARO00"
ENTRY "7400"
DEVICE 4 " 7400" "IC " "DIP14"
SUPPLY 14 "VCC"
SUPPLY 7 "GND"
GROUP "A" "NAND2" 1
GPIN 1 "A"
GPIN 2 "B"
GPIN 3 "Y"
GROUP "B" "NAND2" 3
END
)";

// Gives each test its own kernel with a database and a directory for the library files it writes.
class LegacyLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("legacy_library_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        ASSERT_NE(k16_.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Binary mode stores the text byte for byte. The stream is a temporary that closes at the end
    // of its statement, so the file is complete before the path is returned. Writing a name again
    // overwrites the same file in place.
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path dir_;
    LegacyKernel k16_;
};

TEST_F(LegacyLibraryTest, SymbolEntryLoadsWithPadsItemsAndPadstackShapes) {
    const Handle lib = k16_.E_OpenLibrary(Write("PKG.QLL", kPackages), kSymbolLibraryTag, 0);
    ASSERT_GT(lib, 0);
    // The directory counts from 0, unlike the items, pads and pins of an entry, which count from
    // 1. No value marks the end of the list.
    EXPECT_EQ(k16_.E_GetLibDirName(lib, 0), "DIP8");
    EXPECT_EQ(k16_.E_GetLibDirName(lib, 1), "SO 14");
    EXPECT_FALSE(k16_.E_GetLibDirName(lib, 2));
    // Entry names must match in case.
    EXPECT_EQ(k16_.E_OpenLibToRead(lib, "dip8"), 0);
    const Handle reader = k16_.E_OpenLibToRead(lib, "DIP8");
    ASSERT_GT(reader, 0);
    // The refused load does not use up the reader; the symbol load below still succeeds with it.
    EXPECT_EQ(k16_.D_LoadDevice(-1, reader), 0);  // a symbol entry is no part
    ASSERT_EQ(k16_.S_LoadSymbol(-20, reader), -20);
    // Closed before the symbol is examined: everything read below has to come from the loaded
    // copy.
    k16_.E_CloseLibrary(lib);

    LegacySymbolRec sym;
    ASSERT_NE(k16_.S_ReadSymbol(-20, sym), 0);
    EXPECT_EQ(sym.Name, "DIP8");
    EXPECT_EQ(sym.Status, 2);
    EXPECT_EQ(sym.EntryCount, 2);
    LegacyPadEntryRec pad;
    LegacyEntryRec pin;
    // The record type passed in selects the kind of entry. Entry 1 is a pad, so reading it as the
    // other type gives 0, as does entry 3 of a symbol that has two.
    ASSERT_NE(k16_.S_ReadEntry(-20, 1, pad), 0);
    EXPECT_EQ(pad.Rotation, 9000);
    EXPECT_EQ(pad.PadStackKey, 5);
    EXPECT_EQ(k16_.S_ReadEntry(-20, 1, pin), 0);
    EXPECT_EQ(k16_.S_ReadEntry(-20, 3, pad), 0);

    // Two ITEM lines and the TEXT line. The ITEM inside the padstack block belongs to the padstack
    // and is not counted here.
    ASSERT_EQ(k16_.OA_GetCount(k16_.S_SymbolItemArray(-20)), 3);
    LegacyItemRec item;
    EXPECT_EQ(k16_.I_ReadItem(k16_.S_SymbolItem(-20, 1), item), 3);
    EXPECT_EQ(item.Layer, 96);
    EXPECT_EQ(item.P3, -7);
    EXPECT_EQ(k16_.I_ReadItem(k16_.S_SymbolItem(-20, 2), item), 5);
    EXPECT_EQ(item.Link, 2);
    EXPECT_EQ(item.P2, -9000);
    // A TEXT line becomes an item of type 6 in the same array, after the items written before it.
    // Its escaped quotes come out as plain ones.
    EXPECT_EQ(k16_.I_ReadItem(k16_.S_SymbolItem(-20, 3), item), 6);
    EXPECT_EQ(item.Text, "REF \"A\"");
    EXPECT_EQ(item.P2, 60);

    const Handle padstacks = k16_.S_SymbolPadStackMap(-20);
    LegacyCursor cursor = k16_.OM_GetFirst(padstacks);
    // The map is keyed by the padstack's number in the file, 5, and not by its place, which would
    // be 1.
    ASSERT_EQ(k16_.OM_SearchMask(padstacks, cursor, 0, 0), 5);
    EXPECT_EQ(k16_.OM_SearchMask(padstacks, cursor, 0, 0), 0);
    LegacyPadStackRec hole;
    const Handle padstack = k16_.OM_Object(padstacks, 5);
    ASSERT_NE(k16_.S_ReadPadStack(padstack, hole), 0);
    // Status, hole diameter and hole category come from the line PADSTACK 5 3 40 2, after the key.
    EXPECT_EQ(hole.Status, 3);
    EXPECT_EQ(hole.HoleDiameter, 40);
    EXPECT_EQ(hole.HoleCategory, 2);
    ASSERT_EQ(k16_.OA_GetCount(k16_.S_PadStackItemArray(padstack)), 1);
    EXPECT_EQ(k16_.I_ReadItem(k16_.OA_Object(k16_.S_PadStackItemArray(padstack), 1), item), 4);

    // Deleting the symbol leaves its handles finding nothing.
    const Handle firstItem = k16_.S_SymbolItem(-20, 1);
    const Handle items = k16_.S_SymbolItemArray(-20);
    ASSERT_NE(k16_.OM_Delete(k16_.DB_SymbMap(), -20), 0);
    EXPECT_EQ(k16_.OA_GetCount(items), 0);
    EXPECT_EQ(k16_.OA_Object(items, 1), 0);
    // A cursor made from a dead map has Map 0.
    EXPECT_EQ(k16_.OM_GetFirst(padstacks).Map, 0);
    EXPECT_EQ(k16_.OM_Object(padstacks, 5), 0);
    EXPECT_EQ(k16_.OM_Delete(k16_.DB_SymbMap(), -20), 0);
    EXPECT_EQ(k16_.I_ReadItem(firstItem, item), 0);
    // The delete reaches through to nested objects: the padstack inside the symbol and the items
    // inside that padstack are gone as well.
    EXPECT_EQ(k16_.S_ReadPadStack(padstack, hole), 0);
    EXPECT_EQ(k16_.OA_GetCount(k16_.S_PadStackItemArray(padstack)), 0);
}

TEST_F(LegacyLibraryTest, ALoadReplacesTheSymbolUnderItsIdAndNamesAreSearched) {
    const Handle lib = k16_.E_OpenLibrary(Write("PKG.QLL", kPackages), kSymbolLibraryTag, 0);
    ASSERT_GT(lib, 0);
    ASSERT_EQ(k16_.S_LoadSymbol(1, k16_.E_OpenLibToRead(lib, "DIP8")), 1);
    // Loads over id 1, which held DIP8. The replaced symbol leaves nothing behind, so the later
    // search for DIP8 finds no entry.
    ASSERT_EQ(k16_.S_LoadSymbol(1, k16_.E_OpenLibToRead(lib, "SO 14")), 1);
    ASSERT_EQ(k16_.S_LoadSymbol(2, k16_.E_OpenLibToRead(lib, "SO 14")), 2);
    // The reader depends on its open library. It is obtained in time but used after the close, and
    // the load must then fail.
    const Handle reader = k16_.E_OpenLibToRead(lib, "DIP8");
    k16_.E_CloseLibrary(lib);
    EXPECT_EQ(k16_.S_LoadSymbol(3, reader), 0);  // its library is closed

    const Handle map = k16_.DB_SymbMap();
    LegacyCursor cursor = k16_.OM_GetFirst(map);
    // Each search continues behind the last match, giving 1, then 2, then 0. A search for another
    // name needs a new cursor, because this one has reached the end.
    EXPECT_EQ(k16_.OM_SearchName(map, cursor, "SO 14"), 1);
    EXPECT_EQ(k16_.OM_SearchName(map, cursor, "SO 14"), 2);
    EXPECT_EQ(k16_.OM_SearchName(map, cursor, "SO 14"), 0);
    cursor = k16_.OM_GetFirst(map);
    EXPECT_EQ(k16_.OM_SearchName(map, cursor, "DIP8"), 0);
    k16_.OM_DeleteAll(map);
    EXPECT_EQ(k16_.S_Symbol(1), 0);
    EXPECT_EQ(k16_.S_Symbol(2), 0);
}

TEST_F(LegacyLibraryTest, EachLoadOfAnEntryIsASymbolOfItsOwn) {
    const Handle lib = k16_.E_OpenLibrary(Write("PKG.QLL", kPackages), kSymbolLibraryTag, 0);
    ASSERT_GT(lib, 0);
    ASSERT_EQ(k16_.S_LoadSymbol(-20, k16_.E_OpenLibToRead(lib, "DIP8")), -20);
    ASSERT_EQ(k16_.S_LoadSymbol(-21, k16_.E_OpenLibToRead(lib, "DIP8")), -21);
    // Different handles for the same item of two loads show that the item objects are not shared.
    EXPECT_NE(k16_.S_SymbolItem(-20, 1), k16_.S_SymbolItem(-21, 1));
    // If loads shared their items, this delete would empty symbol -21 too. The load into -22
    // afterwards shows that the library's own entry has not been used up either.
    ASSERT_NE(k16_.OM_Delete(k16_.DB_SymbMap(), -20), 0);
    // The other load and one after the delete keep every item and the padstack's shape.
    for (const Id16 id : {Id16{-21}, k16_.S_LoadSymbol(-22, k16_.E_OpenLibToRead(lib, "DIP8"))}) {
        // Adds the id to a failure message, since the same checks run for both symbols.
        SCOPED_TRACE(id);
        LegacyItemRec item;
        ASSERT_EQ(k16_.OA_GetCount(k16_.S_SymbolItemArray(id)), 3);
        EXPECT_EQ(k16_.I_ReadItem(k16_.S_SymbolItem(id, 3), item), 6);
        EXPECT_EQ(item.Text, "REF \"A\"");
        const Handle padstack = k16_.OM_Object(k16_.S_SymbolPadStackMap(id), 5);
        ASSERT_EQ(k16_.OA_GetCount(k16_.S_PadStackItemArray(padstack)), 1);
        EXPECT_EQ(k16_.I_ReadItem(k16_.OA_Object(k16_.S_PadStackItemArray(padstack), 1), item), 4);
    }
    k16_.E_CloseLibrary(lib);
}

TEST_F(LegacyLibraryTest, ANameGivenTwiceReadsItsFirstEntry) {
    // The three entries have the statuses 3, 4 and 5, so the status of a loaded symbol tells which
    // entry it was read from.
    const Handle lib = k16_.E_OpenLibrary(
        Write("TWICE.QLL",
              "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"A\"\nSYMBOL 3 0\nEND\nENTRY \"B\"\nSYMBOL 4 0\nEND\n"
              "ENTRY \"A\"\nSYMBOL 5 0\nEND\n"),
        kSymbolLibraryTag, 0);
    ASSERT_GT(lib, 0);
    // The directory still lists the second A at its own place, although a lookup by name leads to
    // the first.
    EXPECT_EQ(k16_.E_GetLibDirName(lib, 2), "A");
    ASSERT_EQ(k16_.S_LoadSymbol(1, k16_.E_OpenLibToRead(lib, "A")), 1);
    ASSERT_EQ(k16_.S_LoadSymbol(2, k16_.E_OpenLibToRead(lib, "B")), 2);
    // Read right after B, where the second A stands in the directory.
    ASSERT_EQ(k16_.S_LoadSymbol(3, k16_.E_OpenLibToRead(lib, "A")), 3);
    k16_.E_CloseLibrary(lib);
    LegacySymbolRec sym;
    // Symbol 3 was loaded by the name A directly after B and must have status 3; a search that
    // went on from B would have given 5.
    for (const auto& [id, status] : {std::pair<Id16, Id16>{1, 3}, {2, 4}, {3, 3}}) {
        ASSERT_NE(k16_.S_ReadSymbol(id, sym), 0);
        EXPECT_EQ(sym.Status, status) << id;
    }
}

TEST(LegacyLineSplit, NumbersAndTextsSplitAsWrittenAndAnUnclosedTextFails) {
    struct Case {
        const char* line;
        std::vector<std::pair<bool, std::string>> fields;  // text or not, value
        // True unless a case says otherwise, so only the two unclosed texts have to state it.
        bool reads = true;
    };
    // Blanks and tabs separate fields and a carriage return at the end is dropped. A quote starts
    // a new field even without a blank before it, so A"x"B gives three. An empty pair of quotes is
    // still one field. Whether a field was quoted is kept, so that a text can be told from a
    // number.
    const Case cases[] = {
        {"ITEM 3\t-1\r", {{false, "ITEM"}, {false, "3"}, {false, "-1"}}},
        {"  ", {}},
        {R"(TEXT "a \"b\" \\" 4)", {{false, "TEXT"}, {true, "a \"b\" \\"}, {false, "4"}}},
        {R"(A"x"B)", {{false, "A"}, {true, "x"}, {false, "B"}}},
        {R"("")", {{true, ""}}},
        {R"(ENTRY "open)", {}, false},
        {R"(ENTRY "ends in \)", {}, false},
    };
    // One vector for every line, as the parsers use it: a long line's fields must not stay behind.
    std::vector<LegacyField> fields(5, LegacyField{true, "left over"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(SplitLegacyLine(c.line, fields), c.reads);
        // For a line that fails, both forms must report it; what the vector then holds is left
        // open.
        if (!c.reads) {
            EXPECT_FALSE(SplitLegacyLine(c.line));
            continue;
        }
        // Stops the test on a different count, since the loop below indexes the expected fields by
        // the same number.
        ASSERT_EQ(fields.size(), c.fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].IsText, c.fields[i].first);
            EXPECT_EQ(fields[i].Value, c.fields[i].second);
        }
        // The form that returns its own vector has to agree with the one that refills the
        // caller's.
        const auto fresh = SplitLegacyLine(c.line);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->size(), fields.size());
    }
}

TEST_F(LegacyLibraryTest, PartEntryKeepsItsTextsPinsAndGroupArrays) {
    const Handle lib = k16_.E_OpenLibrary(Write("TTL.QDL", kParts), kPartLibraryTag, 0);
    ASSERT_GT(lib, 0);
    // The tag is checked on this call as well, although the same file has just been opened under
    // the right one.
    EXPECT_EQ(k16_.E_OpenLibrary(dir_ / "TTL.QDL", kSymbolLibraryTag, 0), 0);
    // The lookup uses the entry name without the blank, while the record below shows the DEVICE
    // line's name with its blank kept.
    const Handle reader = k16_.E_OpenLibToRead(lib, "7400");
    // A part entry does not load as a symbol. The reader remains usable and loads the part next.
    EXPECT_EQ(k16_.S_LoadSymbol(-20, reader), 0);
    ASSERT_EQ(k16_.D_LoadDevice(-1, reader), -1);
    LegacyDeviceRec dev;
    ASSERT_NE(k16_.D_ReadDevice(-1, dev), 0);
    EXPECT_EQ(dev.Name, " 7400");
    EXPECT_EQ(dev.Prefix, "IC ");
    EXPECT_EQ(dev.PartText, "DIP14");
    EXPECT_EQ(dev.Status, 4);
    EXPECT_EQ(dev.SupplyPinCount, 2);
    EXPECT_EQ(dev.GroupCount, 2);
    LegacyPinRec pin;
    // Place 2 of the supply pins is the second SUPPLY line, pin number 7. Place and pin number are
    // separate things.
    ASSERT_NE(k16_.D_ReadPin(k16_.D_SupplyPinArray(-1), 2, pin), 0);
    EXPECT_EQ(pin.PinNumber, 7);
    EXPECT_EQ(pin.PinName, "GND");
    LegacyGroupRec group;
    ASSERT_NE(k16_.D_ReadGroup(-1, 1, group), 0);
    EXPECT_EQ(group.SymbolName, "NAND2");
    EXPECT_EQ(group.PinCount, 1);  // as the record counts: the array holds three
    EXPECT_EQ(k16_.OA_GetCount(k16_.D_GroupPinArray(-1, 1)), 3);
    // Group 2 exists but has no GPIN lines, so its array has a handle and count 0 whatever its
    // stated count of 3. Group 3 does not exist and has no handle.
    EXPECT_EQ(k16_.OA_GetCount(k16_.D_GroupPinArray(-1, 2)), 0);
    EXPECT_EQ(k16_.D_GroupPinArray(-1, 3), 0);
    EXPECT_EQ(k16_.D_ReadPin(k16_.D_SupplyPinArray(-1), 3, pin), 0);
}

TEST_F(LegacyLibraryTest, FilesOfAnyOtherFormAreRefused) {
    // Ends inside an open entry. Cases append a line and END to it; taken as it is, it serves as
    // the entry that was not ended.
    const std::string head = "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"X\"\nSYMBOL 1 0\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text departs from the form in one place. Range cases lie outside the field: 40000 is
    // above 32767, 256 does not fit a byte, and 5000000000 does not fit 32 bits. The binary text
    // is split after \x7f because E would be read as another hex digit, and its length is given
    // because it contains a zero byte.
    const Case cases[] = {
        {"empty", ""},
        {"binary", std::string("\x7f"
                               "ELF\0\1",
                               6)},
        {"other form word", "ZUZ32LIB \"ZurozAVI00\"\n"},
        {"other tag", "ZUZ16LIB \"VavazARO00\"\n"},
        {"entry not ended", head},
        {"status above 16 bits", "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"X\"\nSYMBOL 40000 0\nEND\n"},
        {"arc value above 16 bits", head + "ITEM 5 1 0 0 0 0 0 0 0 0 50 0 40000 0\nEND\n"},
        {"line value above 32 bits", head + "ITEM 1 1 0 0 0 0 0 0 0 0 5000000000 0 0 0\nEND\n"},
        {"layer above a byte", head + "ITEM 1 1 0 0 0 256 0 0 0 0 0 0 0 0\nEND\n"},
        {"unclosed quote", head + "TEXT 1 0 0 0 0 0 0 0 0 1 1 \"abc\nEND\n"},
        {"field missing", head + "PAD 2 1 0 0 0\nEND\n"},
        {"field too many", head + "PAD 2 1 0 0 0 1 2\nEND\n"},
        {"not a number", head + "PAD 2 1 0 0 0 1x\nEND\n"},
        {"text too long", head + "PIN 1 1 0 0 \"" + std::string(300, 'a') + "\" 0 0 0 0 \"\"\nEND\n"},
        {"padstack not ended", head + "PADSTACK 1 0 40 0\nEND\n"},
        {"padstack key 0", head + "PADSTACK 0 0 40 0\nENDPADSTACK\nEND\n"},
        {"entry before its head", "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"X\"\nPAD 2 1 0 0 0 1\nEND\n"},
        {"unknown line", head + "WIRE 1 2\nEND\n"},
        {"part line in a symbol", head + "SUPPLY 1 \"VCC\"\nEND\n"},
        {"empty entry name", "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"\"\nSYMBOL 1 0\nEND\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(k16_.E_OpenLibrary(Write("BAD.QSL", c.text), kSymbolLibraryTag, 0), 0);
    }
    // The counterpart to the cases above: the same head with only END added opens, so the refusals
    // come from the lines they appended.
    const std::string good = Write("GOOD.QSL", head + "END\n");
    EXPECT_GT(k16_.E_OpenLibrary(good, kSymbolLibraryTag, 0), 0);
    EXPECT_EQ(k16_.E_OpenLibrary(good, kSymbolLibraryTag, -1), 0);  // never written
    EXPECT_EQ(k16_.E_OpenLibrary((dir_ / "MISSING.QSL").string(), kSymbolLibraryTag, 0), 0);
    const std::string part = "ZUZ16LIB \"VavazARO00\"\nENTRY \"P\"\nDEVICE 0 \"P\" \"\" \"\"\n";
    // A GPIN line needs a GROUP before it to belong to. The same part without that line opens.
    EXPECT_EQ(k16_.E_OpenLibrary(Write("BAD.QDL", part + "GPIN 1 \"A\"\nEND\n"), kPartLibraryTag, 0), 0);
    EXPECT_GT(k16_.E_OpenLibrary(Write("OK.QDL", part + "END\n"), kPartLibraryTag, 0), 0);
}

// A run opens the library once for every item: a file that failed to parse is not parsed again
// while it stays as it was, and is read anew once it changes.
TEST_F(LegacyLibraryTest, AFileThatFailsToParseIsRememberedUntilItChanges) {
    const std::string good = "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"X\"\nSYMBOL 1 0\nEND\n";
    std::string bad = good;
    // ENX has as many letters as END, so the broken and the good text have the same size and can
    // differ only in content and time.
    bad.replace(bad.find("END\n"), 4, "ENX\n");
    const std::string path = Write("ONCE.QSL", bad);
    // The word struct is needed because a function has the same name. The times are taken now so
    // that they can be put back after the file is rewritten.
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(k16_.E_OpenLibrary(path, kSymbolLibraryTag, 0), 0);
    // The same size and time: the kernel takes it for the file it already found broken.
    Write("ONCE.QSL", good);
    // Restores the times the rewrite changed. The file now holds good text, yet the open must
    // still fail, which shows that the remembered result was used.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(k16_.E_OpenLibrary(path, kSymbolLibraryTag, 0), 0);
    // Moves only the modification time, by one second. Content and size are the same as in the
    // refused open just before, so the time alone causes the new read.
    const timespec later[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    EXPECT_GT(k16_.E_OpenLibrary(path, kSymbolLibraryTag, 0), 0);
}

// Another file put in the library's place is read anew, even with the same size and time.
TEST_F(LegacyLibraryTest, ALibraryReplacedUnderItsNameIsReadAnew) {
    // The names A and B have one letter each, which gives both libraries the same size.
    const auto library = [](const char* name) {
        return std::string("ZUZ16LIB \"ZurozAVI00\"\nENTRY \"") + name + "\"\nSYMBOL 1 0\nEND\n";
    };
    const std::string path = Write("SWAP.QSL", library("A"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const Handle first = k16_.E_OpenLibrary(path, kSymbolLibraryTag, 0);
    ASSERT_GT(first, 0);
    EXPECT_EQ(k16_.E_GetLibDirName(first, 0), "A");
    // The first library is parsed successfully and closed, so an old result exists that the second
    // open could wrongly return.
    k16_.E_CloseLibrary(first);
    const std::string other = Write("OTHER.QSL", library("B"));
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
    // The rename puts a different file under the old path, with equal size and modification time.
    // Unlike the rewrite in the test before, neither of these reveals the change, so the file's
    // identity has to count as well.
    fs::rename(other, path);
    const Handle second = k16_.E_OpenLibrary(path, kSymbolLibraryTag, 0);
    ASSERT_GT(second, 0);
    // The directory name tells which content was used: A would mean the earlier parse was taken
    // again.
    EXPECT_EQ(k16_.E_GetLibDirName(second, 0), "B");
}

}  // namespace
}  // namespace kvxkern16to32
