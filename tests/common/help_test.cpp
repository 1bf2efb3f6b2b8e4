/*
 * Pins down how four menu numbers become one help topic number, when that number is stored or
 * shown, and how the help file's path is built. The free functions are called directly. The
 * stateful part runs against recording fakes, from which a test reads back the shown topics and
 * message boxes.
 */
#include <gtest/gtest.h>

#include "common/help_context.h"
#include "fakes.h"

namespace {

TEST(HelpContextId, NumbersTheCommandTreeDepthFirst) {
    struct Case {
        int M, S, T, U, Id;
    };
    // A tool takes 1 + 11 = 12 numbers, a submenu 1 + 11 * 12 = 133 and a menu 1 + 100 * 133 =
    // 13301, so (1, 7, 0, 0) is 2 + 6 * 133 = 800. A zero above a nonzero number gives 0.
    const Case cases[] = {{1, 0, 0, 0, 1},          {1, 1, 0, 0, 2},   {1, 1, 1, 0, 3},  {1, 1, 1, 1, 4},
                          {2, 0, 0, 0, 13302},      {1, 2, 0, 0, 135}, {1, 1, 2, 0, 15}, {1, 0, 3, 0, 0},
                          {0, 1, 0, 0, 0},          {1, 7, 0, 0, 800}, {0, 0, 0, 0, 0},  {1, 1, 0, 2, 0},
                          {11, 100, 11, 11, 146311}};
    for (const Case& c : cases)
        EXPECT_EQ(common::HelpContextId(c.M, c.S, c.T, c.U), c.Id) << c.M << c.S << c.T << c.U;
}

class HelpTest : public ::testing::Test {
  protected:
    support::RecordingHelp display;
    support::RecordingBoxes boxes;
    common::HelpContextState help{display, boxes};
};

TEST_F(HelpTest, NumbersAboveTheirLimitsKeepTheContext) {
    help.HelpContext = 42;
    help.SetHelpContext(12, 101, 0, 0, true);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Menu No: exceeds 11 SubMenu No. exceeds 100");
    EXPECT_EQ(help.HelpContext, 42);
    EXPECT_TRUE(display.Topics.empty());
    EXPECT_EQ(common::HelpNumbersMessage(1, 1, 12, 12), " Tool No: exceeds 11 SubTool No: exceeds 11");
    // Only the upper limits are reported; negative numbers yield no text.
    EXPECT_EQ(common::HelpNumbersMessage(-5, -5, -5, -5), "");
}

TEST_F(HelpTest, AutomaticHelpShowsTheTopicAtOnce) {
    help.HelpFile = "/opt/zuz/KVXLIBSV.HLP";
    help.SetHelpContext(1, 7, 0, 0, false);
    EXPECT_EQ(help.HelpContext, 800);
    EXPECT_TRUE(display.Topics.empty());
    help.SetHelpContext(1, 7, 0, 0, true);
    ASSERT_EQ(display.Topics.size(), 1u);
    EXPECT_EQ(display.Topics[0].second, 800);
    EXPECT_EQ(display.Positioned, 1);
    help.HelpContext = 0;
    help.ShowContextHelp();
    EXPECT_EQ(display.Topics.back(), std::make_pair(std::string("/opt/zuz/KVXLIBSV.HLP"), 0));
}

}  // namespace

namespace {

TEST(HelpFilePath, JoinsFolderAndProgramName) {
    EXPECT_EQ(common::HelpFilePath("/opt/zuzud32", "KVXLIBSV"), "/opt/zuzud32/KVXLIBSV.HLP");
    EXPECT_EQ(common::HelpFilePath("/opt/zuzud32/", "KVXLIBSV"), "/opt/zuzud32/KVXLIBSV.HLP");
    EXPECT_EQ(common::HelpFilePath("/", "KVXLIBSV"), "/KVXLIBSV.HLP");
}

}  // namespace
