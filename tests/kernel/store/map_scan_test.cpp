/*
 * Checks how maps and arrays of kernel objects are searched, added to and deleted from, mostly on
 * the symbol map. A map search takes a cursor from OM_GetFirst, moves it past the match and
 * returns the key, or 0 when nothing is left; ScanAll repeats this to list a whole map. Since 0
 * ends a scan it can't be a key, and passing it as an id or key asks for a new one. Array searches
 * have no cursor: they take a start index, count from 1 and also return 0 for no match.
 */
#include <vector>

#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

using MapTest = KernelTest;

std::vector<Key> ScanAll(Map map, std::int32_t value, std::int32_t mask) {
    std::vector<Key> keys;
    MapCursor cursor = OM_GetFirst(map);
    while (const Key key = OM_SearchMask(map, cursor, value, mask)) keys.push_back(key);
    return keys;
}

TEST_F(MapTest, ScansGivePositiveKeysAscendingThenNegativeNearestFirst) {
    // The ids are created in mixed order, so the expected order can't be that of creation.
    for (const SymbolId id : {-100, 5, -1, 2, -30, 900}) S_CreateSymbol(id, "S");
    EXPECT_EQ(ScanAll(DB_SymbMap(), 0, 0), (std::vector<Key>{2, 5, 900, -1, -30, -100}));
}

TEST_F(MapTest, SearchesMatchStatusUnderTheMask) {
    struct Case {
        std::int32_t Status;
        std::int32_t Value, Mask;
        bool Found;
    };
    // A symbol matches when its status ANDed with the mask equals the value. Status 3 with value 2
    // and mask 2 matches, as 3 & 2 is 2; with value 1 and mask 3 it doesn't, as 3 & 3 is 3.
    const Case cases[] = {
        {0, 0, 0, true}, {3, 2, 2, true},  {1, 2, 2, false},   {3, 1, 3, false},
        {1, 1, 3, true}, {0, 0, -1, true}, {-1, -1, -1, true}, {0x400, 0x400, 0x400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Status << " " << c.Value << " " << c.Mask);
        // Creating id 1 again replaces the symbol of the round before, so the map holds one symbol
        // and the count is 0 or 1.
        S_CreateSymbol(1, "S");
        O_Mask(S_Symbol(1), c.Status, -1);
        EXPECT_EQ(ScanAll(DB_SymbMap(), c.Value, c.Mask).size(), c.Found ? 1u : 0u);
    }
}

TEST_F(MapTest, NameSearchesIncludeWorkIdsAndCompareExactly) {
    S_CreateSymbol(-2, "DIP8");
    S_CreateSymbol(4, "dip8");
    S_CreateSymbol(3, "DIP8");
    O_Mask(S_Symbol(3), 3, -1);
    const Map map = DB_SymbMap();
    MapCursor cursor = OM_GetFirst(map);
    EXPECT_EQ(OM_SearchName(map, cursor, "DIP8"), 3);
    EXPECT_EQ(OM_SearchName(map, cursor, "DIP8"), -2);
    EXPECT_EQ(OM_SearchName(map, cursor, "DIP8"), 0);
    // The cursor has run to the end, so the next search needs a new one.
    cursor = OM_GetFirst(map);
    EXPECT_EQ(OM_SearchNameMask(map, cursor, "DIP8", 3, 3), 3);
    EXPECT_EQ(OM_SearchNameMask(map, cursor, "DIP8", 3, 3), 0) << "the work symbol has status 1";
}

TEST_F(MapTest, CursorsNestAndOutliveADelete) {
    for (const SymbolId id : {1, 2, 3, -1}) S_CreateSymbol(id, "S");
    const Map map = DB_SymbMap();
    MapCursor outer = OM_GetFirst(map);
    std::vector<Key> pairs;
    // The keys are 1, 2, 3 and -1. The rounds for 1 and 2 see four keys, as 2 is deleted after its
    // own inner scan; the rounds for 3 and -1 see three, which makes 14 pairs.
    while (const Key key = OM_SearchMask(map, outer, 0, 0)) {
        MapCursor inner = OM_GetFirst(map);
        while (const Key other = OM_SearchMask(map, inner, 0, 0)) pairs.push_back(key * 10 + other);
        if (key == 2) OM_Delete(map, 2);  // the scan goes on after the deleted key
    }
    EXPECT_EQ(pairs.size(), 4u + 4u + 3u + 3u);
    EXPECT_EQ(ScanAll(map, 0, 0), (std::vector<Key>{1, 3, -1}));
}

