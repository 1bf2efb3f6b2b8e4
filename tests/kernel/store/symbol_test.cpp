/*
 * Builds symbols and parts through the kernel calls and checks copying, replacement, stale handles
 * and the calls that do several steps at once. MakePackage gives the copy tests a filled symbol.
 * MakePair and ExpectSameEntries serve the combined calls: one symbol is built step by step, its
 * twin by the single call, and their records must agree. Symbols, items and arrays are reached
 * through handles, and once a symbol is replaced its old handles read as empty, with status 0,
 * count 0 or no name, instead of leading to its successor.
 */
#include <cstring>
#include <functional>

#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

using SymbolTest = KernelTest;

// The caller chooses the status and x; the other fields set here get fixed values, so that records
// made from the same arguments can be compared byte for byte.
ItemRec Line(std::int32_t stat, std::int32_t x) {
    ItemRec rec;
    rec.Type = kItemLine;
    rec.Stat = stat;
    rec.X = x;
    rec.Layer = 98;
    rec.Flags = kStyleDash;
    rec.Width = 500;
    rec.P1 = 1000;
    return rec;
}

// Two symbols of the kind with an entry at 1 each: one to build by single calls, and one by the call
// that stands for them.
struct SymbolPair {
    SymbolId ByCalls;
    SymbolId InOne;
};
SymbolPair MakePair(std::int32_t kind) {
    const SymbolPair pair{S_CreateSymbol(0, "BY_CALLS"), S_CreateSymbol(0, "IN_ONE")};
    for (const SymbolId id : {pair.ByCalls, pair.InOne}) {
        // Value and mask are the same, so this adds the bits of the kind and keeps the rest of the
        // new symbol's status.
        O_Mask(S_Symbol(id), kind, kind);
        // Position 0 appends, so the entry gets number 1. A later insert at 1 then has something
        // to push back to 2.
        EXPECT_EQ(S_InsertEntry(id, 0, 1, 1), 1);
    }
    return pair;
}

// Compares the first count entries of both symbols. A failed ASSERT_TRUE leaves this function but
// not the calling test, which goes on.
void ExpectSameEntries(const SymbolPair& pair, std::int32_t count) {
    for (std::int32_t i = 1; i <= count; ++i) {
        EntryRec expected, made;
        ASSERT_TRUE(S_ReadEntry(pair.ByCalls, i, expected));
        ASSERT_TRUE(S_ReadEntry(pair.InOne, i, made));
        // memcmp covers the whole record, SimNamePtr included, so a difference in a field that the
        // test doesn't name is caught too.
        EXPECT_EQ(std::memcmp(&expected, &made, sizeof made), 0) << i;
    }
}

// A package with two pads on one padstack, an outline, a text and the working marks set everywhere.
SymbolId MakePackage() {
    const SymbolId id = S_CreateSymbol(0, "SO8");
    O_Mask(S_Symbol(id), kSymSchematic | kSymLayout | kMarkShown | kSymSimulator, -1);
    S_ChangeSimCode(id, -7);
    const Object padstack = S_MakePadStack();
    S_ChangePadStackHole(padstack, 80000, 2);
    // The padstack holds an item of its own, so a deep copy has to go down two levels, from symbol
    // to padstack and from padstack to item.
    OA_Add(S_PadStackItemArray(padstack), I_MakeItem(Line(1, 0)));
    // Key 4 is the number by which both pads below refer to the padstack.
    OM_Add(S_SymbolPadStackMap(id), padstack, 4);
    for (const std::int32_t x : {0, 127000}) {
        const std::int32_t n = S_InsertEntry(id, 0, x, 0);
        S_ChangePadPadStack(id, n, 4);
        S_ChangePadRotation(id, n, 90000);
        // The mask is limited to the two marks, so the bits the entry was made with stay; the copy
        // test expects kEntryRegular beside them.
        O_Mask(S_Entry(id, n), kMarkShown | kMarkScratch, kMarkShown | kMarkScratch);
    }
    // The line becomes item 1 and the text item 2, the numbers by which the copy test reads them.
    OA_Add(S_SymbolItemArray(id), I_MakeItem(Line(kItemRegular | kMarkShown, 5)));
    OA_Add(S_SymbolItemArray(id), I_MakeText(1, 2, 0, 800, 1000, "REF", kItemNameText, 96, 100));
    return id;
}

