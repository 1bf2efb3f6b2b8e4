/*
 * Runs the package import on small input files and checks the count it returns, the messages it
 * shows and the symbols it stores. A test writes its lines to an input file, imports them into a
 * library in the fixture's folder, then reads that library back through the kernel's own calls.
 * Boxes collects the error messages, while Panel records the progress texts and each locking or
 * unlocking of the controls.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "converter/duvaro_import.h"
#include "engine_fixture.h"
#include "library_readback.h"

namespace converter {
namespace {

class PackageImport : public ::testing::Test, public testing::EngineFixture {
  protected:
    // Leaves both paths set, so a test can open the library afterwards. A second call in the same
    // test replaces the input file but names the same library.
    int Import(const std::vector<std::string>& lines) {
        paths.InputFile = WriteInput("IN.TSL", lines);
        paths.Library = Folder() / "OUT.PACKAGE";
        return ImportQWTPackages(Engine, Panel, paths);
    }
    ImportPaths paths;
};

TEST_F(PackageImport, BuildsPadsPadstacksItemsAndTexts) {
    // The @C and @T before @ENDP belong to the padstack, the later items to the symbol itself. The
    // @E refers to that padstack by its key, 1, in its last field.
    const int saved =
        Import({"junk before", "@L,1,0,3,0,10,0,0,0,1,1",  // outside a package: ignored
                "@SYMBOL,DIP", "@P,1,32,0", "@C,1,0,2,16,0,0,0,0,30", "@T,1,0,2,0,8,0,0,0,0,\"PAD\"", "@ENDP",
                "@E,1,1,0,0,1,1", "@E,2,1,100,0,0,1,9",  // wrong count: ignored
                "@L,1,0,3,16,10,0,100,200,300,200", "@A,1,0,2,0,10,0,0,0,50,-40,-120",
                "@T,8,1,9,2,8,0,0,0,-100,\"x\"U?\"y\"", "@T,1,0,2,0,8,0,0,0,0,\"  \"", "@END"});
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(Boxes.Texts.empty()) << Boxes.Texts.front();
    EXPECT_EQ(Panel.Messages.front(), "Symbol :DIP ( 1)");
    EXPECT_EQ(Panel.Messages.back(), "Converted 1 symbol(s)");
    EXPECT_EQ(Panel.Locks, (std::vector<bool>{true, false}));
    Q32_kvxKernel::KernelSymbolData work;
    EXPECT_EQ(K32.Symbols.ReadSymbol(-1, work), 0);  // dropped after the save

    // The checks below read the symbol from slot 50, so they mean nothing unless this load
    // succeeds.
    ASSERT_TRUE(testing::LoadSymbol(paths.Library, "DIP"));
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(50)) & 3, 3);
    kernel::EntryRec pad;
    ASSERT_NE(kernel::S_ReadEntry(50, 1, pad), 0);
    EXPECT_EQ(pad.NamePtr, 90000);  // the pad's rotation
    EXPECT_EQ(pad.PaShiftX, 1);     // its padstack key
    const kernel::Object padstack = kernel::OM_Object(kernel::S_SymbolPadStackMap(50), 1);
    kernel::PadStackRec hole;
    ASSERT_NE(kernel::S_ReadPadStack(padstack, hole), 0);
    // Lengths in the file are multiplied by 2540 when stored, so the hole of 32 becomes 81280.
    EXPECT_EQ(hole.HoleDiameter, 32 * 2540);
    const auto padItems = testing::Items(kernel::S_PadStackItemArray(padstack));
    ASSERT_EQ(padItems.size(), 1u);  // the text inside the padstack is dropped
    EXPECT_EQ(padItems[0].Type, kernel::kItemCircle);
    EXPECT_EQ(padItems[0].P1, 30 * 2540);
    EXPECT_EQ(padItems[0].Flags, 16);

    const auto items = testing::Items(kernel::S_SymbolItemArray(50));
    // Four items follow the pads, but the text holding only blanks is not stored.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Type, kernel::kItemLine);
    EXPECT_EQ(items[0].X, 100 * 2540);
    EXPECT_EQ(items[0].Y, 200 * 2540);
    // A line keeps its start point and the offset to its end: from 100,200 to 300,200 leaves 200
    // across and 0 up, before scaling.
    EXPECT_EQ(items[0].P1, 200 * 2540);
    EXPECT_EQ(items[0].P2, 0);
    EXPECT_EQ(items[0].Layer, 3 | 0x60);
    EXPECT_EQ(items[0].Flags, 16);
    EXPECT_EQ(items[0].Width, 10 * 2540);
    EXPECT_EQ(items[1].Type, kernel::kItemArc);
    EXPECT_EQ(items[1].P2, 320000);
    // The last number of @A counts quarter degrees, and its sign does not reach P3: -120 is 30
    // degrees, stored as 30000.
    EXPECT_EQ(items[1].P3, 30000);
    EXPECT_EQ(items[1].Flags, 0);
    EXPECT_EQ(items[2].Type, kernel::kItemText);
    EXPECT_EQ(items[2].Layer, 25 | 0x60);
    EXPECT_EQ(items[2].Stat, 2);
    EXPECT_EQ(kernel::E_Text(items[2].P3), "U?");
    // The text's size number is 2, yet its height comes from slot 18 of the table.
    EXPECT_EQ(items[2].P2, Engine.Tables.TextSizes[18].CharHeight);
}

TEST_F(PackageImport, ASecondSymbolDiscardsTheUnfinishedOneAndAMissingEndSavesNothing) {
    // ONE is dropped when @SYMBOL,TWO arrives before its @END, and THREE is dropped because the
    // file ends first. Neither raises the count.
    EXPECT_EQ(
        Import({"@SYMBOL,ONE", "@E,1,1,0,0,0,1", "@SYMBOL,TWO", "@END", "@SYMBOL,THREE", "@E,1,1,0,0,0,1"}),
        1);
    EXPECT_EQ(testing::EntryNames(paths.Library, kernel::kSymbolLibTag), (std::vector<std::string>{"TWO"}));
    EXPECT_EQ(Panel.Messages.back(), "Converted 1 symbol(s)");
}

TEST_F(PackageImport, LfLinesAndTrailingBlankLinesRead) {
    paths.InputFile = Folder() / "LF.TSL";
    // Mixes LF and CRLF endings in one file; the blank lines at the end must neither count nor
    // raise a message.
    std::ofstream(paths.InputFile, std::ios::binary) << "@SYMBOL,A\n@END\n@SYMBOL,B\r\n@END\r\n\n\n";
    paths.Library = Folder() / "OUT.PACKAGE";
    EXPECT_EQ(ImportQWTPackages(Engine, Panel, paths), 2);
    EXPECT_TRUE(Boxes.Texts.empty());
    // A file without LF ends its lines at CR.
    std::ofstream(paths.InputFile, std::ios::binary | std::ios::trunc) << "@SYMBOL,C\r@END\r";
    // The library already holds A and B, but the result counts only what this import saved.
    EXPECT_EQ(ImportQWTPackages(Engine, Panel, paths), 1);
    EXPECT_TRUE(Boxes.Texts.empty());
}

TEST_F(PackageImport, FailuresAreShownOnceAndEndTheImport) {
    struct Case {
        std::vector<std::string> Lines;
        std::string Shown;
    };
    // The first two symbols fail when saved, for an empty name and for one of 16 bytes. The others
    // fail while an item is built. In BIG, 900000 * 2540 is 2286000000, which does not fit in 32
    // bits. In HUGE the @E at 1e12 is what goes out of range, since the next test imports an arc
    // with an even larger start angle. SIZE and LAYER each use 16 as their number.
    const Case cases[] = {
        {{"@SYMBOL,", "@END"}, "Can't save Symbol:  in lib: "},
        {{"@SYMBOL,SIXTEEN_BYTES_XX", "@END"}, "Can't save Symbol: SIXTEEN_BYTES_XX in lib: "},
        {{"@SYMBOL,BIG", "@L,1,0,0,0,10,0,900000,0,0,0", "@END"}, "Can't create item in symbol: BIG"},
        {{"@SYMBOL,HUGE", "@A,1,0,0,0,10,0,0,0,5,-1e30,8", "@E,1,1,1e12,0,0,1", "@END"},
         "Can't create item in symbol: HUGE"},
        {{"@SYMBOL,SIZE", "@T,1,0,0,16,8,0,0,0,0,\"X\"", "@END"}, "Can't create item in symbol: SIZE"},
        {{"@SYMBOL,LAYER", "@L,1,0,16,0,10,0,0,0,1,1", "@END"}, "Can't create item in symbol: LAYER"},
    };
    for (const auto& c : cases) {
        Boxes.Texts.clear();
        EXPECT_EQ(Import(c.Lines), 0) << c.Shown;
        ASSERT_EQ(Boxes.Texts.size(), 1u) << c.Shown;
        // Compares only the beginning, because the save message goes on with the library's path.
        EXPECT_EQ(Boxes.Texts[0].substr(0, c.Shown.size()), c.Shown);
        // The controls must be unlocked after a failure too, or the panel would stay blocked.
        EXPECT_EQ(Panel.Locks.back(), false);
    }
}

TEST_F(PackageImport, AHugeStartAngleGivesAnArcAndNoHang) {
    EXPECT_EQ(Import({"@SYMBOL,ARC", "@A,1,0,0,0,10,0,0,0,5,-4e30,8", "@END"}), 1);
    ASSERT_TRUE(testing::LoadSymbol(paths.Library, "ARC"));
    const auto items = testing::Items(kernel::S_SymbolItemArray(50));
    ASSERT_EQ(items.size(), 1u);
    // A double as large as 4e30 cannot hold single degrees, so the test asks only that the start
    // angle lies within one turn. The 8 still gives exactly 2 degrees.
    EXPECT_GE(items[0].P2, 0);
    EXPECT_LT(items[0].P2, 360000);
    EXPECT_EQ(items[0].P3, 2000);
}

TEST_F(PackageImport, AMissingFileSays55) {
    paths.InputFile = Folder() / "NONE.TSL";
    paths.Library = Folder() / "OUT.PACKAGE";
    EXPECT_EQ(ImportQWTPackages(Engine, Panel, paths), 0);
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Can't read file :" + paths.InputFile.string());
    // An import that cannot read its input ends before it locks the controls, so there is no
    // unlocking to expect either.
    EXPECT_TRUE(Panel.Locks.empty());
}

}  // namespace
}  // namespace converter
