/*
 * Reads menu definitions from text into a table of kinds, functions and options, then works on
 * that table. The reader goes line by line until the ENDMENU line and fills the table as it goes,
 * so what came before an error stays in it. Its result tells a malformed record, with its line
 * number, from a file that could not be read. The last tests press options, find shortcuts and
 * compute picture cells.
 */
#include "editor/workspace/menu_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace editor {
namespace {

MenuReadResult Parse(const std::string& text, MenuTable& table) {
    return ParseMenuTable(text, table);
}

TEST(MenuReader, FillsKindsFunctionsAndOptions) {
    MenuTable table{};
    // The text mixes all three line endings, a lone carriage return included, with an empty line
    // and an unknown record, which are both skipped.
    const auto result = Parse(
        "FSI,2,11,1,Symbol Edit\r\n"
        "\r\n"
        "FSIKEY,2,1,7,1,1,11,9,Add,AD,0\r\n"
        "OSTKEY,2,1,3,1,1,0,Arc\n"
        "unknown,line\r"
        "ENDMENU\r\n",
        table);
    ASSERT_TRUE(result.Ok) << result.Reason;
    const MenuKindRec& kind = table[2];
    EXPECT_EQ(kind.PictureBase, 11);
    EXPECT_EQ(kind.SelectedFunction, 1);
    EXPECT_EQ(kind.Caption, "Symbol Edit");
    const MenuFunctionRec& add = kind.Functions[1];
    EXPECT_EQ(add.Reserved1, 7);
    EXPECT_EQ(add.Enabled, 1);
    EXPECT_EQ(add.OptionPictureBase, 11);
    EXPECT_EQ(add.Reserved2, 9);
    EXPECT_EQ(add.Tip, "Add");
    EXPECT_EQ(add.Shortcut, "AD");
    EXPECT_EQ(add.Options[3].Tip, "Arc");
    EXPECT_EQ(add.Options[3].Group, 1);
    EXPECT_EQ(kind.Functions[2].Enabled, 0) << "a function no record names stays hidden";
}

TEST(MenuReader, EndsAtTheEndMenuLineWhateverFollows) {
    MenuTable table{};
    // Only the first field has to match. The record after it names kind 99 and would fail if it
    // were read.
    ASSERT_TRUE(Parse("ENDMENU,extra\nFSI,99,0,0,x\n", table).Ok);
    EXPECT_TRUE(Parse("endmenu\nFSI ,2,1,1,x\nENDMENU", table).Ok)
        << "other case and a trailing blank are skipped";
    EXPECT_EQ(table[2].Caption, "");
}

// Ten or twelve fields give no shortcut. With eleven, the text is cut or padded to two characters:
// RPX becomes RP, and R gets a trailing blank.
TEST(MenuReader, TakesAShortcutOnlyFromAnElevenFieldRecord) {
    const struct {
        const char* line;
        const char* shortcut;
    } cases[] = {
        {"FSIKEY,2,0,0,1,0,0,0,tip,RP\n", ""},      {"FSIKEY,2,0,0,1,0,0,0,tip,RP,0,x\n", ""},
        {"FSIKEY,2,0,0,1,0,0,0,tip,RP,0\n", "RP"},  {"FSIKEY,2,0,0,1,0,0,0,tip,R,0\n", "R "},
        {"FSIKEY,2,0,0,1,0,0,0,tip,RPX,0\n", "RP"},
    };
    for (const auto& c : cases) {
        MenuTable table{};
        ASSERT_TRUE(Parse(std::string(c.line) + "ENDMENU\n", table).Ok) << c.line;
        EXPECT_EQ(table[2].Functions[0].Shortcut, c.shortcut) << c.line;
    }
}

TEST(MenuReader, RoundsIndexesHalfToEven) {
    MenuTable table{};
    // A half goes to the even neighbour, so 2.5 selects kind 2 and 3.5 selects kind 4.
    ASSERT_TRUE(Parse("FSI,2.5,0,0,two\nFSI,3.5,0,0,four\nENDMENU\n", table).Ok);
    EXPECT_EQ(table[2].Caption, "two");
    EXPECT_EQ(table[4].Caption, "four");
}

TEST(MenuReader, StopsAtAMalformedRecordKeepingWhatCameBefore) {
    // Indexes out of range, missing fields and a number too large for 32 bits all stop the reader.
    const char* malformed[] = {
        "FSI,12,0,0,x",
        "FSI,-1,0,0,x",
        "FSI,2,0,11,x",
        "FSI,2,0,1",
        "FSIKEY,2,11,0,1,0,0,0,t",
        "FSIKEY,2,0,0,1,0,0,0",
        "OSTKEY,2,0,11,1,1,0,t",
        "OSTKEY,2,0,-1,1,1,0,t",
        "OSTKEY,2,0,0,1,1,0",
        "OSTKEY,2,0,0,9999999999,1,0,t",
    };
    for (const char* line : malformed) {
        MenuTable table{};
        // The bad record is placed second: the reported line must be 2, counted from 1, kind 3
        // must be kept and kind 4 never reached.
        const auto result =
            Parse(std::string("FSI,3,0,0,kept\n") + line + "\nFSI,4,0,0,never\nENDMENU\n", table);
        EXPECT_FALSE(result.Ok) << line;
        EXPECT_FALSE(result.FileUnreadable);
        EXPECT_EQ(result.Line, 2) << line;
        EXPECT_EQ(table[3].Caption, "kept");
        EXPECT_EQ(table[4].Caption, "") << line;
    }
}

TEST(MenuReader, FailsWithoutAnEndMenuLine) {
    MenuTable table{};
    const auto result = Parse("FSI,2,0,1,x\n", table);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.FileUnreadable);
    EXPECT_EQ(table[2].Caption, "x");
}

