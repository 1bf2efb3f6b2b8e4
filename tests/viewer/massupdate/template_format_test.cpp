// Reading the lines of a mass update template and merging a part line into a part's text.
#include <gtest/gtest.h>

#include "viewer/massupdate/template_format.h"

namespace massupdate {
namespace {

// A string rather than a character, so that it can be joined to literals. It is also kept apart
// from them because a hex escape takes in all hex digits that follow: "\x80" and "CODE" in one
// literal would not give byte 128.
const std::string kSep = "\x80";

std::optional<PartLine> Parse(std::string_view line) {
    PartLine part;
    if (!ParsePartLine(line, part)) return std::nullopt;
    return part;
}

std::optional<std::string> Merge(std::string_view partText, const std::vector<std::string>& values) {
    const std::vector<std::string_view> views(values.begin(), values.end());
    // The old content shows that a successful merge replaces the text rather than adding to it.
    std::string text = "left from before";
    if (!MergePartText(partText, views, text)) return std::nullopt;
    return text;
}

using Views = std::vector<std::string_view>;

TEST(ParseSeparatedListTest, SplitsAtEverySeparatorWithoutQuoting) {
    struct Case {
        std::string Text;
        std::vector<std::string> Fields;
    };
    const Case cases[] = {
        {"a||b", {"a", "", "b"}},
        {"", {""}},
        {"word|", {"word", ""}},
        {"\"x|y\"", {"\"x", "y\""}},
        {"TTL.PART.BAK", {"TTL", "PART", "BAK"}},
    };
    for (const Case& c : cases) {
        // A dot in the text selects the dot as separator, otherwise the bar is used. Fields count
        // from 1, and entry 0 of TokenValue holds their number, so an empty text still gives one
        // empty field and "word|" gives two.
        const common::TokenList list =
            ParseSeparatedList(c.Text, c.Text.find('.') != std::string::npos ? '.' : '|');
        ASSERT_EQ(list.Count(), static_cast<int>(c.Fields.size())) << c.Text;
        EXPECT_EQ(list.TokenValue[0], static_cast<float>(c.Fields.size()));
        for (std::size_t i = 0; i < c.Fields.size(); ++i)
            EXPECT_EQ(list.Text(static_cast<int>(i) + 1), c.Fields[i]);
    }
    // A decimal comma is read like a point: field 2, "3,5", has the value 3.5.
    EXPECT_FLOAT_EQ(ParseSeparatedList("12|3,5", '|').Value(2), 3.5f);
}

// The slash decides before the keyword, so "/library:x" is a comment. A capital L makes the line a
// part line, and so do blanks alone, since only a line of no characters is empty. The path loses
// the blanks around it.
TEST(TemplateLineTest, ClassifiesInOrderAndKeepsLibraryCaseSensitive) {
    EXPECT_EQ(ClassifyTemplateLine(""), TemplateLine::Empty);
    EXPECT_EQ(ClassifyTemplateLine("/library:x"), TemplateLine::Comment);
    EXPECT_EQ(ClassifyTemplateLine("library: /lib/TTL.PART "), TemplateLine::Library);
    EXPECT_EQ(ClassifyTemplateLine("Library:/lib/TTL.PART"), TemplateLine::Part);
    EXPECT_EQ(ClassifyTemplateLine("   "), TemplateLine::Part);
    EXPECT_EQ(LibraryLinePath("library: /lib/TTL.PART "), "/lib/TTL.PART");
}

TEST(TemplateLineTest, PartLinesNeedABlankAndAtMostThreeFields) {
    const auto example = Parse("5400 Quad 2I/P NAND Gate|SN5400P|@2NAND");
    ASSERT_TRUE(example);
    EXPECT_EQ(example->PartName, "5400");
    EXPECT_EQ(example->Values, (Views{"Quad 2I/P NAND Gate", "SN5400P", "@2NAND"}));
    // No blank means no values, so the line is refused. Three bars make four fields, one more than
    // allowed, even if all of them are empty as in "7400 |||".
    EXPECT_FALSE(Parse("7400"));
    EXPECT_FALSE(Parse("7400 |||"));
    EXPECT_FALSE(Parse("7400 a|b|c|"));
    const auto blanks = Parse("   ");
    ASSERT_TRUE(blanks);
    EXPECT_EQ(blanks->PartName, "");
    EXPECT_EQ(Parse("7400  Gate  | ^ ")->Values, (Views{"Gate", "^"}));
    // One line after another into the same part line: nothing of a longer one stays.
    PartLine reused;
    ASSERT_TRUE(ParsePartLine("74LS00 Quad NAND gate|SN74LS00N|@2NAND", reused));
    ASSERT_TRUE(ParsePartLine("7402 Nor", reused));
    EXPECT_EQ(reused.PartName, "7402");
    EXPECT_EQ(reused.Values, Views{"Nor"});
}

TEST(MergePartTextTest, EmptyKeepsCaretEmptiesTextReplaces) {
    struct Case {
        std::string Text;
        std::vector<std::string> Values;
        std::string Expected;
    };
    // Missing values work like empty ones, and a fourth string in the part stays as it is. Two
    // carets on a part with two strings leave "DIP14" without its blank or separators, but an
    // emptied string in the middle keeps its separator, so that "SIM" remains the third.
    const Case cases[] = {
        {"DIP14 Old" + kSep + "CODE" + kSep + "SIM",
         {"New name"},
         "DIP14 New name" + kSep + "CODE" + kSep + "SIM"},
        {"DIP14 Old" + kSep + "CODE" + kSep + "SIM", {"", "^", ""}, "DIP14 Old" + kSep + kSep + "SIM"},
        {"DIP14 Old" + kSep + "CODE", {"^", "^"}, "DIP14"},
        {"DIP14", {"", "X1"}, "DIP14 " + kSep + "X1"},
        {"DIP14 a" + kSep + "b" + kSep + "c" + kSep + "extra",
         {"", "", "C"},
         "DIP14 a" + kSep + "b" + kSep + "C" + kSep + "extra"},
        {"DIP14", {"", "", ""}, "DIP14"},
    };
    for (const Case& c : cases) EXPECT_EQ(Merge(c.Text, c.Values), c.Expected) << c.Text;
    // A value with the separator byte (as an en dash in UTF-8 holds) would split into two strings.
    std::string text = "kept";
    // Calls MergePartText directly, since the helper returns no text on failure and couldn't show
    // that the old one is left alone.
    EXPECT_FALSE(MergePartText("DIP14 a", Views{"Quad \xE2\x80\x93 NAND"}, text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(Merge("DIP14 a", {"", std::string("SN\0"
                                                   "7400",
                                                   7)}));
}

TEST(MergePartTextTest, AValueThePartCannotHoldIsNamedByItsFault) {
    struct Case {
        std::string Value;
        ValueFault Fault;
    };
    // A tab is allowed; NUL, CR and LF are not. The strings with a NUL need their length, 2 + 1 +
    // 4 = 7, and are written in two pieces because "\07400" would be read as the octal escape \074
    // and "00".
    const Case cases[] = {
        {"SN7400 \xE2\x82\xAC 1\t2", ValueFault::None},  // a euro sign in UTF-8 has no byte 128
        {"\xE2\x80\x93", ValueFault::Separator},
        {std::string("SN\0"
                     "7400",
                     7),
         ValueFault::Control},
        {"two\rlines", ValueFault::Control},
        {"two\nlines", ValueFault::Control},
        {"\x80\n", ValueFault::Separator},
    };
    for (const Case& c : cases) EXPECT_EQ(FindValueFault(c.Value), c.Fault) << c.Value;
    // For a list the fault of a bad value is reported, wherever it stands, and an empty value is
    // no fault.
    EXPECT_EQ(FindValueFault(Views{"ok", "", "bad\n"}), ValueFault::Control);
    EXPECT_EQ(ValueFaultText(ValueFault::Control), "a control character (NUL, CR or LF)");
    EXPECT_EQ(ValueFaultText(ValueFault::Separator), "character 128, which separates the part's strings");
}

TEST(MergePartTextTest, TheCodeIsTheSecondStringWhateverTheTextHolds) {
    // A part without strings gets a blank and an empty first string, so that the code lands in
    // second place. Emptying the code leaves its separator, which keeps "S" third.
    EXPECT_EQ(SetExtCode("DIP14", "K1"), "DIP14 " + kSep + "K1");
    EXPECT_EQ(SetExtCode("DIP14 Full", "K1"), "DIP14 Full" + kSep + "K1");
    EXPECT_EQ(SetExtCode("DIP14 F" + kSep + "OLD" + kSep + "S" + kSep + "X", ""),
              "DIP14 F" + kSep + kSep + "S" + kSep + "X");
    EXPECT_FALSE(SetExtCode("DIP14 F",
                            "K\x80"
                            "1"));
}

// Dots at the start are skipped before the name is cut at the next one: "..OLD.PART" gives "OLD".
// If nothing but dots is there, "TEMPLATE" stands in. Blanks, quotes and a leading dash are kept
// as they are.
TEST(TemplateWriterTest, OffersTheNameBeforeTheFirstDot) {
    EXPECT_EQ(DefaultTemplateName("TTL.PART"), "TTL.txt");
    EXPECT_EQ(DefaultTemplateName("MY.OLD.PART"), "MY.txt");
    EXPECT_EQ(DefaultTemplateName("-n a'b\".PART"), "-n a'b\".txt");
    // Never the hidden ".txt".
    EXPECT_EQ(DefaultTemplateName(".PART"), "PART.txt");
    EXPECT_EQ(DefaultTemplateName("..OLD.PART"), "OLD.txt");
    EXPECT_EQ(DefaultTemplateName("..."), "TEMPLATE.txt");
    EXPECT_EQ(TemplateHeader().size(), 6U);
    EXPECT_EQ(TemplateHeader()[0], "/This is a facility to update Zuzud32 Part Library ");
    EXPECT_EQ(LibraryLine("/lib/TTL.PART"), "library:/lib/TTL.PART");
}

}  // namespace
}  // namespace massupdate
