/*
 * Tests the kernel's common ground: the work database, object handles, map walks, the string store
 * and the fixed tables. Handles belong to the database they were taken from and answer with
 * nothing once it is replaced or discarded. Walks keep their place in a cursor that the caller
 * owns and passes back to each search. The string store and the tables work without a database.
 */
#include "platform/legacy16/legacy_kernel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvxkern16to32 {
namespace {

TEST(LegacyKernel, WorkDatabaseHasItsHierarchyPageAndLayersCurrent) {
    LegacyKernel k16;
    EXPECT_EQ(k16.DB_DataBase(), 0);
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    EXPECT_EQ(k16.O_GetName(k16.DB_DataBase()), "Untitled");
    EXPECT_EQ(k16.DB_CurHier(), 1);
    EXPECT_EQ(k16.DB_CurPage(), 1);
    EXPECT_EQ(k16.OM_FindName(k16.DB_HierarchyMap(), "MAINHIER"), 1);
    EXPECT_EQ(k16.OM_FindName(k16.DB_PageMap(), "MAINPAGE"), 1);
    // Names are compared with their case, so the lower-case form is not found.
    EXPECT_EQ(k16.OM_FindName(k16.DB_PageMap(), "mainpage"), 0);
    EXPECT_EQ(k16.OA_GetCount(k16.DB_LayerArray()), 32);
    // Array places count from 1, so 32 is the last of the 32 layers and 33 gives the null handle.
    EXPECT_EQ(k16.OA_Object(k16.DB_LayerArray(), 33), 0);
    // Unknown ids are refused with 0; a page or hierarchy has to exist before it can be made
    // current.
    EXPECT_EQ(k16.DB_SetCurHier(0), 0);
    EXPECT_EQ(k16.DB_SetCurPage(2), 0);
    EXPECT_NE(k16.DB_SetCurPage(1), 0);
}

TEST(LegacyKernel, HandlesOfADiscardedDatabaseFindNothing) {
    LegacyKernel k16;
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    // Both handles are taken before the database is replaced, so that they can be tried again
    // afterwards against objects that no longer exist.
    const Handle layer = k16.OA_Object(k16.DB_LayerArray(), 1);
    const Handle map = k16.DB_HierarchyMap();
    k16.O_Rename(layer, "TOP");
    EXPECT_EQ(k16.O_GetName(layer), "TOP");
    ASSERT_NE(k16.DB_CreateDataBase("Second", "H", "P"), 0);
    EXPECT_EQ(k16.O_GetName(layer), "");
    EXPECT_EQ(k16.OM_FindName(map, "MAINHIER"), 0);
    k16.O_Rename(layer, "X");  // harmless
    k16.DB_DiscardDataBase();
    EXPECT_EQ(k16.DB_CurHier(), 0);
    EXPECT_EQ(k16.DB_PageMap(), 0);
}

TEST(LegacyKernel, MapWalkGivesEveryEntryOnceThenEnds) {
    LegacyKernel k16;
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    // The layer array is walked with the same cursor calls as a map.
    const Handle map = k16.DB_LayerArray();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    int count = 0;
    while (k16.OM_SearchMask(map, cursor, 0, 0) != 0) ++count;
    EXPECT_EQ(count, 32);
    // Asking again after the end still gives 0; the walk does not start over.
    EXPECT_EQ(k16.OM_SearchMask(map, cursor, 0, 0), 0);
    // Sets bit 1 in layer 5 alone. The search then accepts entries whose status, masked with 2,
    // equals 2, so it finds 5 and nothing after it.
    k16.O_Mask(k16.OA_Object(map, 5), 2, 2);
    cursor = k16.OM_GetFirst(map);
    EXPECT_EQ(k16.OM_SearchMask(map, cursor, 2, 2), 5);
    EXPECT_EQ(k16.OM_SearchMask(map, cursor, 2, 2), 0);
}

TEST(LegacyKernel, MapWalkSurvivesEntriesRemovedAndAddedOnTheWay) {
    LegacyKernel k16;
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    const auto add = [&](Id16 id) {
        // The kernel takes over the symbol through the moved pointer, so the name must be set
        // before the call.
        auto symbol = std::make_unique<LegacySymbol>();
        symbol->Name = "S" + std::to_string(id);
        return k16.S_AddSymbol(id, std::move(symbol));
    };
    for (Id16 id : {1, 2, 4, -1, -3}) ASSERT_EQ(add(id), id);
    const Handle map = k16.DB_SymbMap();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    std::vector<Id16> walked;
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0)) {
        walked.push_back(id);
        // The walk must go on from the id it reached, not from the entry itself, which may be
        // gone. Here 1 is removed while current; at 2, entry 4 disappears and 3 appears, so 3
        // comes next and 4 never does; -1 is removed and -3 still follows.
        if (id == 1) {
            ASSERT_NE(k16.OM_Delete(map, 1), 0);  // the entry the walk stands at
        } else if (id == 2) {
            ASSERT_NE(k16.OM_Delete(map, 4), 0);  // one ahead
            ASSERT_EQ(add(3), 3);                 // a new one ahead
        } else if (id == -1) {
            ASSERT_NE(k16.OM_Delete(map, -1), 0);
        }
    }
    EXPECT_EQ(walked, (std::vector<Id16>{1, 2, 3, -1, -3}));
}

TEST(LegacyKernel, StringStoreAndTablesNeedNoDatabase) {
    LegacyKernel k16;
    // A key that was not set gives no value at all, which differs from a key that was set. Setting
    // a key again replaces its text.
    EXPECT_FALSE(k16.E_GetString("KVXCONVT"));
    k16.E_SetString("KVXCONVT", "");
    EXPECT_EQ(k16.E_GetString("KVXCONVT"), "");
    k16.E_SetString("KVXCONVT", "Caption, 0, 0, 0, 0");
    EXPECT_EQ(k16.E_GetString("KVXCONVT"), "Caption, 0, 0, 0, 0");

    const LegacyTables& tables = k16.Tables();
    EXPECT_EQ(tables.Table(3).size(), 14u);
    EXPECT_EQ(tables.Table(8).size(), 10u);
    EXPECT_EQ(tables.Table(9).size(), 96u);
    EXPECT_GE(tables.Table(12).size(), 2048u);
    EXPECT_EQ(tables.Table(0).size(), 1024u);  // any byte colour code indexes it
    EXPECT_TRUE(tables.Table(16).empty());
    EXPECT_TRUE(tables.Table(22).empty());
    EXPECT_EQ(tables.ReadInt16(11, 0), 0x0007);
    // The signed word would be -8192 and would not equal 0xE000, which is the int 57344. The cast
    // compares the bits as an unsigned word.
    EXPECT_EQ(static_cast<std::uint16_t>(tables.ReadInt16(11, 2)), 0xE000);
    EXPECT_EQ(tables.ReadInt16(14, 0), 10);
    // Offsets count bytes. Table 3 has 14 bytes, so offset 14 is the first one outside it.
    EXPECT_EQ(tables.ReadInt16(3, 14), 0);  // past the end reads 0
}

}  // namespace
}  // namespace kvxkern16to32
