#include "converter/unpack.h"

#include <gtest/gtest.h>

namespace converter {
namespace {

std::vector<std::string> Fields(std::string_view line) {
    const common::TokenList list = Unpack(line);
    EXPECT_EQ(list.Value(0), static_cast<float>(list.Count()));
    // The same into a list that held a longer line before: nothing of that line is left.
    common::TokenList reused = Unpack("x,\"y, z\",1,2,3,4,5,6,7,8,9,10,11,12");
    Unpack(line, reused);
    EXPECT_EQ(reused.TokenText, list.TokenText) << line;
    EXPECT_EQ(reused.TokenValue, list.TokenValue) << line;
    return {list.TokenText.begin() + 1, list.TokenText.end()};
}

TEST(Unpack, SplitsPlainAndQuotedFields) {
    using V = std::vector<std::string>;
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

TEST(Unpack, ValuesAreReadAsNumbersInSinglePrecision) {
    const common::TokenList list = Unpack("@E,1,100,-50,ab,12cd, 7,\"1,5\",16777217");
    EXPECT_EQ(list.Value(0), 9.0f);
    EXPECT_EQ(list.Value(3), 100.0f);
    EXPECT_EQ(list.Value(4), -50.0f);
    EXPECT_EQ(list.Value(5), 0.0f);
    EXPECT_EQ(list.Value(6), 12.0f);
    EXPECT_EQ(list.Value(7), 7.0f);
    EXPECT_EQ(list.Value(8), 1.5f);
    EXPECT_EQ(list.Value(9), 16777216.0f);
}

}  // namespace
}  // namespace converter
