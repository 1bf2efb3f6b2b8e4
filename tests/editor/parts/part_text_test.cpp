// Reading, checking and writing part text.
#include <gtest/gtest.h>

#include <string>

#include "editor/parts/part_text_reader.h"
#include "editor/parts/part_text_writer.h"

namespace {

using editor::parts::PartTextFault;
using editor::parts::ReadPartText;
using editor::parts::WritePartText;

// Fifteen elements make pins 1 to 14, with index 0 unused. The entries of group B are set in the
// order Q, CLK, D, by rising pin number, which is also the order in which the writer lists them.
// The unassigned pins must not show up in the text.
common::PartTables TwoGroupPart() {
    common::PartTables t;
    t.PartPrefix = "IC";
    t.PartPackageName = "DIP14";
    t.PartGroups.push_back({"A", "DFF", 0});
    t.PartGroups.push_back({"B", "DFF", 0});
    t.PartPins.resize(15);
    // Adds the signal kind to whatever the pin already has. The pin must lie inside the table, so
    // the resize comes first.
    auto signal = [&](int pin, int group, const char* entry) {
        t.PartPins[pin].Kind |= common::kSignalPin;
        t.PartPins[pin].Group = group;
        t.PartPins[pin].EntryName = entry;
    };
    signal(2, 1, "D");
    signal(3, 1, "CLK");
    signal(5, 1, "Q");
    signal(9, 2, "Q");
    signal(11, 2, "CLK");
    signal(12, 2, "D");
    t.PartPins[7] = {common::kSupplyPin, 0, "", "GND"};
    t.PartPins[14] = {common::kSupplyPin, 0, "", "VCC"};
    return t;
}

// Supply pins go in the brackets of the @PART line and each group gets a line of its own, with
// pins in rising order. The information string loses its outer blanks. Once there is any
// information, all three tagged lines are written, the empty ones with a single blank; without
// any, none is written.
TEST(PartTextWriter, WritesInfoLinesStatementsAndEnd) {
    common::PartInfoList info;
    info.PartInfo.push_back("  Dual flip-flop ");
    // Kept in step with PartInfo: one value for each string.
    info.PartInfoValues.push_back(0);
    EXPECT_EQ(WritePartText(TwoGroupPart(), "7474", info),
              "@N:Dual flip-flop\r\n@I: \r\n@S: \r\n"
              "@PART,7474,IC,DIP14(GND: 7,VCC: 14)\r\n"
              "A,DFF(D: 2,CLK: 3,Q: 5)\r\n"
              "B,DFF(Q: 9,CLK: 11,D: 12)\r\n"
              "@END\r\n");
    EXPECT_EQ(WritePartText(common::PartTables{}, "X", {}), "@PART,X,,()\r\n@END\r\n");
}

// Seventeen pins are one more than fits on a line. The break comes before the comma, so the next
// line starts with ",E17" and the reader still sees two separate entries. The text is read back to
// show that no pin is lost at the break.
TEST(PartTextWriter, BreaksTheLineAfterEverySixteenthEntry) {
    common::PartTables t;
    t.PartGroups.push_back({"G", "S", 0});
    t.PartPins.resize(18);
    for (int i = 1; i <= 17; ++i) t.PartPins[i] = {common::kSignalPin, 1, "E" + std::to_string(i), ""};
    const std::string text = WritePartText(t, "X", {});
    EXPECT_NE(text.find("E16: 16\r\n,E17: 17)"), std::string::npos);
    const auto read = ReadPartText(text);
    ASSERT_TRUE(read.Accepted());
    EXPECT_EQ(read.Part.Groups.at(0).Pins.size(), 17U);
}

// Sends a part through writer and reader and compares the result with the original.
TEST(PartTextReader, ReadsThePartWithInfoStringsKeepingInnerBlanks) {
    const auto read = ReadPartText(WritePartText(TwoGroupPart(), "7474", [] {
        common::PartInfoList info;
        // Element 0 is a filler, so the strings are numbered 1 to 3. The second one is empty and
        // must still come back as a place of its own, or "SIM 1" would move up to number 2.
        info.PartInfo = {"", "Dual  D flip-flop", "", "SIM 1"};
        info.PartInfoValues = {0, 0, 0, 0};
        return info;
    }()));
    ASSERT_TRUE(read.Accepted());
    EXPECT_EQ(read.Part.PartName, "7474");
    EXPECT_EQ(read.Part.Prefix, "IC");
    EXPECT_EQ(read.Part.Package, "DIP14");
    EXPECT_EQ(read.Part.Info.Count(), 3);
    EXPECT_EQ(read.Part.Info.Info(1), "Dual  D flip-flop");
    EXPECT_EQ(read.Part.Info.Info(3), "SIM 1");
    ASSERT_EQ(read.Part.Groups.size(), 2U);
    // Pins come back in the order of the text, so group B starts with its lowest pin, 9.
    EXPECT_EQ(read.Part.Groups[1].Pins.front(), (editor::parts::PinEntry{"Q", 9}));

    const common::PartTables back = editor::parts::TablesOf(read.Part);
    const common::PartTables original = TwoGroupPart();
    // Must hold before the loop, which uses one count to index both tables.
    ASSERT_EQ(back.PinCount(), original.PinCount());
    for (int i = 1; i <= back.PinCount(); ++i) {
        EXPECT_EQ(back.PartPins[i].Kind, original.PartPins[i].Kind) << i;
        EXPECT_EQ(back.PartPins[i].EntryName, original.PartPins[i].EntryName) << i;
    }
}

TEST(PartTextReader, TakesInfoTagsAndThePartKeywordOnlyAtTheStartOfALine) {
    const auto read =
        ReadPartText("@I:see @N: and @PART below\r\n  @N: Quad nand \r\n@PART,X,U,P()\r\n@END\r\n");
    ASSERT_TRUE(read.Accepted());
    EXPECT_EQ(read.Part.Info.Info(1), "Quad nand");
    EXPECT_EQ(read.Part.Info.Info(2), "see @N: and @PART below");
    EXPECT_EQ(ReadPartText("junk @PART,X,U,P()\r\n@END\r\n").Fault, PartTextFault::PartKeywordMissing);
}

// Odd but valid input. Blanks inside "@ PART" do no harm, whole lines before it are skipped along
// with anything that looks like a group, and reading stops at @END.
TEST(PartTextReader, AcceptsWhatTheFormatAllows) {
    struct Case {
        const char* Text;
        std::size_t Groups;
        std::size_t FirstGroupPins;
    };
    const Case cases[] = {
        {"@PART,X,U,P()\r\nG,S()\r\n@END\r\n", 1, 0},  // a group without pins
        {"@PART,X,U,P()\r\n)\r\n\r\nG,S(A:1)\r\n@END\r\nrest", 1,
         1},                                                         // a lone ")", an empty line, text after
        {"junk\r\nA,B(C:1)\r\n@ PART , X,U,P()\r\n@END\r\n", 0, 0},  // text before "@PART" is ignored
    };
    for (const Case& c : cases) {
        const auto read = ReadPartText(c.Text);
        ASSERT_TRUE(read.Accepted()) << c.Text;
        EXPECT_EQ(read.Part.Groups.size(), c.Groups) << c.Text;
        // A part without groups has no first group to look at, and the expected pin count in that
        // row is unused.
        if (c.Groups > 0) {
            EXPECT_EQ(read.Part.Groups[0].Pins.size(), c.FirstGroupPins) << c.Text;
        }
    }
}

// Each text has a fault and the part of it an editor would select. Positions count in the text as
// given, with CR and LF: for "  @PART, X,U()" the two leading blanks are left out, so the
// selection starts at 2 and is 12 long. If the end line is missing, the last character is
// selected.
TEST(PartTextReader, ReportsTheFirstFaultWithItsSpanInTheTextAsShown) {
    struct Case {
        const char* Text;
        PartTextFault Fault;
        const char* Selected;
    };
    // The rows run through the faults in turn. A part name of 16 characters is too long, and pin
    // numbers such as 0 or 999999999 are refused. For a pin number used twice, the list with the
    // second use is selected, even when the first use is a supply pin in the @PART line.
    const Case cases[] = {
        {"nothing here", PartTextFault::PartKeywordMissing, "nothing"},
        {"@PART,X,U,P()\r\n", PartTextFault::EndLineMissing, "\n"},
        {"@PART,X,U,P()\r\n@END", PartTextFault::TextMissing, "@"},
        {"@PART,X,U,P()\r\nG,S A:1)\r\n@END\r\n", PartTextFault::OpenBracketMissing, "G,S A:1)"},
        {"@PART,X,U,P()\r\n(A:1)\r\n@END\r\n", PartTextFault::TextMissing, "(A:1)"},
        {"  @PART, X,U()\r\n@END\r\n", PartTextFault::PartHeaderInvalid, "@PART, X,U()"},
        {"@PART,,U,P()\r\n@END\r\n", PartTextFault::PartHeaderInvalid, "@PART,,U,P()"},
        {"@PART,SIXTEEN_CHARS_XX,U,P()\r\n@END\r\n", PartTextFault::PartHeaderInvalid,
         "@PART,SIXTEEN_CHARS_XX,U,P()"},
        {"@PART,X,U,P()\r\n@PART,Y,U,P()\r\n@END\r\n", PartTextFault::PartHeaderInvalid, "@PART,Y,U,P()"},
        {"@PARTU,P()\r\n@END\r\n", PartTextFault::PartHeaderInvalid, "@PARTU,P()"},
        {"@PART,X,U,P()\r\nG(A:1)\r\n@END\r\n", PartTextFault::GroupHeaderInvalid, "G(A:1)"},
        {"@PART,X,U,P()\r\nG,S(A:1 H,T(B:2)\r\n@END\r\n", PartTextFault::CloseBracketMissing,
         "G,S(A:1 H,T(B:2)"},
        {"@PART,X,U,P(VCC)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "@PART,X,U,P(VCC)"},
        {"@PART,X,U,P()\r\nG,S(A:x)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "G,S(A:x)"},
        {"@PART,X,U,P()\r\nG,S(A:0)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "G,S(A:0)"},
        {"@PART,X,U,P()\r\nG,S(A:999999999)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid,
         "G,S(A:999999999)"},
        {"@PART,X,U,P()\r\nG,S(A:1,,B:2)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "G,S(A:1,,B:2)"},
        // A pin number given twice, in one list or in two, would lose its first assignment.
        {"@PART,X,U,P()\r\nG,S(A:1,B:1)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "G,S(A:1,B:1)"},
        {"@PART,X,U,P()\r\nG,S(A:1)\r\nH,S(A:2,B:1)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid,
         "H,S(A:2,B:1)"},
        {"@PART,X,U,P(VCC:14)\r\nG,S(A:14)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "G,S(A:14)"},
        // Two lines joined without a comma would lose B: "A:1B:2".
        {"@PART,X,U,P()\r\nG,S(A:1\r\nB:2)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid,
         "G,S(A:1\r\nB:2)"},
        // A CR or LF of its own inside a field would be written as it is and read back as other lines.
        {"@PART,X,\r\r\n\n,()\r\n@END\r\n", PartTextFault::PartHeaderInvalid, "@PART,X,\r\r\n\n,()"},
        {"@PART,X,U,P()\r\nG,S\n(A:1)\r\n@END\r\n", PartTextFault::GroupHeaderInvalid, "G,S\n(A:1)"},
        {"@PART,X,U,P()\r\nG,S(A\r:1)\r\n@END\r\n", PartTextFault::PinAssignmentInvalid, "G,S(A\r:1)"},
    };
    for (const Case& c : cases) {
        const std::string text = c.Text;
        const auto read = ReadPartText(text);
        EXPECT_EQ(read.Fault, c.Fault) << text;
        // substr throws when the start lies beyond the end of the text, so a span outside it fails
        // the test as well.
        EXPECT_EQ(text.substr(read.SelStart, read.SelLength), c.Selected) << text;
    }
}

// The caller supplies the check for names in use. The other tests pass none, and then no name
// counts as taken.
TEST(PartTextReader, RefusesTheNameOfAnotherPart) {
    const auto taken = [](std::string_view name) { return name == "OTHER"; };
    EXPECT_EQ(ReadPartText("@PART,OTHER,U,P()\r\n@END\r\n", taken).Fault, PartTextFault::PartNameTaken);
    EXPECT_TRUE(ReadPartText("@PART,MINE,U,P()\r\n@END\r\n", taken).Accepted());
}

}  // namespace
