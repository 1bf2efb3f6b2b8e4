/*
 * Checks how simulation code rows are written and parsed back, which typed codes are accepted, and
 * how a model is looked up by its code.
 */
#include "common/sim_code_rows.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(SimCodeRows, LinesAndTypedCodes) {
    EXPECT_EQ(SimCodeLine({12, "RES", 2, "A,B"}), "+     12  RES");
    EXPECT_EQ(SimCodeLine({-7, "MOS", 3, ""}), "-      7  MOS");
    EXPECT_EQ(CodeOfLine("-      7  MOS"), -7);
    EXPECT_EQ(CodeOfLine("+     12  RES"), 12);
    EXPECT_EQ(ReadTypedSimCode("10000"), 10000);
    // The limit is not applied to the rounded result: 10000.7 passes and becomes 10001, while a
    // typed 10001 is refused.
    EXPECT_EQ(ReadTypedSimCode("10000.7"), 10001);
    EXPECT_EQ(ReadTypedSimCode("-10000.5"), -10000);
    EXPECT_FALSE(ReadTypedSimCode("10001"));
    EXPECT_EQ(ReadTypedSimCode("-10000"), -10000);
    EXPECT_EQ(ReadTypedSimCode(""), 0);
}

TEST(SimCodeRows, FindsTheFirstModelOfACodePastThePlaceholder) {
    // The empty first row is the placeholder, which a search for code 0 must not return.
    const SimModelTable models{{}, {5, "A", 2, "X,Y"}, {5, "B", 2, "X,Y"}};
    ASSERT_NE(FindSimModel(models, 5), nullptr);
    EXPECT_EQ(FindSimModel(models, 5)->Name, "A");
    EXPECT_EQ(FindSimModel(models, 0), nullptr);
}

}  // namespace
}  // namespace common