TEST_F(SymbolTest, CopyIsDeepAndKeepsEveryStatusBit) {
    const SymbolId source = MakePackage();
    const SymbolId copy = S_CopySymbol(source, -10);
    ASSERT_EQ(copy, -10);
    EXPECT_EQ(NameOf(S_Symbol(copy)), "SO8");
    EXPECT_EQ(O_GetStatus(S_Symbol(copy)), O_GetStatus(S_Symbol(source)));
    SymbolHeaderRec header;
    ASSERT_TRUE(S_ReadSymbol(copy, header));
    EXPECT_EQ(header.EntryCount, 2);
    EXPECT_EQ(header.SimCode, -7);
    EntryRec pad;
    ASSERT_TRUE(S_ReadEntry(copy, 2, pad));
    EXPECT_EQ(pad.X, 127000);
    EXPECT_EQ(pad.PaShiftX, 4);
    // A copy keeps the working marks on its pads, unlike a save to a library, which leaves them
    // out.
    EXPECT_EQ(pad.Mask, kEntryRegular | kMarkShown | kMarkScratch);
    const Object copied = OM_Object(S_SymbolPadStackMap(copy), 4);
    PadStackRec hole;
    ASSERT_TRUE(S_ReadPadStack(copied, hole));
    EXPECT_EQ(hole.HoleDiameter, 80000);
    EXPECT_EQ(OA_GetCount(S_PadStackItemArray(copied)), 1);
    ItemRec text;
    ASSERT_EQ(I_ReadItem(S_SymbolItem(copy, 2), text), kItemText);
    EXPECT_EQ(Text(text.P3), "REF");
    EXPECT_EQ(text.Stat, kItemNameText);

    // The copy shares nothing: changing it leaves the source alone.
    EXPECT_NE(copied, OM_Object(S_SymbolPadStackMap(source), 4));
    // Both changes go to the copy, one to its padstack and one to its first item. The source must
    // still read 80000 and its old status.
    S_ChangePadStackHole(copied, 1, 1);
    O_Mask(S_SymbolItem(copy, 1), 0, -1);
    ASSERT_TRUE(S_ReadPadStack(OM_Object(S_SymbolPadStackMap(source), 4), hole));
    EXPECT_EQ(hole.HoleDiameter, 80000);
    EXPECT_EQ(O_GetStatus(S_SymbolItem(source, 1)), kItemRegular | kMarkShown);
}

// A symbol made after one was dropped or replaced, and what is made in it, hold nothing of the old
// one, though they may be made in its room.
TEST_F(SymbolTest, ASymbolMadeAfterADroppedOneStartsEmpty) {
    // The records to compare with are taken before this test drops anything. The loop repeats the
    // same calls with the same values, so whatever differs there must come from the old symbol.
    const SymbolId fresh = S_CreateSymbol(0, "FRESH");
    const std::int32_t freshStatus = O_GetStatus(S_Symbol(fresh));
    EntryRec freshEntry, freshPad;
    ASSERT_TRUE(S_ReadEntry(fresh, S_InsertEntry(fresh, 0, 5, 6), freshEntry));
    ASSERT_TRUE(S_ReadEntry(fresh, S_InsertPad(fresh, 0, 5, 6, 0, 0, 0), freshPad));
    ItemRec freshItem;
    ASSERT_TRUE(I_ReadItem(I_MakeItem(Line(1, 0)), freshItem));

    const std::function<void(SymbolId)> drops[] = {
        [](SymbolId id) { ASSERT_TRUE(OM_Delete(DB_SymbMap(), id)); },
        [](SymbolId) {},  // replaced by the next symbol made under its id
    };
    for (const auto& drop : drops) {
        // Fills -1 in both rounds; in the second this replaces the NEW symbol that the first round
        // left there.
        ASSERT_EQ(S_CopySymbol(MakePackage(), -1), -1);
        // Gives the old symbol's first entry a simulation name. The new symbol's entry 1 must not
        // show it, so its SimNamePtr has to read as empty further down.
        S_ChangeEntrySimName(-1, 1, "A_LONG_SIMULATION_NAME");
        // This handle is taken before the drop and tried once id -1 belongs to the new symbol.
        const Object before = S_Symbol(-1);
        drop(-1);
        ASSERT_EQ(S_CreateSymbol(-1, "NEW"), -1);
        EXPECT_EQ(NameOf(S_Symbol(-1)), "NEW");
        EXPECT_EQ(O_GetStatus(S_Symbol(-1)), freshStatus);
        EXPECT_EQ(O_GetStatus(before), 0) << "the old symbol's handle went stale";
        SymbolHeaderRec header;
        ASSERT_TRUE(S_ReadSymbol(-1, header));
        EXPECT_EQ(header.EntryCount, 0);
        EXPECT_EQ(header.SimCode, 0);
        EXPECT_EQ(OA_GetCount(S_SymbolItemArray(-1)), 0);
        // The old symbol had a padstack at key 4. Value 0 with mask 0 matches any status, so a
        // result of 0 means that the map is empty.
        MapCursor cursor = OM_GetFirst(S_SymbolPadStackMap(-1));
        EXPECT_EQ(OM_SearchMask(S_SymbolPadStackMap(-1), cursor, 0, 0), 0) << "no padstack is left";

        EntryRec entry, pad;
        // The entry goes in before the pad, as it did in the fresh symbol, so the two records are
        // made under the same conditions.
        ASSERT_TRUE(S_ReadEntry(-1, S_InsertEntry(-1, 0, 5, 6), entry));
        ASSERT_TRUE(S_ReadEntry(-1, S_InsertPad(-1, 0, 5, 6, 0, 0, 0), pad));
        EXPECT_EQ(std::memcmp(&entry, &freshEntry, sizeof entry), 0);
        EXPECT_EQ(std::memcmp(&pad, &freshPad, sizeof pad), 0);
        EXPECT_EQ(Text(entry.SimNamePtr), "");
        ItemRec item;
        const Object made = I_MakeItem(Line(1, 0));
        ASSERT_TRUE(I_ReadItem(made, item));
        EXPECT_EQ(std::memcmp(&item, &freshItem, sizeof item), 0);
        EXPECT_EQ(NameOf(made), "");
        const Object padstack = S_MakePadStack();
        EXPECT_EQ(OA_GetCount(S_PadStackItemArray(padstack)), 0);
        EXPECT_EQ(O_GetStatus(padstack), 0);
    }
}

