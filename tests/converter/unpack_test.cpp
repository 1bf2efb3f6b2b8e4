/*
 * Checks how a comma-separated line is cut into fields and how each field reads as a number.
 * Fields runs three ways of unpacking on its line and compares them: Unpack returning a list,
 * Unpack filling a reused LineFields, and UnpackTexts, which leaves the numbers at 0. Fields are
 * numbered from 1; the value at 0 is the field count.
 */
#include "converter/unpack.h"

#include <gtest/gtest.h>

namespace converter {
namespace {

std::vector<std::string> Fields(std::string_view line) {
    const common::TokenList list = Unpack(line);
    EXPECT_EQ(list.Value(0), static_cast<float>(list.Count()));
    // The same as views, into fields that held a longer line before: nothing of that line is left.
    LineFields reused;
    // Fourteen fields, more than in any case below, so a text or value left over would show just
    // past the new count.
    Unpack("x,\"y, z\",1,2,3,4,5,6,7,8,9,10,11,12", reused);
    Unpack(line, reused);
    EXPECT_EQ(reused.Count(), list.Count()) << line;
    // Index 0 and the index after the last field are read too; both forms must agree there as
    // well.
    for (int i = 0; i <= list.Count() + 1; ++i) {
        EXPECT_EQ(reused.Text(i), list.Text(i)) << line << " field " << i;
        EXPECT_EQ(reused.Value(i), list.Value(i)) << line << " field " << i;
    }
    // The texts alone give the same fields, every number 0.
    UnpackTexts(line, reused);
    EXPECT_EQ(reused.Count(), list.Count()) << line;
    for (int i = 1; i <= list.Count(); ++i) {
        EXPECT_EQ(reused.Text(i), list.Text(i)) << line << " field " << i;
        EXPECT_EQ(reused.Value(i), 0.0f) << line << " field " << i;
    }
    return {list.TokenText.begin() + 1, list.TokenText.end()};
}

TEST(Unpack, SplitsPlainAndQuotedFields) {
    using V = std::vector<std::string>;
    // A quote opens a quoted field only as its first character, and closes it only before a comma
    // or the line's end, so "x"U?"y" keeps its inner quotes. A comma at the end adds an empty
    // field after b, but none after a quoted field.
    const std::pair<const char*, V> cases[] = {
        {"@E,1,0,100,-50,90,3,2", {"@E", "1", "0", "100", "-50", "90", "3", "2"}},
        {"a,b,", {"a", "b", ""}},
        {"abc", {"abc"}},
        {"", {""}},
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"only\"", {"only"}},
        {"\"only\",", {"only"}},
        {"a,b\"c,d", {"a", "b\"c", "d"}},
        {"\"", {"\""}},
        {"\"x\"U?\"y\"", {"x\"U?\"y"}},
        {"a,\"open, rest", {"a", "open, rest"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(Fields(line), fields) << line;
}

// 16777217 is 2^24 + 1, which a float cannot hold, so it becomes 16777216. Reading stops where the
// number ends (12cd gives 12), and a comma inside quotes counts as a decimal point.
TEST(Unpack, ValuesAreReadAsNumbersInSinglePrecision) {
    // Each field with the value it gives; the fields make one line, at commas.
    const std::pair<const char*, float> cases[] = {
        {"@E", 0.0f},
        {"100", 100.0f},
        {"-50", -50.0f},
        {"+5", 5.0f},
        {"ab", 0.0f},
        {"12cd", 12.0f},
        {" 7", 7.0f},
        {"-", 0.0f},
        {"\"1,5\"", 1.5f},
        {"16777217", 16777216.0f},
        {"123456789012345", 123456789012345.0f},
        {"12345678901234567", 12345678901234567.0f},
        {"2.5", 2.5f},
        {"-3E2", -300.0f},
        {"&H10", 16.0f},
    };
    std::string line;
    for (const auto& [field, value] : cases) line += (line.empty() ? "" : ",") + std::string(field);
    const common::TokenList list = Unpack(line);
    ASSERT_EQ(list.Count(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(list.Value(0), static_cast<float>(std::size(cases)));
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Value(i + 1), cases[i].second) << cases[i].first;
}

}  // namespace
}  // namespace converter
