/*
 * Checks how UnpackWholeList splits a comma-separated command into texts and rounded values, with
 * entry 0 of the values holding the field count and the field texts starting at entry 1.
 */
#include "listgen/whole_list.h"

#include <gtest/gtest.h>

namespace listgen {
namespace {

struct SplitCase {
    std::string_view Text;
    std::vector<std::string> Fields;
};

class WholeListTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WholeListTest, SplitsAsTheHostWritesCommands) {
    const auto list = UnpackWholeList(GetParam().Text);
    EXPECT_EQ(std::vector<std::string>(list.TokenText.begin() + 1, list.TokenText.end()), GetParam().Fields);
    EXPECT_EQ(list.TokenValue[0], static_cast<float>(GetParam().Fields.size()));
}

// A trailing comma opens an empty last field, but not after a quoted one; a field whose quote is
// never closed runs to the end of the text.
INSTANTIATE_TEST_SUITE_P(Cases, WholeListTest,
                         ::testing::Values(SplitCase{"All,MN", {"All", "MN"}},
                                           SplitCase{"A,,B", {"A", "", "B"}},
                                           SplitCase{"A,B,", {"A", "B", ""}}, SplitCase{"", {""}},
                                           SplitCase{"\"x,y\",2", {"x,y", "2"}},
                                           SplitCase{"A,\"B\",", {"A", "B"}}, SplitCase{"A,\"", {"A", "\""}},
                                           SplitCase{"KVXLIBDC,\"EX", {"KVXLIBDC", "EX"}}));

TEST(WholeListValuesTest, ValuesAreWholeNumbersHalvesToEven) {
    // A comma outside quotes separates, so 1,5 is two fields and the count is 6.
    const auto list = UnpackWholeList("2.5,3.5,-1.5,7,1,5");
    EXPECT_EQ(list.TokenValue, (std::vector<float>{6, 2, 4, -2, 7, 1, 5}));
}

}  // namespace
}  // namespace listgen
