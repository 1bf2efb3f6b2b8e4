#include "listgen/list_options.h"

#include <gtest/gtest.h>

namespace listgen {
namespace {

TEST(ListOptionsTest, StartsInPartModeWithTheLibraryCheckOff) {
    const ListOptions options;
    EXPECT_EQ(options.Kind(), ListKind::Parts);
    EXPECT_EQ(options.OptionChecked(), (std::array<bool, 4>{true, true, true, false}));
    EXPECT_TRUE(options.ListAllFiles());
    EXPECT_FALSE(options.ConfirmLongRun());
    EXPECT_EQ(options.DefaultListFile(), "PartList.Txt");
}

TEST(ListOptionsTest, AUsedInListingOverAllFilesAsksFirst) {
    ListOptions options;
    options.ChooseMode(2);
    EXPECT_TRUE(options.SimCodeColumn());
    EXPECT_TRUE(options.UsedInColumn());
    EXPECT_TRUE(options.ConfirmLongRun());
    options.SetOption(1, false);
    EXPECT_FALSE(options.ConfirmLongRun());
    options.SetOption(1, true);
    EXPECT_TRUE(options.ConfirmLongRun());
    options.ChooseSelection(1);
    EXPECT_FALSE(options.ConfirmLongRun());
    options.ChooseMode(3);  // the selection stays, so no confirmation
    EXPECT_FALSE(options.ListAllFiles());
    EXPECT_TRUE(options.UsedInColumn());
    EXPECT_FALSE(options.ConfirmLongRun());
    EXPECT_FALSE(options.SimCodeColumn());
    EXPECT_EQ(options.DefaultListFile(), "PackList.Txt");
    options.ChooseSelection(0);
    EXPECT_TRUE(options.ConfirmLongRun());
}

TEST(ListOptionsTest, EachModeShowsItsOwnBoxes) {
    ListOptions options;
    options.ChooseMode(3);
    const auto boxes = options.Boxes();
    EXPECT_EQ(boxes[0].Caption, "'Used in Part' List");
    EXPECT_TRUE(boxes[1].Visible);
    EXPECT_FALSE(boxes[2].Visible);
    options.ChooseMode(1);
    EXPECT_EQ(options.Boxes()[3].Id, 3113);
    EXPECT_FALSE(options.UsedInColumn());
}

}  // namespace
}  // namespace listgen
