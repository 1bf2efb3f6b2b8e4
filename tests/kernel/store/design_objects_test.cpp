/*
 * Builds nets, buses, vias, traces, junctions, branches and components in a second hierarchy and
 * reads them back, directly and after a save and load. The sample picks distinct numbers for most
 * fields, so a swapped or dropped value shows up in the comparisons. Order matters while building:
 * the hierarchy and page are made current before the objects that land on them, and a position is
 * set right after the record it belongs to. The last test makes the same kinds of call where the
 * object or the design is absent.
 */
#include <unistd.h>

#include <array>
#include <filesystem>

#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

namespace fs = std::filesystem;

class DesignObjectsTest : public KernelTest {
  protected:
    // Removing a file that does not exist is not an error, so tests that never save can share
    // this.
    void TearDown() override { fs::remove(path_); }

    // Every kind of connectivity object in a second hierarchy, with a page of its own.
    void BuildSample() {
        ASSERT_EQ(DB_AddHierarchy(2, "SUB"), 2);
        ASSERT_TRUE(DB_SetCurHier(2));
        ASSERT_EQ(DB_AddPage(2, 3, "P3"), 3);
        ASSERT_TRUE(DB_SetCurPage(3));

        ASSERT_EQ(N_CreateNet(7, 0x10, "GND"), 7);
        ASSERT_EQ(N_CreateNode(7, 40, 1, 2, 3, 4), 1);
        ASSERT_EQ(N_CreateNode(7, 41, 5, 6, 7, 8), 2);
        O_Mask(N_Node(7, 2), 2, 2);
        O_ChangePosition(N_Node(7, 2), 254000, -5080);
        ASSERT_EQ(N_CreateBus(7, 1, "DATA"), 7) << "buses have ids of their own";
        N_SetBusMember(7, 7, 0);
        // Members 1 to 3 were never set. The load test expects such a slot to read as 0.
        N_SetBusMember(7, 9, 4);
        ASSERT_EQ(V_CreateVia(3, 1, 10, 20, 33, 44), 3);
        ASSERT_EQ(T_CreateBendPoint(-5, 6, 30, 40), -5);

        ASSERT_EQ(T_CreateTrace(-1, 1, 9), -1);
        ASSERT_TRUE(T_InsertRecord(-1, 1, 0, 11, 12, 2540));
        // Moving a trace or branch sets the point of the record inserted last. Record 1 therefore
        // gets 100, 200 here, and the same call after the arc gives record 3 its 300, 400 without
        // disturbing record 1.
        O_ChangePosition(T_Trace(-1), 100, 200);
        ASSERT_TRUE(T_InsertArcRecord(-1, 3, 0x10, 7, 8, 25400));
        O_ChangePosition(T_Trace(-1), 300, 400);
        // Names its record by number, so it reaches record 1 although record 3 was inserted later.
        T_ChangeRecordGap(-1, 1, 50);

        ASSERT_EQ(J_CreateJunction(2, 1, 50, 60), 2);
        ASSERT_EQ(B_CreateBranch(-103, 1, 4), -103);
        ASSERT_TRUE(B_InsertRecord(-103, 2, 21, 22));
        O_ChangePosition(B_Branch(-103), 70, 80);
        OA_Add(B_BranchTextArray(-103), I_MakeText(1, 2, 0, 3, 4, "FRAME", 1, 32, 0));

        ASSERT_EQ(C_CreateComponent(12, "U1", 5, 100, 200, 1, 10, 20, 90000), 12);
        C_ChangeCompAttr(12, 31, 32);
        ASSERT_EQ(L_CreateComponent(13, "U1", 6, 100, 300, 1, -10, -20, 0), 13);
        L_AddSchCompId(13, 12);
        // No component 99 exists. The link is stored as a bare id and must come back from the file
        // as such.
        L_AddSchCompId(13, 99);
    }

    fs::path path_ = fs::temp_directory_path() / ("zuz-objects-" + std::to_string(::getpid()) + ".qpb");
};

TEST_F(DesignObjectsTest, PathRecordsKeepTheirNumbersAndTakeTheLastInsertedPoint) {
    BuildSample();
    PathRec trace;
    ASSERT_TRUE(T_ReadTrace(-1, trace));
    EXPECT_EQ(trace.RecordCount, 2);
    EXPECT_EQ(trace.LastRecord, 3) << "the gap at 2 stays";
    PathRecordRec line, arc;
    ASSERT_TRUE(T_ReadRecord(-1, 1, line));
    ASSERT_TRUE(T_ReadRecord(-1, 3, arc));
    PathRecordRec none;
    EXPECT_FALSE(T_ReadRecord(-1, 2, none));
    EXPECT_EQ((std::array{line.X, line.Y, line.Width, line.Gap, line.Value1}),
              (std::array{100, 200, 2540, 50, 11}));
    EXPECT_EQ((std::array{arc.Arc, arc.X, arc.Y, arc.VectorX, arc.ArcValue}),
              (std::array{1, 300, 400, 7, 25400}));
    EXPECT_FALSE(T_InsertRecord(-1, 3, 0, 0, 0, 0)) << "a taken number is refused";
    // Number 0 is refused here; it does not ask for the next free number.
    EXPECT_FALSE(T_InsertRecord(-1, 0, 0, 0, 0, 0));
    EXPECT_EQ(T_CreateTrace(-1, 0, 0), 0) << "a taken id is refused";
}

