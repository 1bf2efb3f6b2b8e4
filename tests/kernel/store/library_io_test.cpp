/*
 * Saves symbols and parts to library files on disk and checks them as they come back, either
 * through the loading calls or as raw entry bytes. The fixture opens two libraries in a folder of
 * its own, symbols_ under the symbol tag and parts_ under the part tag. Save opens one entry,
 * hands the writer to the saving call it is given as a lambda, and closes the write again. Where
 * two ways of making an entry should agree, the tests compare the bytes that EntryData finds in
 * the file.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kernel/library/library_fixture.h"
#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

namespace fs = std::filesystem;

/// The data of an entry as a raw reader finds it in the file.
std::string EntryData(const fs::path& path, std::string_view name) {
    // A name with no entry gives an empty string, so two absent entries would compare equal. The
    // tests assert that their saves succeeded before they compare.
    for (const auto& entry : library_test::RawEntries(path))
        if (entry.Name == name) return entry.Data;
    return {};
}

class LibraryIoTest : public KernelTest {
  protected:
    void SetUp() override {
        KernelTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        // Tests in one process share the name, so TearDown has to remove the folder.
        folder_ = fs::temp_directory_path() / ("zuz-libio-" + std::to_string(::getpid()));
        // Clears what a process with the same id may have left behind, so both libraries start out
        // empty.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        symbols_ = E_OpenLibrary(folder_ / "sym.lib", kSymbolLibTag, kLibWrite);
        parts_ = E_OpenLibrary(folder_ / "part.lib", kPartLibTag, kLibWrite);
        ASSERT_TRUE(symbols_);
        ASSERT_TRUE(parts_);
    }
    void TearDown() override {
        // Both libraries are closed before the folder that holds their files is removed.
        E_CloseLibrary(symbols_);
        E_CloseLibrary(parts_);
        fs::remove_all(folder_);
    }

    // Returns what the saving call returned, or 0 when no writer could be opened. The write is
    // closed in both cases and before the return, so callers can read the entry at once or open
    // the next one.
    std::int32_t Save(Library library, std::string_view name, auto save) {
        const LibWriter writer = E_OpenLibToWrite(library, name);
        const std::int32_t saved = writer ? save(writer) : 0;
        E_CloseLibWrite(library);
        return saved;
    }

    fs::path folder_;
    Library symbols_, parts_;
};

TEST_F(LibraryIoTest, SymbolsComeBackNamedAfterTheirEntryWithStatusesOrderAndKeys) {
    const SymbolId id = S_CreateSymbol(0, "IN.MEMORY");
    // A mask of -1 replaces the whole status, so the symbol has exactly these three bits when it
    // is saved.
    O_Mask(S_Symbol(id), kSymSchematic | kSymLayout | kMarkShown, -1);
    S_ChangeSimCode(id, 12);
    const Object padstack = S_MakePadStack();
    S_ChangePadStackHole(padstack, 70000, 3);
    // The pads below name this padstack by its key, 9, and that key reads back as PaShiftX after
    // the load.
    OM_Add(S_SymbolPadStackMap(id), padstack, 9);
    // The x values are unsorted: entry 2 reads back as 100 if the order of insertion is kept,
    // while a load that sorted them would give 200.
    for (const std::int32_t x : {300, 100, 200}) S_ChangePadPadStack(id, S_InsertEntry(id, 0, x, 0), 9);
    // Leaves entry 2 with nothing but two working marks, so a load without them must give a Mask
    // of 0.
    O_Mask(S_Entry(id, 2), kMarkShown | kMarkScratch, -1);
    ASSERT_TRUE(Save(symbols_, "SOT23", [&](LibWriter w) { return S_SaveSymbol(id, w); }));

    const SymbolId loaded = S_LoadSymbol(0, E_OpenLibToRead(symbols_, "SOT23"));
    ASSERT_GT(loaded, id);
    // The name comes from the library entry; the symbol was called IN.MEMORY when it was saved.
    EXPECT_EQ(NameOf(S_Symbol(loaded)), "SOT23");
    EXPECT_EQ(O_GetStatus(S_Symbol(loaded)), kSymSchematic | kSymLayout | kMarkShown)
        << "a symbol's own status is whole";
    SymbolHeaderRec header;
    ASSERT_TRUE(S_ReadSymbol(loaded, header));
    EXPECT_EQ(header.SimCode, 12);
    EntryRec pad;
    ASSERT_TRUE(S_ReadEntry(loaded, 2, pad));
    EXPECT_EQ(pad.X, 100);
    EXPECT_EQ(pad.PaShiftX, 9);
    EXPECT_EQ(pad.Mask, 0) << "working marks are left out of entries";
    PadStackRec hole;
    ASSERT_TRUE(S_ReadPadStack(OM_Object(S_SymbolPadStackMap(loaded), 9), hole));
    EXPECT_EQ(hole.HoleCategory, 3);

    // Loading onto a taken id replaces it.
    EXPECT_EQ(S_LoadSymbol(id, E_OpenLibToRead(symbols_, "SOT23")), id);
    EXPECT_EQ(NameOf(S_Symbol(id)), "SOT23");
}

TEST_F(LibraryIoTest, PartsRoundTripAndNeitherKindLandsInTheOtherLibrary) {
    const DeviceId part = D_CreateDevice(0, "7400", "U", "DIP14");
    D_AddPin(D_SupplyPinArray(part), 14, "VCC");
    D_AddGroup(part, "A", "NAND");
    D_AddPin(D_GroupPinArray(part, 1), 3, "Y");
    const SymbolId symbol = S_CreateSymbol(0, "NAND");

    // Each saving call gets a writer of the other kind of library and returns 0. Save closes the
    // write all the same, and the directory checks below show that this leaves no empty entry.
    EXPECT_EQ(Save(symbols_, "7400", [&](LibWriter w) { return D_SaveDevice(part, w); }), 0);
    EXPECT_EQ(Save(parts_, "NAND", [&](LibWriter w) { return S_SaveSymbol(symbol, w); }), 0);
    EXPECT_EQ(E_GetLibDirName(symbols_, 0), 0) << "nothing was written";
    EXPECT_EQ(E_GetLibDirName(parts_, 0), 0);

    ASSERT_TRUE(Save(parts_, "7400", [&](LibWriter w) { return D_SaveDevice(part, w); }));
    EXPECT_EQ(S_LoadSymbol(0, E_OpenLibToRead(parts_, "7400")), 0);
    // A nonzero id is used as given, negative ones included, while 0 asks for a free one.
    const DeviceId loaded = D_LoadDevice(-20, E_OpenLibToRead(parts_, "7400"));
    ASSERT_EQ(loaded, -20);
    DeviceRec rec;
    ASSERT_TRUE(D_ReadDevice(loaded, rec));
    EXPECT_EQ(Text(rec.Text), "DIP14");
    EXPECT_EQ(rec.SupplyPinCount, 1);
    DevicePinRec pin;
    ASSERT_TRUE(D_ReadPin(D_GroupPinArray(loaded, 1), 1, pin));
    EXPECT_EQ(pin.Number, 3);
    EXPECT_EQ(D_LoadDevice(0, LibReader{}), 0);
    EXPECT_EQ(D_SaveDevice(part, LibWriter{}), 0);
}

TEST_F(LibraryIoTest, APartGivenWholeSavesAsTheSamePartMadeCallByCall) {
    struct Group {
        std::string Name, SymbolName;
        std::vector<DevicePinText> Pins;
    };
    struct Case {
        std::string Prefix, Text;
        std::vector<DevicePinText> Supply;
        std::vector<Group> Groups;
    };
    using namespace std::literals;
    // The s and sv suffixes keep what follows an embedded NUL: "IC\0X"s is four characters long,
    // where a plain literal turned into a string would stop at IC.
    const Case cases[] = {
        {"", "", {}, {}},
        {"U",
         "DIP14 Quad NAND",
         {{14, "VCC"}, {7, "GND"}},
         {{"A", "NAND2", {{1, "1"}, {2, "2"}, {3, "3"}}}, {"B", "NAND2", {{4, "1"}, {5, "2"}, {6, "3"}}}}},
        // Texts that need an escape, NULs that end a piece, numbers of every size, empty groups.
        {"IC\0X"s,
         "AS"s,
         {{-4, ""}, {INT32_MAX, "LONG ENTRY NAME OF MANY BYTES"}},
         {{"", "", {}}, {"G\0H"s, " AP"s, {{0, "A\0B"sv}}}, {"#", "-", {{100, "!"}}}}},
    };
    for (const Case& c : cases) {
        const DeviceId part = D_CreateDevice(0, "CALLS", c.Prefix, c.Text);
        D_AddPins(part, 0, c.Supply);
        std::vector<DeviceGroupText> groups;
        for (const Group& group : c.Groups) {
            // D_AddGroup returns the number of the new group, which tells D_AddPins where the pins
            // go; the 0 in the call before stands for the supply pins.
            D_AddPins(part, D_AddGroup(part, group.Name, group.SymbolName), group.Pins);
            groups.push_back({group.Name, group.SymbolName, group.Pins});
        }
        ASSERT_TRUE(Save(parts_, "CALLS", [&](LibWriter w) { return D_SaveDevice(part, w); }));
        ASSERT_TRUE(Save(parts_, "WHOLE", [&](LibWriter w) {
            return D_SaveWholeDevice(c.Prefix, c.Text, c.Supply, groups, w);
        }));
        EXPECT_EQ(EntryData(folder_ / "part.lib", "WHOLE"), EntryData(folder_ / "part.lib", "CALLS"))
            << c.Text;
        // Deletes this round's part so that the next one is built without it in the design.
        OM_Delete(DB_DeviceMap(), part);
    }
    EXPECT_EQ(D_SaveWholeDevice("U", "", {}, {}, LibWriter{}), 0);
}

TEST_F(LibraryIoTest, APartsTextsChangeInItsLibraryAsALoadChangeAndSaveWouldChangeThem) {
    const DeviceId part = D_CreateDevice(0, "7400", "U", "DIP14 Quad");
    D_AddPin(D_SupplyPinArray(part), 14, "VCC");
    D_AddGroup(part, "A", "NAND");
    D_AddPin(D_GroupPinArray(part, 1), 3, "Y");
    ASSERT_TRUE(Save(parts_, "7400", [&](LibWriter w) { return D_SaveDevice(part, w); }));
    ASSERT_TRUE(
        Save(symbols_, "NAND", [&](LibWriter w) { return S_SaveSymbol(S_CreateSymbol(0, "NAND"), w); }));
    // This entry holds the part in spite of its name, still with the old texts. It is the one that
    // the declined change further down must leave alone.
    ASSERT_TRUE(Save(parts_, "SYMBOL", [&](LibWriter w) { return D_SaveDevice(part, w); }));

    // What a load, D_ChangeDevice and a save make of it.
    ASSERT_EQ(D_ChangeDevice(part, "IC", "SO14 New"), 1);
    ASSERT_TRUE(Save(parts_, "EXPECTED", [&](LibWriter w) { return D_SaveDevice(part, w); }));
    const auto expected = EntryData(folder_ / "part.lib", "EXPECTED");

    std::string seen;
    // The callback gets the old texts by reference and puts its own in their place. It copies the
    // old ones into seen first, and the new ones are string literals, so the views stay good after
    // it returns. Returning true asks for the entry to be rewritten.
    const auto change = [&](std::string_view& prefix, std::string_view& text) {
        seen = std::string(prefix) + "|" + std::string(text);
        // The lengths change both ways: the prefix grows from one character to two, the text
        // shrinks from ten to eight.
        prefix = "IC";
        text = "SO14 New";
        return true;
    };
    EXPECT_EQ(D_ChangeLibDevice(parts_, "7400", change), kDeviceChanged);
    EXPECT_EQ(seen, "U|DIP14 Quad");
    EXPECT_EQ(EntryData(folder_ / "part.lib", "7400"), expected);
    EXPECT_EQ(D_ChangeLibDevice(parts_, "7499", change), kDeviceMissing);
    EXPECT_EQ(D_ChangeLibDevice(symbols_, "NAND", change), kDeviceUnloadable) << "a symbol is no part";
    const auto before = EntryData(folder_ / "part.lib", "SYMBOL");
    EXPECT_EQ(D_ChangeLibDevice(parts_, "SYMBOL", [](std::string_view&, std::string_view&) { return false; }),
              kDeviceUnchanged);
    EXPECT_EQ(EntryData(folder_ / "part.lib", "SYMBOL"), before);
    // An empty library handle is reported in the same way as a missing entry.
    EXPECT_EQ(D_ChangeLibDevice(Library{}, "7400", change), kDeviceMissing);
}

}  // namespace
}  // namespace kernel::testing