TEST_F(MapTest, AddRefusesTakenKeysAndNumbersAfterTheHighest) {
    const SymbolId package = S_CreateSymbol(0, "PKG");
    const Map map = S_SymbolPadStackMap(package);
    // Key 0 takes the highest key plus one: 1 in the empty map here, and 8 further down once 7 is
    // taken, although 2 to 6 are free.
    EXPECT_EQ(OM_Add(map, S_MakePadStack(), 0), 1);
    EXPECT_EQ(OM_Add(map, S_MakePadStack(), 7), 7);
    EXPECT_EQ(OM_Add(map, S_MakePadStack(), -3), -3);
    // A refused add leaves the object unplaced, so it can still go in at 8. Once there it is
    // refused at 9, though that key is free.
    const Object loose = S_MakePadStack();
    EXPECT_EQ(OM_Add(map, loose, 7), 0) << "a taken key is refused";
    EXPECT_EQ(OM_Add(map, loose, 0), 8);
    EXPECT_EQ(OM_Add(map, loose, 9), 0) << "an object has one place";
    EXPECT_EQ(OM_Object(map, 8), loose);
    EXPECT_EQ(ScanAll(map, 0, 0), (std::vector<Key>{1, 7, 8, -3}));
}

TEST_F(MapTest, MasksActOnAllThirtyTwoBits) {
    const Object symbol = S_Symbol(S_CreateSymbol(0, "S"));
    EXPECT_EQ(O_GetStatus(symbol), 1) << "a new symbol has status 1";
    // O_Mask changes the bits in the mask, keeps the others and returns the new status: 1 becomes
    // 0x80000401. The casts are needed because the constant has its top bit set and doesn't fit a
    // signed 32-bit integer.
    EXPECT_EQ(O_Mask(symbol, static_cast<std::int32_t>(0x80000400), static_cast<std::int32_t>(0x80000400)),
              static_cast<std::int32_t>(0x80000401));
    EXPECT_EQ(O_Mask(symbol, 0, 1), static_cast<std::int32_t>(0x80000400));
    EXPECT_EQ(O_Mask(symbol, 0x10, -1), 0x10);

    OM_MaskAll(DB_SymbMap(), 0x800, 0x800);
    EXPECT_EQ(O_GetStatus(symbol), 0x810);
}

TEST_F(MapTest, ArraysCountFromOneAndKeepItemHandles) {
    const SymbolId id = S_CreateSymbol(0, "S");
    const Array items = S_SymbolItemArray(id);
    std::vector<Object> made;
    for (const std::int32_t stat : {1, 0x400, 0, 0x21}) {
        made.push_back(I_MakeText(0, 0, 0, 10, 10, "T", stat, 96, 0));
        EXPECT_EQ(OA_Add(items, made.back()), static_cast<std::int32_t>(made.size()));
    }
    EXPECT_EQ(OA_Object(items, 2), made[1]);
    EXPECT_EQ(S_SymbolItem(id, 4), made[3]);
    // One-mask searches match any bit; -1 matches status 0 too.
    EXPECT_EQ(OA_SearchMask(items, 1, 0x400), 2);
    // The search starts at 3, whose status 0 has no bit in common with the mask, and stops at 4,
    // as 0x21 & 1 is 1.
    EXPECT_EQ(OA_SearchMask(items, 3, 1), 4);
    EXPECT_EQ(OA_SearchMask(items, 3, -1), 3);
    EXPECT_EQ(OA_SearchMask(items, 5, -1), 0);

    I_ChangeItemLink(made[1], 4);
    I_ChangeItemLink(made[3], 4);
    // Links 0 and 4 are in use, and the answer is one more than the highest.
    EXPECT_EQ(IA_FindFreeLink(items), 5);
    EXPECT_EQ(IA_SearchMaskLink(items, 1, -1, 4), 2);
    EXPECT_EQ(IA_SearchMaskLink(items, 3, -1, 4), 4);

    ASSERT_TRUE(OA_Delete(items, 1));
    EXPECT_EQ(OA_Object(items, 1), made[1]) << "later elements move down";
    EXPECT_EQ(O_GetStatus(made[0]), 0) << "the deleted item's handle is stale";
    // The first delete left three elements, so index 3 is now the last one, made[3].
    ASSERT_TRUE(OA_Delete(items, 3));
    EXPECT_EQ(OA_GetCount(items), 2);
}

}  // namespace
}  // namespace kernel::testing
