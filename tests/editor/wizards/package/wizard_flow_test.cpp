/*
 * Runs the wizard's page rules on a WizardState with no window. First-page values go in through
 * TakeFirstPageValues, the Leave functions check a page and say whether it may be left, and
 * SetUpPadsGrid turns a padstack choice into the pad table. The state carries everything between
 * these calls, so a test can step back and forth and see which changes throw the built grid away.
 */
#include "editor/wizards/package/wizard_flow.h"

#include <gtest/gtest.h>

namespace editor::wizards {
namespace {

PadstackChoice Library() {
    PadstackChoice choice;
    choice.ChosenPadstackName = "RND60H32";
    choice.ChosenPadstackRef = "RND60H32/lib";
    choice.ChosenPadstackLibrary = "a.lib";
    choice.ChosenPadstackKind = kLibraryPadstack;
    return choice;
}

WizardState Named(std::string name, std::int32_t pins, std::int32_t type) {
    WizardState state;
    state.PackageName = std::move(name);
    TakeFirstPageValues(state, pins, type);
    return state;
}

TEST(WizardFlow, FirstPageWantsANameAndPinsThatFitTheType) {
    WizardState state = Named("  ", 14, kDip);
    // A name of blanks counts as none. The 14 pins would pass, so the focus shows that the name
    // was refused.
    EXPECT_EQ(LeaveNamePage(state).Focus, WizardField::PackageName);
    state = Named("DIP", 0, kDip);
    EXPECT_EQ(LeaveNamePage(state).Focus, WizardField::PinCount);
    state = Named("TO", 1, kToSeries);
    EXPECT_EQ(LeaveNamePage(state).Message, kMsgPinsMoreThanOne);
    state = Named("DIP", 14, kDip);
    EXPECT_TRUE(LeaveNamePage(state).Passed);
}

TEST(WizardFlow, PadstackDialogOnlyWhileThePadsAreNotBuilt) {
    WizardState state = Named("DIP14", 14, kDip);
    ASSERT_TRUE(LeaveNamePage(state).Passed);
    EXPECT_TRUE(LeaveDimensionsPage(state).PadstackDialog);
    EXPECT_FALSE(SetUpPadsGrid(state, std::nullopt));  // cancelled: the dialog comes again
    EXPECT_TRUE(LeaveDimensionsPage(state).PadstackDialog);
    ASSERT_TRUE(SetUpPadsGrid(state, Library()));
    EXPECT_EQ(state.Pads[14].PadstackRef, "RND60H32/lib");
    // Back to the first page and on again unchanged: the grid stays.
    ASSERT_TRUE(LeaveNamePage(state).Passed);
    EXPECT_FALSE(LeaveDimensionsPage(state).PadstackDialog);
    // A new pin count clears the table and with it the built grid.
    TakeFirstPageValues(state, 16, kDip);
    EXPECT_FALSE(state.PadGridBuilt);
    EXPECT_TRUE(state.Pads[1].PadstackRef.empty());
    ASSERT_TRUE(LeaveNamePage(state).Passed);
    EXPECT_TRUE(LeaveDimensionsPage(state).PadstackDialog);
}

TEST(WizardFlow, DimensionsPageChecksAndTheGridsRotations) {
    WizardState state = Named("PGA", 20, kPinGridArray);
    state.Params.BottomRowPins = 7;
    // 20 pins cannot fill whole rows of 7: two rows leave 6 over.
    EXPECT_EQ(LeaveDimensionsPage(state).Message, kMsgPgaShape);
    state = Named("TO", 8, kToSeries);
    state.Params.PadAngleStep = 45;
    state.Params.PadCircleRadius = 100;
    ASSERT_TRUE(LeaveDimensionsPage(state).Passed);
    ASSERT_TRUE(SetUpPadsGrid(state, Library()));
    // Pad 8 lies seven steps of 45 degrees past pad 1, hence 315.
    EXPECT_EQ(state.Pads[8].PadRotation, 315);
    state = Named("PLCC", 16, kPlcc);
    ASSERT_TRUE(SetUpPadsGrid(state, Library()));
    // 16 pins make four a side, so pad 5 opens the second side and is turned by 90.
    EXPECT_EQ(state.Pads[5].PadRotation, 90);
    EXPECT_EQ(state.Pads[1].PadRotation, 0);
}

TEST(WizardFlow, ResetKeepsOnlyTheToValues) {
    WizardState state = Named("TO", 8, kToSeries);
    state.Params.PadAngleStep = 45;
    state.Params.PadCircleRadius = 100;
    // RowPitch and ExplicitPads get values here because a fresh state would pass the checks for
    // cleared ones anyway.
    state.Params.RowPitch = 7;
    state.ExplicitPads = true;
    ResetWizard(state);
    EXPECT_EQ(state.Params.PinCount, 0);
    EXPECT_EQ(state.Params.RowPitch, 0);
    EXPECT_EQ(state.Params.PadAngleStep, 45);
    EXPECT_EQ(state.Params.PadCircleRadius, 100);
    EXPECT_FALSE(state.ExplicitPads);
    EXPECT_TRUE(state.Pads.empty());
    EXPECT_FALSE(state.Memory.ParamsRemembered);
}

}  // namespace
}  // namespace editor::wizards