TEST_F(DesignObjectsTest, PageObjectsLandOnTheCurrentPage) {
    BuildSample();
    DesignPointRec junction;
    ASSERT_TRUE(J_ReadJunction(2, junction));
    EXPECT_EQ(junction.Page, 3);
    CompDesignRec sch;
    ASSERT_TRUE(C_ReadCompDesign(12, sch));
    EXPECT_EQ((std::array{sch.Page, sch.Status, sch.Attr1, sch.Attr2, sch.Mirror}),
              (std::array{3, 5, 31, 32, 1}));
    // Moves a finished object to another page, where creation had taken the page that was current.
    O_ChangePage(J_Junction(2), 1);
    ASSERT_TRUE(J_ReadJunction(2, junction));
    EXPECT_EQ(junction.Page, 1);
}

TEST_F(DesignObjectsTest, SaveAndLoadKeepEveryConnectivityObject) {
    BuildSample();
    ASSERT_TRUE(DB_SaveDataBase(path_));
    ASSERT_TRUE(DB_CreateDataBase("OTHER", "H", "P"));
    ASSERT_TRUE(DB_LoadDataBase(path_));
    // Lookups work on the current hierarchy, and the sample lives in 2.
    ASSERT_TRUE(DB_SetCurHier(2));

    NetRec net;
    ASSERT_TRUE(N_ReadNet(7, net));
    EXPECT_EQ(Text(net.Name), "GND");
    EXPECT_EQ(net.NodeCount, 2);
    NodeRec node;
    ASSERT_TRUE(N_ReadNode(7, 2, node));
    EXPECT_EQ((std::array{node.Id, node.Status, node.Values[3], node.X, node.Y}),
              (std::array{41, 2, 8, 254000, -5080}));
    // Net 7 and bus 7 both exist, so a file that mixed up the two kinds would show the wrong name
    // here.
    ASSERT_TRUE(N_ReadBus(7, net));
    EXPECT_EQ(Text(net.Name), "DATA");
    EXPECT_EQ(N_ReadBusMember(7, 4), 9);
    EXPECT_EQ(N_ReadBusMember(7, 1), 0);
    DesignPointRec point;
    ASSERT_TRUE(V_ReadVia(3, point));
    // The two values read back in the opposite order to the creating call, which passed 33 and
    // then 44.
    EXPECT_EQ((std::array{point.X, point.Y, point.Value1, point.Value2}), (std::array{10, 20, 44, 33}));
    ASSERT_TRUE(T_ReadBendPoint(-5, point));
    EXPECT_EQ(point.Status, 6);
    PathRecordRec record;
    ASSERT_TRUE(T_ReadRecord(-1, 3, record));
    EXPECT_EQ(record.VectorY, 8);
    PathRec branch;
    ASSERT_TRUE(B_ReadBranch(-103, branch));
    // The branch has one record, inserted under number 2, so LastRecord is the highest number in
    // use and not a count.
    EXPECT_EQ((std::array{branch.Value1, branch.Page, branch.LastRecord}), (std::array{4, 3, 2}));
    ASSERT_TRUE(B_ReadRecord(-103, 2, record));
    EXPECT_EQ((std::array{record.Value1, record.Value2, record.X, record.Y}), (std::array{21, 22, 70, 80}));
    EXPECT_EQ(OA_GetCount(B_BranchTextArray(-103)), 1);
    CompDesignRec comp;
    ASSERT_TRUE(C_ReadCompDesign(12, comp));
    EXPECT_EQ(comp.Attr2, 32);
    ASSERT_TRUE(L_ReadCompDesign(13, comp));
    EXPECT_EQ(comp.LinkCount, 2);
    EXPECT_EQ(L_GetSchCompId(13, 2), 99) << "a link may name a component not made yet";
}

TEST_F(DesignObjectsTest, CallsWithoutTheirObjectAreHarmless) {
    EXPECT_EQ(N_CreateNode(5, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(N_Node(5, 1), Object{});
    EXPECT_FALSE(T_InsertRecord(5, 1, 0, 0, 0, 0));
    EXPECT_FALSE(B_InsertRecord(5, 1, 0, 0));
    EXPECT_FALSE(L_AddSchCompId(5, 1));
    O_ChangePosition(Object{}, 1, 1);
    O_ChangePage(T_Trace(5), 1);
    // Without an open design even a create call has nowhere to put its object, and it returns 0.
    DB_DiscardDataBase();
    EXPECT_EQ(N_CreateNet(0, 0, "N"), 0);
}

}  // namespace
}  // namespace kernel::testing
