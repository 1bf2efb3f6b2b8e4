/*
 * Checks how ids are handed out and how handles behave once their object is gone. Symbols and
 * parts are created under fresh and exact ids, then deleted or replaced, while the tests hold on
 * to the old handles. Such a handle must read as empty and never reach the object that came after.
 * The remaining tests cover calls that suit one kind of symbol entry and the rule that a single
 * kernel state is live at a time.
 */
#include <functional>

#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

using IdsTest = KernelTest;

TEST_F(IdsTest, FreshIdsAreNewAndExactIdsReplaceWhole) {
    const SymbolId first = S_CreateSymbol(0, "A");
    const SymbolId second = S_CreateSymbol(0, "B");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // A deleted id is never given out fresh again in this design.
    ASSERT_TRUE(OM_Delete(DB_SymbMap(), second));
    // With ids 1 and 2 given out and 2 deleted, the next must be above 2. Otherwise an id
    // remembered for the deleted symbol would silently name the new one.
    EXPECT_GT(S_CreateSymbol(0, "C"), second);

    // Exact ids: -1 to -99 are work ids, -100 and below content; all are success.
    for (const SymbolId id : {7, -1, -30, -100}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(S_CreateSymbol(id, "FIRST"), id);
        // Gives the first symbol some content, so the entry count of 0 below proves that nothing
        // was carried over.
        ASSERT_GT(S_InsertEntry(id, 0, 1, 2), 0);
        const Object before = S_Symbol(id);
        EXPECT_EQ(S_CreateSymbol(id, "SECOND"), id);
        SymbolHeaderRec header;
        ASSERT_TRUE(S_ReadSymbol(id, header));
        EXPECT_EQ(header.EntryCount, 0) << "replaced, not merged";
        EXPECT_EQ(NameOf(S_Symbol(id)), "SECOND");
        EXPECT_EQ(O_GetStatus(before), 0) << "the old object's handle went stale";
    }
    // Exact id 7 was used in the loop, so the fresh counter must have moved past it, or it would
    // later run into that symbol.
    EXPECT_GT(S_CreateSymbol(0, "D"), 7) << "fresh ids stay above exact ones";
}

TEST_F(IdsTest, PartsHaveIdsOfTheirOwn) {
    const SymbolId symbol = S_CreateSymbol(0, "SYM");
    const DeviceId part = D_CreateDevice(0, "PART", "U", "DIP14");
    EXPECT_EQ(part, 1);
    EXPECT_EQ(symbol, 1);
    EXPECT_EQ(D_CreateDevice(-20, "WORK", "", ""), -20);
    DeviceRec rec;
    ASSERT_TRUE(D_ReadDevice(part, rec));
    EXPECT_EQ(Text(rec.Prefix), "U");
    EXPECT_EQ(Text(rec.Text), "DIP14");
    EXPECT_EQ(O_GetStatus(D_Device(part)), 0);
}