TEST_F(SymbolTest, CopyOntoItselfAndOntoAnotherSymbolReplaces) {
    const SymbolId source = MakePackage();
    const SymbolId other = S_CreateSymbol(0, "OTHER");
    // This handle belongs to the symbol about to be replaced. If it led to the new array it would
    // count 2 after the copy, not 0.
    const Array oldItems = S_SymbolItemArray(other);
    EXPECT_EQ(S_CopySymbol(source, other), other);
    EXPECT_EQ(OA_GetCount(oldItems), 0) << "arrays of the replaced symbol went stale";
    EXPECT_EQ(OA_GetCount(S_SymbolItemArray(other)), 2);
    // Source and target are the same here. Dropping the target before reading the source would
    // leave nothing to copy, yet both items must still be there.
    EXPECT_EQ(S_CopySymbol(source, source), source);
    EXPECT_EQ(OA_GetCount(S_SymbolItemArray(source)), 2);
}

TEST_F(SymbolTest, ItemsAreStoredAsGiven) {
    // The status has its top bit set and some of the values are negative, so a store that narrowed
    // or clamped them would change the record.
    ItemRec rec = Line(static_cast<std::int32_t>(0x80001D21), -4);
    rec.Gap = 3;
    rec.Angle = 45000;
    rec.P4 = -9;
    const Object item = I_MakeItem(rec);
    ItemRec back;
    ASSERT_EQ(I_ReadItem(item, back), kItemLine);
    EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);

    // These types make no item, and the caller gets an empty handle.
    for (const std::int32_t type : {0, 7, -1}) {
        rec.Type = type;
        EXPECT_EQ(I_MakeItem(rec), Object{});
    }

    const Object text = I_MakeText(10, 20, 0, 800, 1000, "", 1, 112, 50);
    // The record serves for its coordinates: X goes from 10 to 99, and the object stays a text
    // although the record is a line.
    I_ChangeItemXY(text, Line(1, 99));
    I_ChangeTextSize(text, -5, -6);
    ASSERT_EQ(I_ReadItem(text, back), kItemText);
    EXPECT_EQ(back.X, 99);
    EXPECT_EQ(back.P1, -5) << "only the size calls change a text's size";
    EXPECT_EQ(Text(back.P3), "");
    // The status is replaced, not merged: it was 1, and 0x20 comes back, not 0x21.
    I_ChangeItemAttr(text, 0x20, 113, 16, 7);
    ASSERT_EQ(I_ReadItem(text, back), kItemText);
    EXPECT_EQ(back.Stat, 0x20);
    EXPECT_EQ(back.Layer, 113);
    EXPECT_EQ(back.Flags, 16);
}

