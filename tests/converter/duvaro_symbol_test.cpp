/*
 * Runs ImportQWTSymbols on short symbol files and checks what lands in the library. After an
 * import the symbol is loaded back into the kernel, where its pins are read as entries and its
 * graphics as an item array, and both are compared with the values in the input lines. The failing
 * cases check that one box is shown and that no symbol counts as saved.
 */
#include <gtest/gtest.h>

#include "converter/duvaro_import.h"
#include "engine_fixture.h"
#include "library_readback.h"

namespace converter {
namespace {

class SymbolImport : public ::testing::Test, public testing::EngineFixture {
  protected:
    int Import(const std::vector<std::string>& lines) {
        paths.InputFile = WriteInput("IN.TSS", lines);
        paths.Library = Folder() / "OUT.SYMBOL";
        return ImportQWTSymbols(Engine, Panel, paths);
    }
    ImportPaths paths;
};

TEST_F(SymbolImport, BuildsPinsItemsAndTexts) {
    // NOPE opens no symbol, so the line after it has nothing to belong to and AMP is the only
    // entry in the library.
    const int saved = Import({"@SYMBOL,NOPE", "@L,1,0,3,1,0,0,100,0", "@END",  // two fields: no symbol
                              "@SYMBOL,AMP,0", "@E,7,0,100,50,120,50,1,0,2,v", "@E,3,0,0,0,0,0,0,0,0,x",
                              "@L,1,0,3,1,0,0,100,0", "@C,1,0,0,0,0,0,10,5",  // 9 fields: nothing
                              "@A,1,0,0,0,0,0,50,0,720", "@T,8,3,1,2,1,10,20,\"AMP\"", "@END"});
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(testing::EntryNames(paths.Library, kernel::kSymbolLibTag), (std::vector<std::string>{"AMP"}));

    // The checks below read the symbol under number 50, so the test stops here if the load fails.
    ASSERT_TRUE(testing::LoadSymbol(paths.Library, "AMP"));
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(50)) & 3, 1);
    kernel::EntryRec pin;
    ASSERT_NE(kernel::S_ReadEntry(50, 1, pin), 0);
    EXPECT_EQ(pin.X, 100 * 2540);
    EXPECT_EQ(pin.Y, 50 * 2540);
    // The second point is stored as an offset from the first: 120 - 100 = 20 and 50 - 50 = 0,
    // times 2540.
    EXPECT_EQ(pin.PaShiftX, 20 * 2540);
    EXPECT_EQ(pin.PaShiftY, 0);
    EXPECT_EQ(pin.PaAngle, 90000);
    EXPECT_EQ(pin.SwapLevel, 2);
    // The last field of the pin line decides the second bit: v gives 3, x gives 1.
    EXPECT_EQ(pin.Mask & 3, 3);
    EXPECT_EQ(kernel::E_Text(pin.NamePtr), "1");  // named by its number
    ASSERT_NE(kernel::S_ReadEntry(50, 2, pin), 0);
    EXPECT_EQ(pin.Mask & 3, 1);
    EXPECT_EQ(kernel::E_Text(pin.NamePtr), "2");

    const auto items = testing::Items(kernel::S_SymbolItemArray(50));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Type, kernel::kItemLine);
    EXPECT_EQ(items[0].Layer, 6 | 0x20);
    EXPECT_EQ(items[0].Flags, 2);
    EXPECT_EQ(items[0].Width, 2540);
    EXPECT_EQ(items[0].P1, 100 * 2540);
    EXPECT_EQ(items[0].P2, 0);
    EXPECT_EQ(items[1].Type, kernel::kItemArc);
    // The arc's 720 becomes 180000, a factor of 250.
    EXPECT_EQ(items[1].P3, 180000);
    // The text's fourth value, 2, is an index into the engine's size table, which supplies the
    // character width, height and line width.
    const kernel::TextSizeRec& size = Engine.Tables.TextSizes[2];
    EXPECT_EQ(items[2].Type, kernel::kItemText);
    EXPECT_EQ(items[2].Stat, 0x88);
    EXPECT_EQ(items[2].P1, size.CharWidth);
    EXPECT_EQ(items[2].P2, size.CharHeight);
    EXPECT_EQ(items[2].Width, size.LineWidth);
    EXPECT_EQ(items[2].Angle, 90000);
    EXPECT_EQ(items[2].X, 10 * 2540);
}

TEST_F(SymbolImport, ANameWithANulIsRefusedAndNothingIsSaved) {
    EXPECT_EQ(Import({std::string("@SYMBOL,AB\0CD,0", 16), "@END"}), 0);
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Can't save Symbol: AB<NUL>CD in lib: " + paths.Library.string() +
                                  ". Its name holds a NUL character, which no library name may hold.");
    EXPECT_TRUE(testing::EntryNames(paths.Library, kernel::kSymbolLibTag).empty());
}

TEST_F(SymbolImport, OutOfRangeLayersAndFlagsEndTheImport) {
    // Compared with the valid lines of the first test, 12 stands where the line had 3, 8 where it
    // had 1, and 32 where the text had its size index 2.
    for (const char* line : {"@L,1,0,12,0,0,0,1,1", "@L,1,0,0,8,0,0,1,1", "@T,1,0,0,32,0,0,0,\"X\""}) {
        Boxes.Texts.clear();
        EXPECT_EQ(Import({"@SYMBOL,S,0", line, "@END"}), 0) << line;
        ASSERT_EQ(Boxes.Texts.size(), 1u);
        EXPECT_EQ(Boxes.Texts[0], "Can't create item in symbol: S");
    }
}

}  // namespace
}  // namespace converter