// A part made after one was dropped or replaced holds nothing of it, though it may be made in its room.
TEST_F(IdsTest, APartMadeAfterADroppedOneStartsEmpty) {
    const DevicePinText pins[] = {{14, "VCC"}, {7, "A_VERY_LONG_ENTRY_NAME"}};
    // Fills each part of the record that could leak into a successor: long and short texts, supply
    // pins, three groups with pins, and status bits.
    const auto makeFull = [&](DeviceId id) {
        ASSERT_EQ(D_CreateDevice(id, "FULL_PART_OF_A_LONG_NAME", "U", "DIP14 Quad gate"), id);
        // Group 0 stands for the supply pins, which are counted apart from the numbered groups.
        ASSERT_EQ(D_AddPins(id, 0, pins), 2);
        for (int g = 1; g <= 3; ++g) {
            ASSERT_EQ(D_AddGroup(id, "A", "NAND2"), g);
            ASSERT_EQ(D_AddPins(id, g, pins), 2);
        }
        OM_MaskAll(DB_DeviceMap(), 5, 5);
        ASSERT_EQ(O_GetStatus(D_Device(id)), 5);
    };
    // The two ways a part can go: deleted outright, or pushed out by the next part created under
    // the same id.
    const std::function<void(DeviceId)> drops[] = {
        [](DeviceId id) { ASSERT_TRUE(OM_Delete(DB_DeviceMap(), id)); },
        [](DeviceId) {},  // replaced by the next part made under its id
    };
    for (const auto& drop : drops) {
        makeFull(-1);
        // Both handles are taken while the old part is alive, as they could not be obtained later.
        const Object before = D_Device(-1);
        const Array beforePins = D_GroupPinArray(-1, 1);
        drop(-1);
        ASSERT_EQ(D_CreateDevice(-1, "NEW", "R", ""), -1);
        DeviceRec rec;
        ASSERT_TRUE(D_ReadDevice(-1, rec));
        EXPECT_EQ(Text(rec.Prefix), "R");
        EXPECT_EQ(Text(rec.Text), "");
        EXPECT_EQ(rec.SupplyPinCount, 0);
        EXPECT_EQ(rec.GroupCount, 0);
        EXPECT_EQ(NameOf(D_Device(-1)), "NEW");
        EXPECT_EQ(O_GetStatus(D_Device(-1)), 0);
        EXPECT_EQ(O_GetStatus(before), 0) << "the old part's handle went stale";
        EXPECT_EQ(OA_GetCount(beforePins), 0) << "and so did its pins' handle";
        // The new part's first group gets number 1 again, and it must not show the pins that the
        // old group 1 held.
        ASSERT_EQ(D_AddGroup(-1, "B", "INV"), 1);
        DeviceGroupRec group;
        ASSERT_TRUE(D_ReadGroup(-1, 1, group));
        EXPECT_EQ(Text(group.Name), "B");
        EXPECT_EQ(Text(group.Symbol), "INV");
        EXPECT_EQ(group.PinCount, 0);
    }
}

// Every call accepts 0, a stale handle or a missing id: it returns 0 and changes nothing.
TEST_F(IdsTest, NullStaleAndWrongKindHandlesAreHarmless) {
    const SymbolId id = S_CreateSymbol(0, "GONE");
    S_InsertEntry(id, 0, 0, 0);
    const Object symbol = S_Symbol(id);
    const Array items = S_SymbolItemArray(id);
    const Object entry = S_Entry(id, 1);
    const Map padstacks = S_SymbolPadStackMap(id);
    // One deletion makes the symbol, its item array, its entry and its padstack map stale
    // together.
    ASSERT_TRUE(OM_Delete(DB_SymbMap(), id));
    // Null, two handles that were once valid, and two numbers that were never handed out.
    const Object stale[] = {Object{}, symbol, entry, Object{0x7FFFFFFF}, Object{-5}};
    // A live handle of the wrong kind: the layer array's value dressed up as a map. Checking that
    // the object still exists is not enough to refuse it.
    const Map layerAsMap{DB_LayerArray().Value};

    for (const Object object : stale) {
        SCOPED_TRACE(object.Value);
        ItemRec item;
        // A marker value that shows whether a failed read wrote into the caller's record.
        item.Type = 77;
        EXPECT_EQ(I_ReadItem(object, item), 0);
        EXPECT_EQ(item.Type, 77) << "the caller's record is left alone";
        EXPECT_EQ(O_GetStatus(object), 0);
        EXPECT_EQ(O_Mask(object, 1, 1), 0);
        EXPECT_EQ(O_GetName(object), 0);
        O_Rename(object, "X");
        O_ChangePosition(object, 1, 1);
        I_ChangeItemAttr(object, 1, 1, 1, 1);
        PadStackRec padstack;
        EXPECT_EQ(S_ReadPadStack(object, padstack), 0);
        EXPECT_EQ(OA_Add(items, object), 0);
    }
    // The last one is both stale and of the wrong kind, a map's value used as an array.
    for (const Array array : {Array{}, items, Array{padstacks.Value}}) {
        EXPECT_EQ(OA_GetCount(array), 0);
        EXPECT_EQ(OA_Object(array, 1), Object{});
        EXPECT_EQ(OA_Delete(array, 1), 0);
        EXPECT_EQ(OA_SearchMask(array, 1, -1), 0);
        EXPECT_EQ(IA_FindFreeLink(array), 0);
        DevicePinRec pin;
        EXPECT_EQ(D_ReadPin(array, 1, pin), 0);
        EXPECT_EQ(D_AddPin(array, 1, "A"), 0);
    }
    for (const Map map : {Map{}, padstacks, layerAsMap}) {
        MapCursor cursor = OM_GetFirst(map);
        EXPECT_EQ(OM_SearchMask(map, cursor, 0, 0), 0);
        EXPECT_EQ(OM_Object(map, 1), Object{});
        EXPECT_EQ(OM_Delete(map, 1), 0);
        // The padstack is newly made, so the refusal has to come from the map.
        EXPECT_EQ(OM_Add(map, S_MakePadStack(), 0), 0);
    }
    SymbolHeaderRec header;
    EntryRec entryRec;
    EXPECT_EQ(S_ReadSymbol(id, header), 0);
    EXPECT_EQ(S_ReadEntry(id, 1, entryRec), 0);
    EXPECT_EQ(S_CopySymbol(id, 0), 0);
    EXPECT_EQ(D_AddGroup(99, "G", "S"), 0);
    EXPECT_EQ(DB_SetCurHier(42), 0);
    // The refused change to hierarchy 42 must leave the current one at 1.
    EXPECT_EQ(DB_CurHier(), 1);
}

