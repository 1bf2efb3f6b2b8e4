#include "editor/workspace/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace editor {
namespace {

TEST(ValText, ReadsTheLeadingNumberLeniently) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {"1,5", 1.5},         {"2,5,7", 2.5}, {"12abc", 12},  {"abc", 0},
        {" 1 2", 12},  {"-0.889mm", -0.889}, {"+3", 3},      {"&H1F", 31},   {"&O17", 15},
        {"1E3", 1000}, {"1D2", 100},         {"2e", 2},      {"1.2.3", 1.2}, {"1e999", 0},
        {"\t7\n", 7},  {".5", 0.5},          {"-", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ValText(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundToInt32, SendsHalvesToTheEvenNeighbourAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(3.5), 4);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt32(2.4999), 2);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(RoundToInt32(-2147483648.0), -2147483647 - 1);
    EXPECT_FALSE(RoundToInt32(2147483647.5));
    EXPECT_FALSE(RoundToInt32(-2147483649.0));
    EXPECT_FALSE(RoundToInt32(std::nan("")));
}

TEST(FormatNumber, ShowsMandatoryAndOptionalDecimals) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1.0, "#0.0000#", "1.0000"},  {0.12345, "#0.0000#", "0.12345"},  {0.123456, "#0.0000#", "0.12346"},
        {-0.5, "###0.000", "-0.500"}, {1234.5, "###0.000", "1234.500"},  {90.0, "##0.0#", "90.0"},
        {12.345, "##0.0#", "12.35"},  {-0.000001, "#0.0000#", "0.0000"}, {0.25, "#.00", ".25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << ' ' << c.pattern;
}

}  // namespace
}  // namespace editor
