/*
 * Checks that a line is cut at its separators into pieces with a number read from them, and that
 * blanks and decimal commas in a text are rewritten. Slot 0 of both lists is a header, an empty
 * text and the piece count, so the pieces start at index 1.
 */
#include "editor/workspace/comma_tokens.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(ParseCommaTokens, SplitsAtEveryCommaWithoutTrimmingOrQuoting) {
    const struct {
        const char* line;
        std::vector<std::string> tokens;
        std::vector<double> values;
    } cases[] = {
        {"", {""}, {0}},
        {"ab,", {"ab", ""}, {0, 0}},
        {"1,,2.5", {"1", "", "2.5"}, {1, 0, 2.5}},
        {" 7,\"a,b\"", {" 7", "\"a", "b\""}, {7, 0, 0}},
    };
    for (const auto& c : cases) {
        const CommaList list = ParseCommaTokens(c.line);
        ASSERT_EQ(list.Count(), c.tokens.size()) << c.line;
        EXPECT_EQ(list.CommaTokens[0], "");
        EXPECT_EQ(list.CommaValues[0], static_cast<double>(c.tokens.size()));
        for (std::size_t i = 0; i < c.tokens.size(); ++i) {
            EXPECT_EQ(list.CommaTokens[i + 1], c.tokens[i]) << c.line;
            EXPECT_DOUBLE_EQ(list.CommaValues[i + 1], c.values[i]) << c.line;
        }
    }
}

TEST(SplitFields, SplitsAtAnySeparatorByTheSameRules) {
    // The separator after x opens a third field, which is empty, so a closing separator adds to
    // the count.
    const CommaList list = SplitFields(
        "10\x80"
        "x\x80",
        '\x80');
    ASSERT_EQ(list.Count(), 3U);
    EXPECT_EQ(list.CommaTokens[2], "x");
    EXPECT_EQ(list.CommaTokens[3], "");
    EXPECT_DOUBLE_EQ(list.CommaValues[1], 10);
}

TEST(TextRoutines, StripBlanksAndCommaToPoint) {
    std::string text = " a b  c ";
    StripBlanks(text);
    EXPECT_EQ(text, "abc");
    // Just the first comma is taken as the decimal point; the one before 7 stays.
    EXPECT_EQ(CommaToPoint("1,5,7"), "1.5,7");
    EXPECT_EQ(CommaToPoint("15"), "15");
}

}  // namespace
}  // namespace editor