TEST(MenuReader, ReportsAFileThatCannotBeRead) {
    MenuTable table{};
    // The folder itself is missing, so opening the file must fail.
    const auto missing = std::filesystem::temp_directory_path() / "no-such-folder-zuz" / "LIBFSI.MEN";
    const auto result = ReadMenuTable(missing, table);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.FileUnreadable);
}

TEST(MenuReader, PictureBasesAtTheEndsOfTheNumberRangeGiveNoCellOutsideIt) {
    MenuTable table{};
    ASSERT_TRUE(
        Parse("FSI,2,2147483647,0,Big\r\nFSIKEY,2,0,0,1,1,-2147483648,0,Tip\r\nENDMENU\r\n", table).Ok);
    EXPECT_EQ(PictureCell(table[2].PictureBase, 0), 2147483647);
    // The sum 2147483647 + 10 does not fit in 32 bits, so the cell is -1. The lowest base plus 10
    // is still negative and gives -1 too, while -3 + 5 is a valid 2: the sum counts, not the base.
    EXPECT_EQ(PictureCell(table[2].PictureBase, 10), -1);
    EXPECT_EQ(PictureCell(table[2].Functions[0].OptionPictureBase, 10), -1);
    EXPECT_EQ(PictureCell(-3, 5), 2);
}

TEST(MenuTableOps, PressingReleasesTheGroupAndShortcutsMatchTheKind) {
    MenuTable table{};
    MenuFunctionRec& function = table[2].Functions[3];
    function.Options[0].Group = 1;
    function.Options[1].Group = 1;
    function.Options[4].Group = 2;
    function.Options[0].Pressed = 1;
    function.Options[4].Pressed = 1;
    PressOption(function, 1, true);
    EXPECT_EQ(function.Options[0].Pressed, 0);
    EXPECT_EQ(function.Options[1].Pressed, 1);
    EXPECT_EQ(function.Options[4].Pressed, 1) << "another group is left alone";
    PressOption(function, 1, false);
    EXPECT_EQ(function.Options[1].Pressed, 0) << "a group may be all up";

    table[2].Functions[5].Shortcut = "DL";
    table[3].Functions[6].Shortcut = "DL";
    table[2].Functions[7].Shortcut = "RN";
    // A shortcut that is switched off is not found, though its text is still there.
    table[2].Functions[7].ShortcutOff = 1;
    EXPECT_EQ(FindShortcut(table, 2, "DL"), 5);
    EXPECT_EQ(FindShortcut(table, 3, "DL"), 6);
    EXPECT_EQ(FindShortcut(table, 2, "RN"), -1);
    // Kind 12 lies outside the table and gives -1 like an unknown shortcut.
    EXPECT_EQ(FindShortcut(table, 12, "DL"), -1);
}

}  // namespace
}  // namespace editor
