/*
 * Runs the design calls of the kernel against a new database: branches, nets, buses, traces,
 * components, vias, hierarchies and pages are added, read back and walked. The fixture makes the
 * database first, so hierarchy 1 and page 1 are current when a test body starts. The add calls for
 * records with ids answer with the id itself and with 0 on refusal, which is why the tests compare
 * against the id they passed in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {
namespace {

class LegacyDesign : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(k16.DB_CreateDataBase("D", "MAINHIER", "MAINPAGE"), 0); }
    // The cursor carries the position and each search moves it on, so the same cursor must go into
    // both calls. Mask 0 with value 0 accepts every entry. Id 0 can end the loop because an entry
    // cannot be added under it.
    std::vector<Id16> Walk(Handle map) const {
        std::vector<Id16> ids;
        LegacyCursor cursor = k16.OM_GetFirst(map);
        for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0;
             id = k16.OM_SearchMask(map, cursor, 0, 0))
            ids.push_back(id);
        return ids;
    }
    LegacyKernel k16;
};

TEST_F(LegacyDesign, WalksGivePositiveIdsFirstThenNegativesFromMinusOne) {
    // Ids go in unsorted to show that the order comes from the map. A plain signed sort would
    // start at -101; the expected walk takes 2 and 5 first, then counts away from zero: -1, -100,
    // -101.
    for (const Id16 id : {Id16{-100}, Id16{5}, Id16{-1}, Id16{2}, Id16{-101}})
        ASSERT_EQ(k16.B_AddBranch(id, {.Status = 0, .Value1 = 0, .Page = 1, .RecordCount = 0}), id);
    EXPECT_EQ(Walk(k16.DB_BranchMap()), (std::vector<Id16>{2, 5, -1, -100, -101}));
    EXPECT_EQ(k16.B_AddBranch(5, {}), 0);  // in use
    EXPECT_EQ(k16.B_AddBranch(0, {}), 0);
}

TEST_F(LegacyDesign, NetsKeepTheirNodesAndBusesTheirNumberedMembers) {
    ASSERT_EQ(k16.N_AddNet(3, {.Status = 1, .Name = "GND", .Count = 2}), 3);
    ASSERT_EQ(
        k16.N_AddNode(3, 7,
                      {.Flags = 258, .Value1 = 1, .Value2 = 2, .Value3 = 3, .Value4 = 4, .X = 100, .Y = -5}),
        7);
    EXPECT_EQ(k16.N_AddNode(4, 1, {}), 0);  // no such net
    EXPECT_EQ(Walk(k16.N_NodeMap(3)), std::vector<Id16>{7});
    LegacyNodeRec node;
    ASSERT_NE(k16.N_ReadNode(3, 7, node), 0);
    EXPECT_EQ(node.Flags, 258);
    EXPECT_EQ(node.Value4, 4);
    EXPECT_EQ(node.Y, -5);
    // Sets bit 0 through the node's object handle: 258 is 0x102 and becomes 259, 0x103. The record
    // has to be read again, since node holds the values of the earlier read.
    k16.O_Mask(k16.OM_Object(k16.N_NodeMap(3), 7), 1, 1);
    ASSERT_NE(k16.N_ReadNode(3, 7, node), 0);
    EXPECT_EQ(node.Flags, 259);  // the status word is the node's flags

    ASSERT_EQ(k16.N_AddBus(3, {.Status = 0, .Name = "D[0..2]", .Count = 2}), 3);  // apart from the nets
    // Member numbers start at 0 and include the count itself: Count 2 gives the places 0, 1 and 2,
    // as in D[0..2], so 3 is refused. Place 1 is not set and reads 0.
    EXPECT_NE(k16.N_SetBusMember(3, 0, 3), 0);
    EXPECT_NE(k16.N_SetBusMember(3, 2, 9), 0);
    EXPECT_EQ(k16.N_SetBusMember(3, 3, 9), 0);  // beyond the count
    EXPECT_EQ(k16.N_ReadBusMember(3, 0), 3);
    EXPECT_EQ(k16.N_ReadBusMember(3, 1), 0);
    EXPECT_EQ(k16.N_ReadBusMember(3, 2), 9);
    LegacyBusRec bus;
    ASSERT_NE(k16.N_ReadBus(3, bus), 0);
    EXPECT_EQ(bus.Name, "D[0..2]");
}

TEST_F(LegacyDesign, TraceAndBranchRecordsKeepTheirNumbersAndGaps) {
    // RecordCount fixes the usable numbers, here 1 to 3. Number 4 lies beyond it and a second
    // record under 3 is refused, while the skipped number 2 stays a gap that reads as 0.
    ASSERT_EQ(k16.T_AddTrace(-1, {.Status = 1, .Value1 = 0, .RecordCount = 3}), -1);
    EXPECT_NE(k16.T_AddRecord(-1, 1, {.Kind = 0, .Width = 10, .X = 1, .Y = 2}), 0);
    EXPECT_NE(k16.T_AddRecord(-1, 3, {.Kind = 0x10, .VectorX = 5, .ArcValue = 10, .X = 3, .Y = 4}), 0);
    EXPECT_EQ(k16.T_AddRecord(-1, 4, {}), 0);
    EXPECT_EQ(k16.T_AddRecord(-1, 3, {}), 0);
    LegacyTraceSegRec seg;
    EXPECT_EQ(k16.T_ReadRecord(-1, 2, seg), 0);
    ASSERT_NE(k16.T_ReadRecord(-1, 3, seg), 0);
    EXPECT_TRUE(seg.IsArc());
    EXPECT_EQ(seg.ArcValue, 10);

    ASSERT_EQ(k16.B_AddBranch(-101, {.Status = 0x100, .Value1 = 0, .Page = 1, .RecordCount = 2}), -101);
    EXPECT_NE(k16.B_AddRecord(-101, 2, {.Value1 = 1, .Value2 = 2, .X = 10, .Y = 20}), 0);
    LegacyBranchSegRec point;
    EXPECT_EQ(k16.B_ReadRecord(-101, 1, point), 0);
    ASSERT_NE(k16.B_ReadRecord(-101, 2, point), 0);
    EXPECT_EQ(point.Y, 20);
}

TEST_F(LegacyDesign, ComponentsCarryLinksTextsAndTheirPartAndSymbol) {
    ASSERT_EQ(k16.L_AddComponent(
                  4, {.Status = 0, .Name = "U1", .X = 1, .Y = 2, .Angle = -4500, .Value1 = 7, .Value2 = 8}),
              4);
    // The result is the place of the new link, counted from 1. A link of 0 is stored like another,
    // so a 0 read from place 2 is the value there; LinkCount tells how many places exist.
    EXPECT_EQ(k16.L_AddSchCompId(4, 12), 1);
    EXPECT_EQ(k16.L_AddSchCompId(4, 0), 2);
    EXPECT_EQ(k16.L_GetSchCompId(4, 1), 12);
    EXPECT_EQ(k16.L_GetSchCompId(4, 2), 0);
    LegacyLayCompRec lay;
    ASSERT_NE(k16.L_ReadComponent(4, lay), 0);
    EXPECT_EQ(lay.LinkCount, 2);
    EXPECT_EQ(lay.Angle, -4500);
    EXPECT_EQ(k16.L_AddText(4, {.ItemType = 6, .Status = 2, .Text = "U1"}), 1);
    EXPECT_EQ(k16.L_AddText(4, {.ItemType = 1}), 2);
    // A refused type leaves the array as it was, so the count checked below is still 2.
    EXPECT_EQ(k16.L_AddText(4, {.ItemType = 9}), 0);
    const Handle texts = k16.L_CompTextArray(4);
    ASSERT_EQ(k16.OA_GetCount(texts), 2);
    LegacyItemRec item;
    EXPECT_EQ(k16.I_ReadItem(k16.OA_Object(texts, 1), item), 6);
    EXPECT_EQ(item.Text, "U1");

    ASSERT_EQ(k16.C_AddComponent(
                  12, {.Status = 0, .Name = "U1A", .Value1 = 7, .Value2 = 8, .Page = 1, .Angle = 9000}),
              12);
    LegacyCursor cursor = k16.OM_GetFirst(k16.DB_SchCompMap());
    // Schematic components are found by Value1, here 7, and layout components by Value2, here 8.
    // The cursor is taken anew in between because it belongs to one map.
    EXPECT_EQ(k16.C_SearchSymbol(cursor, 7), 12);
    cursor = k16.OM_GetFirst(k16.DB_LayCompMap());
    EXPECT_EQ(k16.L_SearchDevice(cursor, 8), 4);
    EXPECT_EQ(k16.OA_GetCount(k16.C_CompTextArray(12)), 0);
}

TEST_F(LegacyDesign, DesignObjectsBelongToTheirHierarchy) {
    ASSERT_EQ(k16.DB_CreateHierarchy(2, "SUB", 2), 2);
    EXPECT_EQ(k16.DB_CreateHierarchy(2, "AGAIN", 0), 0);
    // Creating hierarchy 2 did not make it current, so this via goes into hierarchy 1. It cannot
    // be read while 2 is current and is found again after the switch back.
    ASSERT_EQ(k16.V_AddVia(1, {.Status = 0, .X = 5, .Y = 6, .Value1 = 7, .Value2 = 3}), 1);
    ASSERT_EQ(k16.DB_SetCurHier(2), 2);
    EXPECT_EQ(k16.DB_CurPage(), 0);  // made without pages
    LegacyViaRec via;
    EXPECT_EQ(k16.V_ReadVia(1, via), 0);
    // The first page of a hierarchy without pages becomes its current page. Hierarchy 1 keeps its
    // own, so switching back gives page 1 again.
    EXPECT_EQ(k16.DB_CreatePage(3, "P3", 0), 3);
    EXPECT_EQ(k16.DB_CurPage(), 3);
    ASSERT_EQ(k16.DB_SetCurHier(1), 1);
    ASSERT_NE(k16.V_ReadVia(1, via), 0);
    EXPECT_EQ(via.Value1, 7);
    EXPECT_EQ(k16.DB_CurPage(), 1);
}

}  // namespace
}  // namespace kvxkern16to32
