/*
 * Pins the text formats that commands and part entries use: numbers, comma and bar lists, part
 * information parted by byte 0x80, and part records made of NUL-ended tokens. Unpacked lists count
 * from 1 and repeat their count in slot 0 of the number array. Most record tests build their input
 * with PartEntry, so a change to its layout reaches all of those.
 */
#include <gtest/gtest.h>

#include "common/command_lists.h"

namespace {

using common::UnpackList;

TEST(ValText, ReadsTheLeadingNumberWithADecimalComma) {
    struct Case {
        const char* Text;
        double Value;
    };
    // Blanks are skipped even between digits, so " 1 2" is 12. A second comma ends the number, an
    // overflowing one gives 0, and &H starts a hexadecimal one.
    const Case cases[] = {{"1,5", 1.5},       {"2,5,7", 2.5}, {"12abc", 12},    {"abc", 0},   {" 1 2", 12},
                          {"0.889mm", 0.889}, {"", 0},        {"-3,25", -3.25}, {"1e999", 0}, {"&H10", 16}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(common::ValText(c.Text), c.Value) << c.Text;
}

TEST(UnpackList, SplitsFieldsAndQuotes) {
    struct Case {
        std::string Text;
        std::vector<std::string> Fields;
    };
    // Quotes around a field go and protect its commas, while a quote inside a field stays. A
    // trailing comma adds an empty field after A,B but none after a closing quote. An unclosed
    // quote takes the rest of the text as one field, a lone quote at the end is kept as text, and
    // empty text still counts as one field.
    const Case cases[] = {
        {"All,MN", {"All", "MN"}},
        {"A,,B", {"A", "", "B"}},
        {"A,B,", {"A", "B", ""}},
        {"\"x,y\",2", {"x,y", "2"}},
        {"A,\"B\",", {"A", "B"}},
        {"A\"B,C", {"A\"B", "C"}},
        {"A,\"", {"A", "\""}},
        {"", {""}},
        {"\"open,rest", {"open,rest"}},
        {"Zuzud32 - Library Viewer, 0, 0,-1, 1", {"Zuzud32 - Library Viewer", " 0", " 0", "-1", " 1"}},
    };
    for (const Case& c : cases) {
        const auto list = UnpackList(c.Text);
        ASSERT_EQ(list.Count(), static_cast<int>(c.Fields.size())) << c.Text;
        for (int i = 1; i <= list.Count(); ++i)
            EXPECT_EQ(list.Text(i), c.Fields[static_cast<std::size_t>(i) - 1]) << c.Text;
        EXPECT_EQ(list.TokenValue[0], static_cast<float>(list.Count()));
    }
    EXPECT_EQ(UnpackList("\"x,y\",2").Value(2), 2.0f);
    EXPECT_EQ(UnpackList("a|b,c").Count(), 2);
    // Here the comma is ordinary text, and the final bar adds an empty third field.
    EXPECT_EQ(common::UnpackBarList("a|b,c|").Count(), 3);
    // Reading past the last field gives empty text.
    EXPECT_EQ(UnpackList("A").Text(5), "");
}

TEST(PartInfo, SplitsAndJoinsTheInformationStrings) {
    // The first blank ends the package name, and 0x80 parts the strings after it. JoinPartInfo
    // gives back that blank too, so putting DIP14 in front restores the text exactly.
    const std::string text = "DIP14 Quad NAND\x80X12\x80Q1";
    const auto info = common::SplitPartInfo(text);
    ASSERT_EQ(info.Count(), 3);
    EXPECT_EQ(info.Info(1), "Quad NAND");
    EXPECT_EQ(info.Info(2), "X12");
    EXPECT_EQ(info.Info(3), "Q1");
    EXPECT_EQ(info.PartInfoValues[0], 3.0f);
    EXPECT_EQ("DIP14" + common::JoinPartInfo(info), text);

    EXPECT_EQ(common::SplitPartInfo("DIP14").Count(), 0);
    EXPECT_EQ(common::SplitPartInfo("  DIP14  ").Count(), 0);
    EXPECT_EQ(common::SplitPartInfo("DIP14 Quad NAND").Count(), 1);
    // A separator at the end opens one more string, which is empty but counted.
    const auto trailing = common::SplitPartInfo("DIP14 A\x80");
    ASSERT_EQ(trailing.Count(), 2);
    EXPECT_EQ(trailing.Info(2), "");
    EXPECT_EQ(common::JoinPartInfo({}), "");
}

// A part entry as the kernel writes it; see the part entry layout.
std::string PartEntry(std::string_view partText, std::vector<std::pair<std::string, std::string>> groups) {
    using namespace std::string_literals;
    // A marker follows the text it describes: the part text comes first and then "AS", a symbol
    // first and then "AP". The NULs are added as single characters, since a plain literal would
    // end at the first one.
    std::string data = "!P1,0123abcd,0,U"s + '\0' + " "s + std::string(partText) + '\0' + "AS"s + '\0';
    data += "#1,VCC"s + '\0';
    for (const auto& [group, symbol] : groups)
        data += "!G"s + group + '\0' + " "s + symbol + '\0' + "AP"s + '\0' + "#1,A"s + '\0';
    return data;
}

TEST(ParsePartRecord, FindsPackageSymbolsAndInformation) {
    const auto record =
        common::ParsePartRecord(PartEntry("DIP14 Quad NAND\x80X12", {{"A", "NAND2"}, {"B", "NAND2B"}}));
    EXPECT_TRUE(record.MarkerFound);
    EXPECT_EQ(record.RecASField, "DIP14");
    // Slot 0 holds a filler, so symbols count from 1 and the size is one more than the number of
    // groups.
    ASSERT_EQ(record.RecAPFields.size(), 3u);
    EXPECT_EQ(record.RecAPFields[0], " ");
    EXPECT_EQ(record.RecAPFields[1], "NAND2");
    EXPECT_EQ(record.RecAPFields[2], "NAND2B");
    ASSERT_EQ(record.Info.Count(), 2);
    EXPECT_EQ(record.Info.Info(1), "Quad NAND");
}

TEST(ParsePartRecord, ProtectedNamesGiveTheRightPackageAndSymbols) {
    // Names that begin at or below "-", or look like a marker, are written behind a 0x7F.
    const auto record = common::ParsePartRecord(PartEntry("\x7F+5V", {{"A",
                                                                       "\x7F"
                                                                       "AP1"},
                                                                      {"B",
                                                                       "\x7F"
                                                                       "AS"}}));
    EXPECT_TRUE(record.MarkerFound);
    // The protecting 0x7F is gone from the results, here and in the symbol names below.
    EXPECT_EQ(record.RecASField, "+5V");
    ASSERT_EQ(record.RecAPFields.size(), 3u);
    EXPECT_EQ(record.RecAPFields[1], "AP1");
    EXPECT_EQ(record.RecAPFields[2], "AS");

    // An empty part text is written as a lone 0x7F: the marker is found, with no package.
    const auto empty = common::ParsePartRecord(PartEntry("\x7F", {{"A", "NAND2"}}));
    EXPECT_TRUE(empty.MarkerFound);
    EXPECT_EQ(empty.RecASField, "");
    ASSERT_EQ(empty.RecAPFields.size(), 2u);
    EXPECT_EQ(empty.RecAPFields[1], "NAND2");
}

TEST(ParsePartRecord, EachRecordStartsWithoutInformation) {
    const auto first = common::ParsePartRecord(PartEntry("DIP14 Quad NAND", {}));
    EXPECT_EQ(first.Info.Count(), 1);
    // Has no information of its own, so a count carried over from the first record would show
    // here.
    const auto second = common::ParsePartRecord(PartEntry("SO8", {}));
    EXPECT_EQ(second.Info.Count(), 0);
    EXPECT_EQ(second.RecASField, "SO8");
    using namespace std::string_literals;
    // A leading "AS" with nothing before it is passed over; text after the last NUL is not read.
    const auto odd = common::ParsePartRecord("AS"s + '\0' + "PKG"s + '\0' + "AS"s + '\0' + "tail");
    EXPECT_EQ(odd.RecASField, "PKG");
    // One entry more than the three tokens that end in a NUL.
    EXPECT_EQ(odd.TokenText.size(), 4u);
}

}  // namespace
