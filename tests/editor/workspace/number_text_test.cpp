/*
 * Runs ValText over a table of texts, from plain numbers to malformed ones.
 */
#include "editor/workspace/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace editor {
namespace {

TEST(ValText, ReadsTheLeadingNumberLeniently) {
    // Blanks inside a number are skipped, a comma counts as the decimal point, a second separator
    // ends the number, and an overflowing exponent gives 0.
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

}  // namespace
}  // namespace editor