TEST_F(IdsTest, EntryCallsKeepToTheirKind) {
    const SymbolId schematic = S_CreateSymbol(0, "SCH");
    const SymbolId package = S_CreateSymbol(0, "PKG");
    // This changes the package's kind, and the kind decides whether its entries are treated as
    // pads or as pins.
    O_Mask(S_Symbol(package), kSymLayout | kSymSchematic, -1);
    // Both symbols get the same calls, pin calls and pad calls alike. Each entry must take those
    // of its own kind and ignore the rest.
    for (const SymbolId id : {schematic, package}) {
        ASSERT_EQ(S_InsertEntry(id, 0, 100, 200), 1);
        S_ChangeEntryAttrib(id, 1, "PIN", 3);
        S_ChangeEntryPA(id, 1, 10, 20, 90000);
        S_ChangePadRotation(id, 1, 45000);
        S_ChangePadPadStack(id, 1, 5);
    }
    EntryRec pin, pad;
    ASSERT_TRUE(S_ReadEntry(schematic, 1, pin));
    ASSERT_TRUE(S_ReadEntry(package, 1, pad));
    EXPECT_EQ(Text(pin.NamePtr), "PIN");
    EXPECT_EQ(pin.SwapLevel, 3);
    EXPECT_EQ(pin.PaShiftY, 20);
    EXPECT_EQ(pin.Mask, kEntryRegular);
    // Pins and pads share the record's fields: NamePtr is a text reference for a pin but the
    // rotation for a pad. Code reading an entry has to know the symbol's kind first.
    EXPECT_EQ(pad.NamePtr, 45000) << "a pad's rotation";
    EXPECT_EQ(pad.PaShiftX, 5) << "a pad's padstack key";
    EXPECT_EQ(pad.SwapLevel, 0) << "pin calls do nothing to a pad";

    // Inserting at 1 to count inserts; anything else appends.
    EXPECT_EQ(S_InsertEntry(schematic, 1, 7, 7), 1);
    EXPECT_EQ(S_InsertEntry(schematic, 0, 8, 8), 3);
    EXPECT_EQ(S_InsertEntry(schematic, 9, 9, 9), 4);
    O_ChangePosition(S_Entry(schematic, 2), -5, -6);
    ASSERT_TRUE(S_ReadEntry(schematic, 2, pin));
    EXPECT_EQ(Text(pin.NamePtr), "PIN");
    EXPECT_EQ(pin.X, -5);
}

// Written without the fixture, whose own state would already be the live one.
TEST(KernelStateTest, OnlyOneStateIsLiveAtATime) {
    EXPECT_EQ(DB_DataBase(), Object{}) << "no kernel, no design";
    EXPECT_EQ(S_CreateSymbol(0, "X"), 0);
    KernelState first;
    EXPECT_TRUE(first.IsLive());
    ASSERT_TRUE(DB_CreateDataBase("ONE", "H", "P"));
    {
        // The second state stays inactive, and its destruction at the closing brace must not take
        // down the design of the first.
        KernelState second;
        EXPECT_FALSE(second.IsLive());
        EXPECT_NE(DB_DataBase(), Object{}) << "the first state's design is still reached";
    }
    EXPECT_TRUE(first.IsLive());
    EXPECT_EQ(E_Text(O_GetName(DB_DataBase())), "ONE");
}

}  // namespace
}  // namespace kernel::testing