TEST_F(SymbolTest, APadMadeInOneCallIsThePadOfTheCallsItStandsFor) {
    for (const std::int32_t kind : {kSymLayout, kSymSchematic}) {
        SCOPED_TRACE(kind);
        const SymbolPair pair = MakePair(kind);
        const SymbolId byCalls = pair.ByCalls, inOne = pair.InOne;
        // Wanted at 1 of one: it goes in ahead of the entry there.
        const std::int32_t n = S_InsertEntry(byCalls, 1, 300, -40);
        S_ChangePadRotation(byCalls, n, 90000);
        S_ChangePadPadStack(byCalls, n, 7);
        // Sets these two bits and leaves the rest of the status as the insert made it.
        O_Mask(S_Entry(byCalls, n), kMarkShown | kEntryRegular, kMarkShown | kEntryRegular);
        EXPECT_EQ(S_InsertPad(inOne, 1, 300, -40, 90000, 7, kMarkShown | kEntryRegular), n);
        // Entry 1 is the new pad and entry 2 the one from MakePair, pushed back by the insert, so
        // the check covers the neighbour as well.
        ExpectSameEntries(pair, 2);
    }
    EXPECT_EQ(S_InsertPad(12345, 0, 0, 0, 0, 0, 0), 0) << "no such symbol";
}

TEST_F(SymbolTest, APinAndItemsMadeInOneCallAreThoseOfTheCallsTheyStandFor) {
    // The numbers written out here are all different, so two fields swapped on the way would show.
    // The text itself isn't set in the record; S_AppendItem takes it as an argument beside it.
    ItemRec text;
    text.Type = kItemText;
    text.Stat = kItemNameText;
    text.Link = 4;
    text.X = 10;
    text.Y = -20;
    text.Layer = 96;
    text.Flags = 16;
    text.Width = 100;
    text.Gap = 7;
    text.Angle = 90000;
    text.P1 = 800;
    text.P2 = 1000;
    const ItemRec line = Line(kItemRegular | kMarkShown, 5);
    for (const std::int32_t kind : {kSymSchematic, kSymLayout}) {
        SCOPED_TRACE(kind);
        const SymbolPair pair = MakePair(kind);
        const SymbolId byCalls = pair.ByCalls, inOne = pair.InOne;
        const std::int32_t n = S_InsertEntry(byCalls, 1, 300, -40);
        S_ChangeEntryAttrib(byCalls, n, "CLK", 2);
        S_ChangeEntryPA(byCalls, n, -5, 6, 180000);
        S_ChangeEntrySimName(byCalls, n, "SIM");
        O_Mask(S_Entry(byCalls, n), kMarkShown, kMarkShown);
        // The braces hold the arguments of the four calls above in the order of those calls,
        // ending with the status bits to set.
        EXPECT_EQ(S_InsertPin(inOne, 1, 300, -40, {"CLK", 2, -5, 6, 180000, "SIM", kMarkShown}), n);
        ExpectSameEntries(pair, 2);

        OA_Add(S_SymbolItemArray(byCalls), I_MakeItem(line));
        const Object madeText = I_MakeText(text.X, text.Y, text.Angle, text.P1, text.P2, "REF", text.Stat,
                                           text.Layer, text.Width);
        // I_MakeText takes no flags, link or gap, so three more calls are needed before the text
        // holds what the record holds.
        I_ChangeItemAttr(madeText, text.Stat, text.Layer, text.Flags, text.Width);
        I_ChangeItemLink(madeText, text.Link);
        I_ChangeItemGap(madeText, text.Gap);
        OA_Add(S_SymbolItemArray(byCalls), madeText);
        // A line has no use for the text argument: the word given here must not turn up when P3 is
        // read through Text below.
        EXPECT_EQ(S_AppendItem(inOne, line, "ignored"), 1);
        EXPECT_EQ(S_AppendItem(inOne, text, "REF"), 2);
        ASSERT_EQ(OA_GetCount(S_SymbolItemArray(inOne)), 2);
        for (std::int32_t i = 1; i <= 2; ++i) {
            ItemRec expected, made;
            ASSERT_TRUE(I_ReadItem(S_SymbolItem(byCalls, i), expected));
            ASSERT_TRUE(I_ReadItem(S_SymbolItem(inOne, i), made));
            EXPECT_EQ(Text(made.P3), Text(expected.P3)) << i;
            // P3 may differ between the two items although Text gives the same string for both.
            // The strings are compared first, then P3 is made equal so that memcmp judges the
            // remaining fields.
            made.P3 = expected.P3;
            EXPECT_EQ(std::memcmp(&expected, &made, sizeof made), 0) << i;
        }
    }
    EXPECT_EQ(S_InsertPin(12345, 0, 0, 0, {}), 0) << "no such symbol";
    EXPECT_EQ(S_AppendItem(12345, line, ""), 0) << "no such symbol";
    const SymbolId symbol = S_CreateSymbol(0, "TYPES");
    for (const std::int32_t type : {0, 7, -1}) {
        ItemRec rec = line;
        rec.Type = type;
        EXPECT_EQ(S_AppendItem(symbol, rec, ""), 0) << type;
    }
    // The refused types must not leave an item behind, so the array is still empty.
    EXPECT_EQ(OA_GetCount(S_SymbolItemArray(symbol)), 0);
}

