/*
 * Loads databases in the text form into the legacy kernel and reads them back through its handles
 * and ids. The sample file shows that each kind of object arrives intact, a table of damaged texts
 * shows that faults are refused, and a last test covers replacement. Reading is all or nothing: a
 * refused text leaves the open database as it was, while a good one takes its place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {
namespace {

const std::string kHead = "ZUZ16DB\nDATABASE \"D\"\nHIER 1 0 \"MAINHIER\"\nPAGE 1 0 \"MAINPAGE\"\n";

// Needs ZUZ_SOURCE_DIR in the environment, naming the folder that holds data/samples.
std::filesystem::path Sample() {
    return std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB";
}

TEST(LegacyDatabaseFile, TheSampleLoadsWithMainHierarchyAndPageCurrent) {
    LegacyKernel k16;
    ASSERT_NE(k16.DB_LoadDataBase(Sample().string()), 0);
    EXPECT_EQ(k16.O_GetName(k16.DB_DataBase()), "SAMPLE");
    EXPECT_EQ(k16.DB_CurHier(), 1);
    EXPECT_EQ(k16.OM_FindName(k16.DB_HierarchyMap(), "MAINHIER"), 1);
    EXPECT_EQ(k16.DB_CurPage(), 1);
    EXPECT_EQ(k16.OM_FindName(k16.DB_PageMap(), "MAINPAGE"), 1);
    EXPECT_EQ(k16.OM_FindName(k16.DB_PageMap(), "PAGE2"), 2);
    // The trailing blank is part of the stored name and must survive loading.
    EXPECT_EQ(k16.O_GetName(k16.OA_Object(k16.DB_LayerArray(), 2)), "COMP.MASK ");
    EXPECT_EQ(k16.O_GetName(k16.S_Symbol(-1001)), "TITLE1");
    LegacyDeviceRec device;
    ASSERT_NE(k16.D_ReadDevice(2, device), 0);
    EXPECT_EQ(device.Name, "RES");
    EXPECT_NE(k16.OM_Object(k16.DB_PadStackMap(), 1), 0);

    LegacyTraceRec outline;
    // Negative ids are ordinary ids here; -1, -101 and -1001 are read like positive ones.
    ASSERT_NE(k16.T_ReadTrace(-1, outline), 0);
    EXPECT_EQ(outline.RecordCount, 5);
    LegacyTraceSegRec arc;
    ASSERT_NE(k16.T_ReadRecord(2, 2, arc), 0);
    EXPECT_TRUE(arc.IsArc());
    EXPECT_EQ(arc.VectorY, -500);
    LegacyBranchRec frame;
    ASSERT_NE(k16.B_ReadBranch(-101, frame), 0);
    EXPECT_EQ(frame.RecordCount, 5);
    LegacyBranchSegRec point;
    EXPECT_EQ(k16.B_ReadRecord(4, 2, point), 0);  // a gap that stays one
    EXPECT_NE(k16.B_ReadRecord(4, 3, point), 0);
    EXPECT_EQ(k16.L_GetSchCompId(2, 1), 2);
    EXPECT_EQ(k16.L_GetSchCompId(2, 2), 0);
    EXPECT_EQ(k16.OA_GetCount(k16.DB_LayoutTextArray()), 2);
    EXPECT_EQ(k16.OA_GetCount(k16.B_BranchTextArray(1)), 1);

    ASSERT_NE(k16.DB_SetCurHier(2), 0);
    EXPECT_EQ(k16.O_GetStatus(k16.OM_Object(k16.DB_HierarchyMap(), 2)), 2);  // metric
    // Changing the hierarchy leaves no page current, and net 1 below is then the one of hierarchy
    // 2.
    EXPECT_EQ(k16.DB_CurPage(), 0);
    LegacyNetRec net;
    EXPECT_NE(k16.N_ReadNet(1, net), 0);
    EXPECT_EQ(net.Name, "SUBNET");
}

// Cross-checks the sample's own data: each device names its package in PartText, and no pin number
// may go beyond that package's entries.
TEST(LegacyDatabaseFile, TheSamplesPartsNameOnlyPinsThatTheirPackagesHave) {
    LegacyKernel k16;
    ASSERT_NE(k16.DB_LoadDataBase(Sample().string()), 0);
    for (const Id16 id : {Id16{1}, Id16{2}}) {
        LegacyDeviceRec device;
        ASSERT_NE(k16.D_ReadDevice(id, device), 0);
        SCOPED_TRACE(device.Name + " in " + device.PartText);
        LegacySymbolRec package;
        ASSERT_NE(k16.S_ReadSymbol(k16.OM_FindName(k16.DB_SymbMap(), device.PartText), package), 0);
        // Supply pins are held apart from the groups' pins, so that array goes in first; groups
        // count from 1.
        std::vector<Handle> pinArrays{k16.D_SupplyPinArray(id)};
        for (Id16 g = 1; g <= device.GroupCount; ++g) pinArrays.push_back(k16.D_GroupPinArray(id, g));
        for (const Handle pins : pinArrays) {
            LegacyPinRec pin;
            // Carries no count: a read of 0 marks the end of the array.
            for (Id16 n = 1; k16.D_ReadPin(pins, n, pin) != 0; ++n) {
                EXPECT_GE(pin.PinNumber, 1) << pin.PinName;
                EXPECT_LE(pin.PinNumber, package.EntryCount) << pin.PinName;
            }
        }
    }
}

TEST(LegacyDatabaseFile, AFaultAnywhereRefusesTheFileAndKeepsTheOpenDatabase) {
    struct Case {
        const char* what;
        std::string text;
        // The line, counted from 1, at which the reader must report the fault.
        std::size_t line;
    };
    const Case cases[] = {
        {"another form", "ZUZ16LIB \"ZurozAVI00\"\n", 1},
        {"empty file", "", 1},
        {"no end", kHead, 5},
        {"no hierarchy", "ZUZ16DB\nDATABASE \"D\"\nEND\n", 4},
        {"after the end", kHead + "END\nVIA 1 0 0 0 0 0\n", 6},
        {"16-bit id too large", kHead + "VIA 32768 0 0 0 0 0\nEND\n", 5},
        {"32-bit coordinate too large", kHead + "VIA 1 0 2147483648 0 0 0\nEND\n", 5},
        {"missing field", kHead + "JUNCTION 1 0 1 5\nEND\n", 5},
        {"extra field", kHead + "JUNCTION 1 0 1 5 6 7\nEND\n", 5},
        {"fraction", kHead + "JUNCTION 1 0 1 5.5 6\nEND\n", 5},
        {"id in use", kHead + "VIA 1 0 0 0 0 0\nVIA 1 0 0 0 0 0\nEND\n", 6},
        {"fewer nodes than counted", kHead + "NET 1 0 \"N\" 2\nNODE 1 0 0 0 0 0 0 0\nEND\n", 7},
        {"more nodes than counted", kHead + "NET 1 0 \"N\" 0\nNODE 1 0 0 0 0 0 0 0\n", 6},
        {"more links than counted", kHead + "LAYCOMP 1 0 \"U\" 0 0 0 0 0 0 0\nLINK 3\n", 6},
        {"record beyond the count", kHead + "TRACE 1 0 0 1\nLINE 2 0 0 0 0 0 0 0\n", 6},
        {"line record of arc kind", kHead + "TRACE 1 0 0 1\nLINE 1 16 0 0 0 0 0 0\n", 6},
        {"member beyond the count", kHead + "BUS 1 0 \"B\" 0\nMEMBER 1 4\n", 6},
        {"member without owner", kHead + "POINT 1 0 0 0 0\n", 5},
        {"text too long", kHead + "NET 1 0 \"" + std::string(256, 'n') + "\" 0\n", 5},
        {"unclosed text", kHead + "NET 1 0 \"N 0\n", 5},
        {"unknown line", kHead + "WIRE 1\n", 5},
        {"object before a hierarchy", "ZUZ16DB\nDATABASE \"D\"\nVIA 1 0 0 0 0 0\n", 3},
        {"symbol that does not read", kHead + "SYMBOLDEF 1 \"S\"\nPIN 1\nENDSYMBOL\n", 7},
        {"block not ended", kHead + "VIAPADSTACK 1 0 28 0\nEND\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new kernel for each case, so no refused text can influence the next.
        LegacyKernel k16;
        ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
        const Handle before = k16.DB_DataBase();
        std::size_t line = 0;
        EXPECT_EQ(k16.DB_ReadDataBase(c.text, &line), 0);
        EXPECT_EQ(line, c.line);
        // The same handle and the same name together show that the open database was neither
        // replaced nor altered.
        EXPECT_EQ(k16.DB_DataBase(), before);
        EXPECT_EQ(k16.O_GetName(before), "Untitled");
    }
    LegacyKernel k16;
    // A file that cannot be found is refused with 0, just like a faulty one.
    EXPECT_EQ(k16.DB_LoadDataBase((std::filesystem::temp_directory_path() / "no-such.QDB").string()), 0);
}

TEST(LegacyDatabaseFile, ALoadReplacesTheOpenDatabaseAndAcceptsCrLfAndBlankLines) {
    LegacyKernel k16;
    ASSERT_NE(k16.DB_CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0);
    // Kept from before the load, to show later that the old map no longer answers.
    const Handle oldHierMap = k16.DB_HierarchyMap();
    // Combines CRLF endings, a blank second line, escaped quotes in the name, a hierarchy numbered
    // 7 and no page at all.
    const std::string text =
        "ZUZ16DB\r\n\r\nDATABASE \"A \\\"B\\\"\"\r\nHIER 7 0 \"H\"\r\nVIA 1 0 0 0 0 0\r\nEND\r\n";
    ASSERT_NE(k16.DB_ReadDataBase(text), 0);
    EXPECT_EQ(k16.O_GetName(k16.DB_DataBase()), "A \"B\"");
    // The current hierarchy comes from the file, not from a fixed id of 1.
    EXPECT_EQ(k16.DB_CurHier(), 7);
    // With no page in the text, none becomes current, and the load still succeeds.
    EXPECT_EQ(k16.DB_CurPage(), 0);
    EXPECT_EQ(k16.OM_FindName(oldHierMap, "MAINHIER"), 0);
    LegacyViaRec via;
    EXPECT_NE(k16.V_ReadVia(1, via), 0);
}

}  // namespace
}  // namespace kvxkern16to32
