/*
 * Feeds small part files to ImportQWTParts and checks the count it returns, the boxes and panel
 * messages it shows, and the parts read back from the library it writes. Import writes the input
 * and sets both paths, so a test can open the library only after that call. The cases run from
 * records split over several lines to refused names, oversized numbers and a missing design.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "converter/duvaro_import.h"
#include "engine_fixture.h"
#include "kernel/database.h"
#include "library_readback.h"

namespace converter {
namespace {

// Inside converter the name testing means converter::testing, so gtest's own Test class needs the
// leading colons.
class PartImport : public ::testing::Test, public testing::EngineFixture {
  protected:
    // Returns the number of parts saved. Repeated calls in one test rewrite the same input file
    // and name the same library.
    int Import(const std::vector<std::string>& lines) {
        paths.InputFile = WriteInput("IN.TDV", lines);
        paths.Library = Folder() / "OUT.PART";
        return ImportQWTParts(Engine, Panel, paths);
    }
    ImportPaths paths;
};

TEST_F(PartImport, GathersRecordsOverLinesWithTheirPins) {
    // The first comma after the package becomes a blank and later ones stay, so DIP14,A,B is kept
    // as "DIP14 A,B". The pin without a colon is dropped, and the gate opened by x is named by its
    // third field, B.
    const int saved = Import({"@DEVICE,7400,U,DIP14,A,B(VCC:14,GND:7,skipped)", "", "A,NAND(I1:1,",
                              "I2:2,O:3)", "x,NAND,B", "(O: 6)", "@END", "@DEVICE,EMPTY,R,SOT23()", "@END"});
    EXPECT_EQ(saved, 2);
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(Boxes.Texts.empty()) << Boxes.Texts.front();
    EXPECT_EQ(Panel.Messages.front(), "Device: 7400 ( 1)");
    EXPECT_EQ(Panel.Messages.back(), "Converted 2 device(s)");

    const testing::ReadPart part = testing::LoadPart(paths.Library, "7400");
    EXPECT_EQ(part.Prefix, "U");
    EXPECT_EQ(part.Text, "DIP14 A,B");
    EXPECT_EQ(part.Groups,
              (std::vector<std::string>{"supply: VCC:14 GND:7", "A/NAND: I1:1 I2:2 O:3", "B/NAND: O:6"}));
    const testing::ReadPart empty = testing::LoadPart(paths.Library, "EMPTY");
    EXPECT_EQ(empty.Text, "SOT23");
    EXPECT_EQ(empty.Groups, (std::vector<std::string>{"supply:"}));
}

TEST_F(PartImport, APartLargerThanAnyBeforeKeepsEveryText) {
    // Each part's texts are kept in room that grows with the part: the second is far larger.
    const std::string text(600, 'T'), longName(300, 'N');
    std::string pins, expected = "supply:";
    for (int i = 1; i <= 200; ++i) {
        pins += (i > 1 ? "," : "") + longName.substr(0, i) + ":" + std::to_string(i);
        expected += " " + longName.substr(0, i) + ":" + std::to_string(i);
    }
    EXPECT_EQ(Import({"@DEVICE,SMALL,U,DIP8(A:1)", "@END", "@DEVICE,LARGE,U," + text + "(" + pins + ")",
                      longName + "," + longName + "(" + longName + ":7)", "@END"}),
              2);
    const testing::ReadPart part = testing::LoadPart(paths.Library, "LARGE");
    EXPECT_EQ(part.Text, text);
    EXPECT_EQ(part.Groups,
              (std::vector<std::string>{expected, longName + "/" + longName + ": " + longName + ":7"}));
}

TEST_F(PartImport, PinNumbersAreReadAsNumbersUpToAComma) {
    // Leading zeros go (007 gives 7), the quoted 12,5 stops at its comma as 12, and 2.6 rounds to
    // 3.
    EXPECT_EQ(Import({"@DEVICE,P,U,DIP8(A:007,\"B:12,5\",C: 6,D:2.6,E:999999999,F:1234567890,G:-4)", "@END"}),
              1);
    EXPECT_TRUE(Boxes.Texts.empty()) << Boxes.Texts.front();
    EXPECT_EQ(testing::LoadPart(paths.Library, "P").Groups,
              (std::vector<std::string>{"supply: A:7 B:12 C:6 D:3 E:999999999 F:1234567890 G:-4"}));
}

TEST_F(PartImport, AnEndInsideAPinListSavesThePart) {
    // Gate A is still open at @END, so the gate and its pin 1:1 are dropped and just the supply
    // group is saved.
    EXPECT_EQ(Import({"@DEVICE,P,U,DIP8()", "A,S(1:1,", "@END"}), 1);
    EXPECT_EQ(testing::LoadPart(paths.Library, "P").Groups, (std::vector<std::string>{"supply:"}));
}

TEST_F(PartImport, AFileEndingInsideARecordSays55AndKeepsWhatWasSaved) {
    EXPECT_EQ(Import({"@DEVICE,P,U,DIP8()", "@END", "@DEVICE,Q,U,DIP8(1:1"}), 1);
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Can't read file :" + paths.InputFile.string());
    EXPECT_EQ(Panel.Messages.back(), "Converted 1 device(s)");
}

TEST_F(PartImport, RefusedNamesAndNumbersAreShownAndEndTheImport) {
    struct Case {
        std::vector<std::string> Lines;
        std::string Shown;
        std::string Reason;
    };
    // The oversized number comes once as a supply pin and once inside a gate, because the two
    // report different texts.
    const Case cases[] = {
        {{"@DEVICE,SIXTEEN_BYTES_XX,U,DIP8()", "@END"}, "Can't save Device: SIXTEEN_BYTES_XX in lib: ", ""},
        {{"@DEVICE,,U,DIP8()", "@END"}, "Can't save Device:  in lib: ", ""},
        // A NUL would cut the name short in the library: the box says what is wrong with the name.
        {{std::string("@DEVICE,AB\0CD,U,DIP8()", 22), "@END"},
         "Can't save Device: AB<NUL>CD in lib: ",
         ". Its name holds a NUL character, which no library name may hold."},
        {{"@DEVICE,P,U,DIP8(A:1e20)", "@END"}, "Can't create P/S pin in Device: P", ""},
        {{"@DEVICE,P,U,DIP8()", "G,S(A:9e99)", "@END"}, "Can't create signal pin in Device: P / 1", ""},
    };
    for (const auto& c : cases) {
        Boxes.Texts.clear();
        EXPECT_EQ(Import(c.Lines), 0);
        ASSERT_EQ(Boxes.Texts.size(), 1u) << c.Shown;
        // Compared as a prefix, since the library's path follows the words "in lib: ".
        EXPECT_EQ(Boxes.Texts[0].substr(0, c.Shown.size()), c.Shown);
        EXPECT_TRUE(Boxes.Texts[0].ends_with(c.Reason)) << Boxes.Texts[0];
    }
}

TEST_F(PartImport, WithoutADesignNoPartIsMadeAndTheImportStopsAtTheFirst) {
    ASSERT_TRUE(kernel::DB_DiscardDataBase());
    EXPECT_EQ(Import({"@DEVICE,P,U,DIP8(1:1)", "@END", "@DEVICE,Q,U,DIP8()", "@END"}), 0);
    // One box only: once P has failed, Q is not tried.
    EXPECT_EQ(Boxes.Texts, (std::vector<std::string>{"Can't create Device: P"}));
    EXPECT_FALSE(std::filesystem::exists(paths.Library));
}

}  // namespace
}  // namespace converter
