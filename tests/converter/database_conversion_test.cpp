/*
 * Converts databases from the 16-bit kernel to the 32-bit one and checks what arrives. A test
 * fills K16, runs CreateDbase32 and reads the result through K32 and the kernel functions, which
 * work on the same current database. The panel records status texts and Boxes records error boxes,
 * so a clean run ends in "Done" with no box. By default layout lengths grow by 2540 and schematic
 * lengths by 5080, while ids, counts and plain values stay as they are. Two tests also save the
 * result, replace it and load it again.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "converter/database_steps.h"
#include "converter/dbase_info.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/edit_tables.h"
#include "editor/workspace/panel_values.h"
#include "editor/workspace/units.h"
#include "engine_fixture.h"
#include "kernel/kernel.h"

namespace converter {
namespace {

using kvxkern16to32::Id16;
using kvxkern16to32::LegacyItemRec;

class RecordedDatabasePanel final : public DatabasePanel {
  public:
    // Keeps the order of the texts: tests look at the last one, or count how often one came.
    void ShowStatus(const std::string& text) override { Status.push_back(text); }
    std::vector<std::string> Status;
};

// Puts a plain record into an item of its own on the heap, since the shape lists own their items
// by pointer.
std::unique_ptr<kvxkern16to32::LegacyItem> Item(LegacyItemRec rec) {
    auto item = std::make_unique<kvxkern16to32::LegacyItem>();
    item->Rec = std::move(rec);
    return item;
}

class DatabaseConversion : public ::testing::Test, public testing::EngineFixture {
  protected:
    // The blanks around JOB1 are there on purpose: the converted database is called "JOB1",
    // whereas the part " 7400 " keeps its blanks.
    void SetUp() override { ASSERT_NE(K16.DB_CreateDataBase(" JOB1 ", "MAINHIER", "MAINPAGE"), 0); }

    // A part, a schematic symbol, a package with a padstack, two via padstacks.
    void AddLibraryContent() {
        auto part = std::make_unique<kvxkern16to32::LegacyDevice>();
        part->Name = " 7400 ";
        part->Status = 4;
        part->Prefix = "IC";
        // Adding gives back the id on success, so comparing with the requested id also proves that
        // the object was not put elsewhere.
        ASSERT_EQ(K16.D_AddDevice(3, std::move(part)), 3);
        auto gate = std::make_unique<kvxkern16to32::LegacySymbol>();
        gate->Name = "NAND";
        gate->Status = 0x11;
        gate->SimCode = 9;
        gate->Entries.emplace_back(kvxkern16to32::LegacyEntryRec{.Status = 1, .X = 2, .Name = "A"});
        ASSERT_EQ(K16.S_AddSymbol(7, std::move(gate)), 7);
        auto package = std::make_unique<kvxkern16to32::LegacySymbol>();
        package->Name = "DIP14";
        package->Status = 6;
        package->SimCode = 9;
        package->Entries.emplace_back(kvxkern16to32::LegacyPadEntryRec{.X = 1, .PadStackKey = 5});
        // Stored under key 5, the key that the package's pad entry refers to. The hole of 40
        // becomes 40 x 2540 = 101600.
        auto pad = std::make_unique<kvxkern16to32::LegacyPadStack>();
        pad->Rec = {.Status = 0, .HoleDiameter = 40, .HoleCategory = 1};
        package->PadStacks.emplace(5, std::move(pad));
        ASSERT_EQ(K16.S_AddSymbol(8, std::move(package)), 8);
        // Keys with a gap between them, so a conversion that renumbered the via padstacks would be
        // noticed.
        for (const Id16 key : {Id16{2}, Id16{9}}) {
            auto via = std::make_unique<kvxkern16to32::LegacyPadStack>();
            via->Rec = {.Status = 1, .HoleDiameter = 10, .HoleCategory = 2};
            // A line and a text, so the count of 2 after conversion shows that both kinds of item
            // are carried over.
            via->Shapes.Items.push_back(Item({.ItemType = 1, .Status = 1, .X = 1, .Width = 2, .P1 = 3}));
            via->Shapes.Items.push_back(Item({.ItemType = 6, .Status = 1, .X = 1, .P1 = 60, .Text = "V"}));
            ASSERT_EQ(K16.S_AddPadStack(key, std::move(via)), key);
        }
    }

    // The main hierarchy's objects: every kind, with the cases that are easy to get wrong.
    void AddMainHierarchy() {
        ASSERT_EQ(K16.N_AddNet(3, {.Status = 1, .Name = "GND", .Count = 2}), 3);
        // 258 is 0x102. Its low byte selects the layout factor, so X becomes 100 x 2540 = 254000;
        // the next node has the same X but flags 0 and becomes 100 x 5080 = 508000.
        ASSERT_NE(K16.N_AddNode(3, 7, {.Flags = 258, .Value1 = 1, .X = 100}), 0);  // low byte 2: layout
        ASSERT_NE(K16.N_AddNode(3, 8, {.Flags = 0, .Value4 = 4, .X = 100}), 0);
        ASSERT_EQ(K16.N_AddBus(3, {.Status = 0, .Name = "D", .Count = 2}), 3);
        // Members 0 and 2 are set and 1 is left out, so it must read as 0 afterwards and 9 must
        // not move up into its place.
        K16.N_SetBusMember(3, 0, 3);
        K16.N_SetBusMember(3, 2, 9);
        ASSERT_EQ(K16.V_AddVia(4, {.Status = 1, .X = 1, .Y = 2, .Value1 = 7, .Value2 = 3}), 4);
        // Value1 of a bend point is not carried over: 99 goes in and 0 comes out, while a via
        // keeps its 7 and 3.
        ASSERT_EQ(K16.T_AddBendPoint(5, {.Status = 6, .X = 3, .Y = 4, .Value1 = 99}), 5);
        // Announces three records, but only 1 and 3 are added. Number 2 must stay a gap and the
        // arc must keep number 3.
        ASSERT_EQ(K16.T_AddTrace(-1, {.Status = 1, .Value1 = 2, .RecordCount = 3}), -1);
        // Width 10 and gap 1 are lengths and become 25400 and 2540; Value1 is no length and stays
        // 11.
        ASSERT_NE(
            K16.T_AddRecord(-1, 1, {.Kind = 0x100, .Value1 = 11, .Width = 10, .Gap = 1, .X = 1, .Y = 2}), 0);
        // This kind arrives as an arc. Its vector 5, 6 and its arc value 10 are scaled like
        // coordinates, to 12700, 15240 and 25400.
        ASSERT_NE(K16.T_AddRecord(-1, 3,
                                  {.Kind = 0x10, .VectorX = 5, .VectorY = 6, .ArcValue = 10, .X = 3, .Y = 4}),
                  0);
        // Value1 is the package and Value2 the part, the reverse of the order checked after
        // conversion. The angle is in hundredths of a degree: -4500 is -45 degrees, which becomes
        // 315 and is stored as 315000 thousandths.
        ASSERT_EQ(
            K16.L_AddComponent(
                4,
                {.Status = 1, .Name = "U1", .X = 1, .Angle = -4500, .Value1 = 8, .Value2 = 3, .Value3 = 1}),
            4);
        K16.L_AddSchCompId(4, 12);
        // An id of 0 links to nothing and is dropped, so the component ends with a link count of
        // 1.
        K16.L_AddSchCompId(4, 0);
        // The text sizes 60 and 40 are scaled to 152400 and 101600 and the angle 9000 becomes
        // 90000, but Link is an id and stays 5.
        K16.L_AddText(
            4, {.ItemType = 6, .Status = 2, .Link = 5, .Angle = 9000, .P1 = 60, .P2 = 40, .Text = "U1"});
        // A line between two texts: it must be left out without ending the loop, so two texts are
        // expected.
        K16.L_AddText(4, {.ItemType = 1, .Status = 1});
        K16.L_AddText(4, {.ItemType = 6, .Status = 4, .Text = "7400"});
        K16.T_AddLayoutText({.ItemType = 6, .Status = 1, .X = 2, .Text = "BOARD"});
        // The schematic component lies on page 1 and uses the factor 5080, so X 10 becomes 50800.
        // Its angle of 180.50 degrees arrives as 180000, without the half degree.
        ASSERT_EQ(K16.C_AddComponent(12, {.Status = 1,
                                          .Name = "U1A",
                                          .X = 10,
                                          .Value1 = 7,
                                          .Value2 = 3,
                                          .Value3 = 31,
                                          .Value4 = 32,
                                          .Page = 1,
                                          .Value5 = 55,
                                          .Angle = 18050,
                                          .Value6 = 1}),
                  12);
        K16.C_AddText(12, {.ItemType = 6, .Status = 0x82, .X = 1, .Text = "U1A"});
        ASSERT_EQ(K16.J_AddJunction(2, {.Status = 1, .Page = 1, .X = 10, .Y = 20}), 2);
        // Two records are announced and only number 2 is added. The converted branch reports one
        // record, yet that record is still read under number 2.
        ASSERT_EQ(K16.B_AddBranch(-101, {.Status = 0x100, .Value1 = 4, .Page = 1, .RecordCount = 2}), -101);
        ASSERT_NE(K16.B_AddRecord(-101, 2, {.Value1 = 1, .Value2 = 2, .X = 10, .Y = 20}), 0);
    }

    void Convert() {
        // The legacy database has to be examined before it is converted, because the engine's
        // units are taken from this step. A test that leaves it out sets them itself.
        ASSERT_NE(GetDbaseInfo16(Engine), 0);
        CreateDbase32(Engine, panel, {});
    }

    RecordedDatabasePanel panel;
};

TEST_F(DatabaseConversion, EveryObjectArrivesUnderItsIdScaledAndInItsPlace) {
    AddLibraryContent();
    AddMainHierarchy();
    Convert();
    ASSERT_TRUE(Boxes.Texts.empty()) << Boxes.Texts.front();
    EXPECT_EQ(panel.Status.back(), "Done");
    EXPECT_EQ(K32.Objects.GetName(K32.Database.DataBase()), "JOB1");

    // Parts and symbols keep their ids; a layout symbol takes only the layout bit.
    kernel::DeviceRec part;
    ASSERT_TRUE(kernel::D_ReadDevice(3, part));
    EXPECT_EQ(K32.Objects.GetName(K32.Parts.Device(3)), " 7400 ") << "texts are kept as they are";
    EXPECT_EQ(kernel::O_GetStatus(kernel::D_Device(3)) & 4, 4);
    Q32_kvxKernel::KernelSymbolData symbol;
    ASSERT_TRUE(K32.Symbols.ReadSymbol(7, symbol));
    // Comparing arrays checks several fields at once and prints them together on failure. The
    // status is masked to the bits that matter.
    EXPECT_EQ((std::array{symbol.Status & 0x11, symbol.SimCode, symbol.EntryCount}),
              (std::array{0x11, 9, 1}));
    ASSERT_TRUE(K32.Symbols.ReadSymbol(8, symbol));
    // Of the status 6 only the bit 2 remains, and the simulation code 9 is cleared because this is
    // a layout symbol; NAND above keeps its 9.
    EXPECT_EQ((std::array{symbol.Status & 6, symbol.SimCode}), (std::array{2, 0}));
    kernel::PadStackRec hole;
    ASSERT_TRUE(kernel::S_ReadPadStack(kernel::OM_Object(kernel::S_SymbolPadStackMap(8), 5), hole));
    EXPECT_EQ(hole.HoleDiameter, 101600);
    for (const int key : {2, 9}) {
        const kernel::Object via = kernel::OM_Object(kernel::DB_PadStackMap(), key);
        ASSERT_TRUE(kernel::S_ReadPadStack(via, hole)) << key;
        EXPECT_EQ(hole.HoleDiameter, 25400);
        EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(via)), 2) << "the line and the text";
    }

    // Nets: each node by its own factor; buses by member number.
    kernel::NodeRec node;
    // Nodes are read by their place in the net, counted from 1, and not by the component id, which
    // is 7 for the first.
    ASSERT_TRUE(kernel::N_ReadNode(3, 1, node));
    EXPECT_EQ((std::array{node.Id, node.Status, node.X}), (std::array{7, 258, 254000}));
    ASSERT_TRUE(kernel::N_ReadNode(3, 2, node));
    EXPECT_EQ((std::array{node.X, node.Values[3]}), (std::array{508000, 4}));
    EXPECT_EQ((std::array{kernel::N_ReadBusMember(3, 0), kernel::N_ReadBusMember(3, 1),
                          kernel::N_ReadBusMember(3, 2)}),
              (std::array{3, 0, 9}));
    kernel::DesignPointRec point;
    ASSERT_TRUE(kernel::V_ReadVia(4, point));
    EXPECT_EQ((std::array{point.X, point.Y, point.Value1, point.Value2}), (std::array{2540, 5080, 7, 3}));
    ASSERT_TRUE(kernel::T_ReadBendPoint(5, point));
    EXPECT_EQ((std::array{point.Status, point.X, point.Value1}), (std::array{6, 7620, 0}));

    // The outline: record 2 did not read and leaves its gap; each record has its own point.
    kernel::PathRecordRec line, arc, none;
    ASSERT_TRUE(kernel::T_ReadRecord(-1, 1, line));
    EXPECT_FALSE(kernel::T_ReadRecord(-1, 2, none));
    ASSERT_TRUE(kernel::T_ReadRecord(-1, 3, arc));
    // Line and arc are told apart by the Arc field. The point comes from the record itself: 1, 2
    // for the line and 3, 4 for the arc, each times 2540.
    EXPECT_EQ((std::array{line.Arc, line.Kind, line.Value1, line.Width, line.Gap, line.X, line.Y}),
              (std::array{0, 0x100, 11, 25400, 2540, 2540, 5080}));
    EXPECT_EQ((std::array{arc.Arc, arc.VectorX, arc.VectorY, arc.ArcValue, arc.X, arc.Y}),
              (std::array{1, 12700, 15240, 25400, 7620, 10160}));
    EXPECT_EQ(kernel::N_GetNodeView(), 1);

    // Components: part before package or symbol, angles in thousandths, texts scaled.
    kernel::CompDesignRec comp;
    ASSERT_TRUE(kernel::L_ReadCompDesign(4, comp));
    EXPECT_EQ((std::array{comp.PartId, comp.SymbolId, comp.Mirror, comp.Angle, comp.LinkCount}),
              (std::array{3, 8, 1, 315000, 1}));
    // Links are counted from 1, so this is the schematic component 12 added first.
    EXPECT_EQ(kernel::L_GetSchCompId(4, 1), 12);
    const kernel::Array texts = kernel::L_CompTextArray(4);
    ASSERT_EQ(kernel::OA_GetCount(texts), 2) << "the line item between the texts is passed over";
    kernel::ItemRec text;
    ASSERT_EQ(kernel::I_ReadItem(kernel::OA_Object(texts, 1), text), kernel::kItemText);
    EXPECT_EQ((std::array{text.P1, text.P2, text.Link, text.Angle}), (std::array{152400, 101600, 5, 90000}));
    EXPECT_EQ(kernel::OA_GetCount(kernel::DB_LayoutTextArray()), 1);
    ASSERT_TRUE(kernel::C_ReadCompDesign(12, comp));
    EXPECT_EQ((std::array{comp.PartId, comp.SymbolId, comp.Mirror, comp.Attr1, comp.Attr2, comp.Page, comp.X,
                          comp.Angle}),
              (std::array{3, 7, 1, 31, 32, 1, 50800, 180000}));
    EXPECT_EQ(kernel::OA_GetCount(kernel::C_CompTextArray(12)), 1);

    // Page objects.
    ASSERT_TRUE(kernel::J_ReadJunction(2, point));
    EXPECT_EQ((std::array{point.Page, point.X, point.Y}), (std::array{1, 50800, 101600}));
    kernel::PathRec branch;
    ASSERT_TRUE(kernel::B_ReadBranch(-101, branch));
    EXPECT_EQ((std::array{branch.Status, branch.Value1, branch.Page, branch.RecordCount}),
              (std::array{0x100, 4, 1, 1}));
    ASSERT_TRUE(kernel::B_ReadRecord(-101, 2, line));
    EXPECT_EQ((std::array{line.Value1, line.Value2, line.X, line.Y}), (std::array{1, 2, 50800, 101600}));
}

TEST_F(DatabaseConversion, FurtherHierarchiesArriveUnderTheirIdsWithTheirOwnPagesOnly) {
    ASSERT_EQ(K16.DB_CreateHierarchy(2, "SUB", 0), 2);
    ASSERT_EQ(K16.DB_CreateHierarchy(3, "EMPTY", 0), 3);
    // Pages and objects go into the current hierarchy, so it is switched before each group is
    // added.
    ASSERT_NE(K16.DB_SetCurHier(2), 0);
    ASSERT_EQ(K16.DB_CreatePage(4, "P4", 0), 4);
    ASSERT_EQ(K16.J_AddJunction(1, {.Status = 1, .Page = 4}), 1);
    // Page 7 does not exist in SUB, so this junction must be missing after the conversion while
    // the one on page 4 arrives.
    ASSERT_EQ(K16.J_AddJunction(2, {.Status = 1, .Page = 7}), 2);  // on no page of the hierarchy
    ASSERT_NE(K16.DB_SetCurHier(3), 0);
    ASSERT_EQ(K16.V_AddVia(1, {.Status = 1}), 1);
    // Set by hand because this test calls CreateDbase32 without the step that reads the units from
    // the legacy database.
    Engine.Units = {5080, 1000, 2};
    CreateDbase32(Engine, panel, {});
    ASSERT_TRUE(Boxes.Texts.empty()) << Boxes.Texts.front();

    EXPECT_EQ(K32.Database.CurHier(), 1) << "the main hierarchy is current again";
    const std::int32_t map = K32.Database.HierarchyMap();
    EXPECT_EQ(kernel::O_GetStatus(kernel::Object{K32.Maps.Object(map, 2)}) & 2, 2) << "the unit bit";
    EXPECT_EQ(kernel::O_GetStatus(kernel::Object{K32.Maps.Object(map, 1)}) & 2, 0)
        << "MAINHIER keeps its own";
    // The reading functions work on the current hierarchy too, so each one is selected before its
    // objects are looked up.
    ASSERT_NE(K32.Database.SetCurHier(2), 0);
    EXPECT_EQ(K32.Maps.FindName(K32.Database.PageMap(), "P4"), 4);
    kernel::DesignPointRec junction;
    EXPECT_TRUE(kernel::J_ReadJunction(1, junction));
    EXPECT_FALSE(kernel::J_ReadJunction(2, junction));
    ASSERT_NE(K32.Database.SetCurHier(3), 0);
    EXPECT_TRUE(kernel::V_ReadVia(1, junction)) << "a hierarchy without pages keeps its board objects";
    // MAINHIER and SUB have one page each and EMPTY has none, which makes two.
    const auto tables = std::count(panel.Status.begin(), panel.Status.end(), "Reading/Converting Tables");
    EXPECT_EQ(tables, 2) << "after each page of each hierarchy";
}

TEST_F(DatabaseConversion, AFailedStepShowsItsOwnBoxThenTheStepsAndKeepsWhatWasConverted) {
    struct Case {
        const char* Name;
        std::function<void(kvxkern16to32::LegacyKernel&)> Build;
        std::vector<std::string> Boxes;
    };
    // In the first case the name MAINHIER belongs to hierarchy 2 and not to the main one. In the
    // second, 900000 x 2540 is 2286000000, more than the 2147483647 a signed 32-bit value can
    // hold. Both expect the box of the failing part first and then the box of the step around it.
    const std::vector<Case> cases{
        {"main hierarchy under another name",
         [](auto& k16) {
             ASSERT_NE(k16.DB_CreateDataBase("JOB", "OTHER", "MAINPAGE"), 0);
             ASSERT_EQ(k16.DB_CreateHierarchy(2, "MAINHIER", 0), 2);
         },
         {"Cannot convert Hierarchy", "Hierarchy Conversion Failed"}},
        {"overflow",
         [](auto& k16) { ASSERT_EQ(k16.V_AddVia(1, {.Status = 1, .X = 900000}), 1); },  // x 2540
         {"Unexpected Error ", "Hierarchy Conversion Failed"}},
    };
    for (const Case& c : cases) {
        // A fresh legacy database per case, so that nothing from the previous one is converted
        // again.
        ASSERT_NE(K16.DB_CreateDataBase("JOB", "MAINHIER", "MAINPAGE"), 0);
        c.Build(K16);
        K16.N_AddNet(1, {.Status = 1, .Name = "N1"});
        // Boxes and status texts are cleared as well, because the comparison is with the complete
        // list of boxes.
        Boxes.Texts.clear();
        panel.Status.clear();
        CreateDbase32(Engine, panel, {});
        EXPECT_EQ(Boxes.Texts, c.Boxes) << c.Name;
        EXPECT_NE(panel.Status.back(), "Done") << c.Name;
    }
    // Reads the result of the last case, the overflow. Nets are converted before vias, so N1 is
    // already there when the via fails, and nothing is rolled back.
    kernel::NetRec net;
    EXPECT_TRUE(kernel::N_ReadNet(1, net)) << "the nets converted before the overflow stay";
}

TEST_F(DatabaseConversion, TheSavedDatabaseOpensWithItsSymbolsPartsAndMainPageCurrent) {
    AddLibraryContent();
    AddMainHierarchy();
    ASSERT_EQ(K16.DB_CreatePage(2, "SECOND", 0), 2);
    Convert();
    // Moves away from the main page first, so that SelectMain32 has something to do and the loaded
    // file can show that page 1 was saved as current.
    ASSERT_NE(K32.Database.SetCurPage(2), 0);
    SelectMain32(Engine);
    const auto file = Folder() / "JOB1.QPB";
    ASSERT_NE(K32.Database.SaveDataBase(file), 0);
    // Replaces the converted database with an empty one, so what is found after loading can only
    // come from the file.
    ASSERT_NE(K32.Database.CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);

    ASSERT_NE(kernel::DB_LoadDataBase(file), 0);
    EXPECT_EQ(K32.Database.CurHier(), 1);
    EXPECT_EQ(K32.Database.CurPage(), 1);
    EXPECT_EQ(K32.Maps.FindName(K32.Database.SymbMap(), "NAND"), 7);
    EXPECT_EQ(K32.Maps.FindName(K32.Database.SymbMap(), "DIP14"), 8);
    EXPECT_EQ(K32.Maps.FindName(K32.Database.DeviceMap(), " 7400 "), 3);
    kernel::PathRecordRec arc;
    // Shows that a negative trace id and the gap at record 2 survive saving and loading.
    EXPECT_TRUE(kernel::T_ReadRecord(-1, 3, arc));
}

TEST_F(DatabaseConversion, ASavedDesignOpensInTheEditorWithItsAngleStepsInDegrees) {
    // Index 3, then 1, 5, 10, 15, 45 and 90 degrees in hundredths.
    const std::int16_t legacy[7] = {3, 100, 500, 1000, 1500, 4500, 9000};
    // Table 7 holds 16-bit values, so value i lies at byte 2 x i: the index at 0 and the last
    // angle at 12.
    for (std::size_t i = 0; i < 7; ++i) K16.Tables().WriteInt16(7, 2 * i, legacy[i]);
    Convert();
    SelectMain32(Engine);
    const auto file = Folder() / "JOB1.QPB";
    ASSERT_NE(K32.Database.SaveDataBase(file), 0);
    ASSERT_NE(K32.Database.CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    ASSERT_NE(kernel::DB_LoadDataBase(file), 0);

    editor::EditorSettings settings;
    editor::InitEditUnits(settings);
    editor::ResetEditDefaults(settings, editor::kDomainLayout);
    editor::LoadEditTables(settings, 0);
    // The hundredths become degrees with one decimal, 1500 giving 15.0, and the index in front is
    // not listed as a step. B0 is the single-byte degree sign.
    EXPECT_EQ(editor::AngleTexts(settings), (std::vector<std::string>{"1.0\xB0", "5.0\xB0", "10.0\xB0",
                                                                      "15.0\xB0", "45.0\xB0", "90.0\xB0"}));
    editor::ViewState view;
    editor::TakeDomainDefaults(settings, view, editor::kDomainLayout);
    // The saved index 3 counts from 1 and selects the third step, 10 degrees.
    EXPECT_EQ(editor::AngleText(settings, view.AngleStep), "10.0\xB0");
}

}  // namespace
}  // namespace converter
