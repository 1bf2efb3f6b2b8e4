/*
 * Runs the symbol services against a live kernel and reads the results back through it, so that
 * the tests see what was stored and not just what a call returned. A symbol is made first, since
 * its entries, items and simulation names are addressed by its id. Entries and items are numbered
 * from 1, each in a row of their own.
 */
#include "editor/workspace/symbol_services.h"

#include "editor/workspace/kernel_fixture.h"

namespace editor {
namespace {

using SymbolServices = testing::KernelTest;

// Builds a record that is not stored yet, so a test can still change it, as the text test does.
kernel::ItemRec Line(std::int32_t x, std::int32_t y) {
    kernel::ItemRec rec;
    rec.Type = kernel::kItemLine;
    rec.Stat = 1;
    rec.X = x;
    rec.Y = y;
    rec.P1 = 100;
    rec.Width = 10;
    return rec;
}

TEST_F(SymbolServices, AnEntryWithoutANameIsNamedByItsNumber) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}, {10, 0}});
    kernel::EntryRec rec;
    rec.X = 5;
    rec.Y = 6;
    rec.Mask = 3;
    rec.PaShiftX = 20000;
    rec.SwapLevel = 2;
    // The symbol already has two entries, so the appended one is number 3, and its empty name
    // becomes 3.
    const auto n = AddEntry(id, rec, "", "IN", kAppend);
    ASSERT_EQ(n, 3);
    const kernel::EntryRec added = Entry(id, 3);
    EXPECT_EQ(kernel::E_Text(added.NamePtr), "3");
    EXPECT_EQ(kernel::E_Text(added.SimNamePtr), "IN");
    EXPECT_EQ(added.PaShiftX, 20000);
    EXPECT_EQ(added.SwapLevel, 2);
    EXPECT_EQ(added.Mask & 3, 3);
    EXPECT_FALSE(AddEntry(9999, rec, "", "", kAppend)) << "a missing symbol refuses the entry";
}

TEST_F(SymbolServices, ItemsGoToTheirOwnerAndTextsKeepTheirText) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {});
    EXPECT_EQ(AddItemToOwner(OwnerKind::Symbol, id, Line(1, 2), ""), 1);
    kernel::ItemRec text = Line(0, 0);
    text.Type = kernel::kItemText;
    text.P1 = 4000;
    text.P2 = 5000;
    EXPECT_EQ(AddItemToOwner(OwnerKind::Symbol, id, text, "COMPNAME"), 2);
    EXPECT_EQ(ItemText(Item(id, 2)), "COMPNAME");
    // The cast makes an owner kind that is refused with an empty result.
    EXPECT_FALSE(AddItemToOwner(static_cast<OwnerKind>(5), id, Line(0, 0), ""));

    PickedObject picked;
    std::string read;
    ASSERT_TRUE(ReadPickedObject(picked, id, 2, read));
    EXPECT_EQ(picked.PickedKind, kernel::kItemText);
    EXPECT_EQ(read, "COMPNAME");
    EXPECT_EQ(picked.SavedTextRec.P2, 5000);
}

TEST_F(SymbolServices, KindTwentyThreeReadsTheEntry) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{7, 8}});
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, Line(1, 2), ""));
    PickedObject picked;
    // The kind must be set before the call: number 1 is both an entry at 7, 8 and a line at 1, 2,
    // and this value makes the read take the entry.
    picked.PickedKind = kPickedPinText;
    std::string text;
    ASSERT_TRUE(ReadPickedObject(picked, id, 1, text));
    EXPECT_EQ(picked.PickedEntryRec.X, 7);
    EXPECT_EQ(picked.SavedPadRec.Y, 8);
    EXPECT_EQ(picked.PickedKind, kPickedPinText);
}

TEST_F(SymbolServices, WriteBackMovesAndClearsTheSelectionMark) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}});
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, Line(1, 2), ""));
    kernel::O_Mask(kernel::S_SymbolItem(id, 1), kernel::kMarkShown, kernel::kMarkShown);
    // Read after the mark is set, so the write-back has to drop the mark while it stores the new
    // X.
    kernel::ItemRec moved = Item(id, 1);
    moved.X = 50;
    UpdateSymbolItem(id, 1, moved);
    EXPECT_EQ(Item(id, 1).X, 50);
    EXPECT_EQ(Item(id, 1).Stat & kernel::kMarkShown, 0);

    kernel::EntryRec entry = Entry(id, 1);
    entry.X = 30;
    entry.PaShiftY = 777;
    PlaceEntry(id, 1, entry, entry, false);
    EXPECT_EQ(Entry(id, 1).X, 30);
    EXPECT_EQ(Entry(id, 1).PaShiftY, 777);
}

TEST_F(SymbolServices, RenumberingAndNameLookUps) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // A name that is a plain number becomes the entry's position: 12 becomes 1, and 7, with its
    // blanks, becomes 5. The others stay as they are.
    const char* names[] = {"12", "A1", "012", "0", " 7 "};
    for (int n = 1; n <= 5; ++n) kernel::S_ChangeEntryAttrib(id, n, names[n - 1], -1);
    RenumberEntryNames(id);
    const char* expected[] = {"1", "A1", "012", "0", "5"};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(kernel::E_Text(Entry(id, n).NamePtr), expected[n - 1]) << n;
    // The third argument is the entry left out of the search, so A1, held by entry 2, is taken
    // when entry 1 is skipped.
    EXPECT_TRUE(IsEntryNameTaken(0, id, 1, "A1"));
    EXPECT_FALSE(IsEntryNameTaken(0, id, 2, "A1")) << "the skipped entry's own name";
    EXPECT_FALSE(IsEntryNameTaken(0, id, 1, "a1"));
    EXPECT_FALSE(IsEntryNameTaken(7, id, 1, "A1"));
}

TEST_F(SymbolServices, InspectingChangesNothingWhileTheCheckClears) {
    const SimModel models[] = {{12, "D,G,S"}};
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}, {1, 0}, {2, 0}});
    kernel::S_ChangeSimCode(id, 12);
    const char* sims[] = {"D", "D", "G"};
    for (int n = 1; n <= 3; ++n) kernel::S_ChangeEntrySimName(id, n, sims[n - 1]);

    // Both calls report the same 10, so only the stored names tell them apart.
    EXPECT_EQ(InspectSimData(id, models), 10);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).SimNamePtr), "D") << "the question before leaving changes nothing";

    EXPECT_EQ(CheckSimData(id, false, models), 10);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).SimNamePtr), "");
    EXPECT_EQ(kernel::E_Text(Entry(id, 2).SimNamePtr), "D");
}

TEST_F(SymbolServices, RepairRemovesAnUnknownCodeAndEveryName) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}, {1, 0}});
    kernel::S_ChangeSimCode(id, 99);
    kernel::S_ChangeEntrySimName(id, 1, "D");
    // The result describes the symbol as found, while the header read afterwards already has 0 as
    // its code.
    EXPECT_EQ(CheckSimData(id, true, {}), 13);
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(id, header), 0);
    EXPECT_EQ(header.SimCode, 0);
    EXPECT_EQ(CheckSimData(MakeSymbol("E", 1, {}), true, {}), 4);
}

}  // namespace
}  // namespace editor