TEST_F(SymbolTest, ANameReadInPlaceIsTheNameTheStoreWouldGive) {
    const SymbolId id = S_CreateSymbol(0, "NAND2");
    const Object symbol = S_Symbol(id);
    // Reading in place must agree with the way in two steps, O_GetName and then Text.
    EXPECT_EQ(O_NameOf(symbol), Text(O_GetName(symbol)));
    O_Rename(symbol, "NOR2");
    EXPECT_EQ(O_NameOf(symbol), "NOR2");
    EXPECT_EQ(O_NameOf(Object{}), "");
    // The id is taken, so this replaces the symbol. The handle from before must give an empty
    // name, not OTHER.
    S_CreateSymbol(id, "OTHER");
    EXPECT_EQ(O_NameOf(symbol), "") << "a handle of a replaced symbol";
}

TEST_F(SymbolTest, PartsKeepGroupsAndPinsInOrder) {
    const DeviceId part = D_CreateDevice(0, "7400", "U", "DIP14");
    // The same pin is added twice, and below the same group twice: duplicates are kept in their
    // own places, not merged.
    ASSERT_TRUE(D_AddPin(D_SupplyPinArray(part), 14, "VCC"));
    ASSERT_TRUE(D_AddPin(D_SupplyPinArray(part), 14, "VCC"));
    EXPECT_EQ(D_AddGroup(part, "A", "NAND"), 1);
    EXPECT_EQ(D_AddGroup(part, "A", "NAND"), 2);
    // The handle is taken while the group has no pins and is still used at the end, after six have
    // been added.
    const Array pins = D_GroupPinArray(part, 2);
    EXPECT_EQ(OA_GetCount(pins), 0) << "good while empty";
    ASSERT_TRUE(D_AddPin(pins, -3, "Y"));
    // Pins appended a list at a time follow those before them, call after call.
    const DevicePinText more[] = {{5, "A"}, {6, "B"}, {7, "C"}};
    // The result is the number of pins added by this call, not the count of the group, which is 4
    // by now.
    EXPECT_EQ(D_AddPins(part, 2, more), 3);
    EXPECT_EQ(D_AddPins(part, 2, std::span(more).first(2)), 2);
    EXPECT_EQ(D_AddPins(part, 0, std::span(more).first(1)), 1) << "group 0: the supply pins";
    EXPECT_EQ(D_AddPins(part, 3, more), 0) << "no such group";
    EXPECT_EQ(D_AddPins(part, -1, more), 0);
    EXPECT_EQ(D_AddPins(0, 0, more), 0) << "no such part";
    ASSERT_TRUE(D_ChangeDevice(part, "IC", ""));

    DeviceRec rec;
    ASSERT_TRUE(D_ReadDevice(part, rec));
    EXPECT_EQ(Text(rec.Prefix), "IC");
    // Two pins came from D_AddPin and one from the list given for group 0. Group 2 reaches its six
    // in the same way: 1 + 3 + 2.
    EXPECT_EQ(rec.SupplyPinCount, 3);
    EXPECT_EQ(rec.GroupCount, 2);
    DeviceGroupRec group;
    ASSERT_TRUE(D_ReadGroup(part, 2, group));
    EXPECT_EQ(Text(group.Symbol), "NAND");
    EXPECT_EQ(group.PinCount, 6);
    const std::pair<std::int32_t, std::string> expected[] = {{-3, "Y"}, {5, "A"}, {6, "B"},
                                                             {7, "C"},  {5, "A"}, {6, "B"}};
    DevicePinRec pin;
    for (std::int32_t i = 1; i <= 6; ++i) {
        ASSERT_TRUE(D_ReadPin(pins, i, pin));
        EXPECT_EQ(pin.Number, expected[i - 1].first);
        EXPECT_EQ(Text(pin.Entry), expected[i - 1].second);
    }
    // Reading one past the last returns 0, here for pin 7 of 6 and then for group 3 of 2.
    EXPECT_EQ(D_ReadPin(pins, 7, pin), 0);
    EXPECT_EQ(D_ReadGroup(part, 3, group), 0);
}

}  // namespace
}  // namespace kernel::testing
