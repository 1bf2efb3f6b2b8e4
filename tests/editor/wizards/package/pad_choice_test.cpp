/*
 * Checks how a padstack choice is written into a range of pad rows and how pad rotations are set
 * and read. AssignChoice takes the choice, a cancelled flag, a flag for an explicit padstack, the
 * table and the first and last row, both included. It returns false and leaves the rows alone when
 * there is nothing to assign. The tests fill rows first and assign again, since what survives an
 * assignment matters as much as what is written.
 */
#include "editor/wizards/package/pad_choice.h"

#include <gtest/gtest.h>

namespace editor::wizards {
namespace {

PadstackChoice LibraryChoice(std::string library) {
    PadstackChoice choice;
    choice.ChosenPadstackName = "RND60H32";
    choice.ChosenPadstackRef = "RND60H32/lib";
    choice.ChosenPadstackLibrary = std::move(library);
    choice.ChosenPadstackKind = kLibraryPadstack;
    choice.ChosenHoleDiameter = 81280;
    return choice;
}

TEST(PadChoice, LibraryChoiceKeepsItsWholePathAndTheRotation) {
    const std::string path = "/home/user/libraries/a folder with a rather long name/PADSTACK.PADSTACK";
    PadTable pads(5);
    pads[2].PadRotation = 90;
    ASSERT_TRUE(AssignChoice(LibraryChoice(path), false, false, pads, 2, 3));
    EXPECT_EQ(pads[2].PadstackLibrary, path);
    EXPECT_EQ(pads[2].PadRotation, 90);
    EXPECT_EQ(pads[3].HoleDiameter, 81280);
    EXPECT_TRUE(pads[1].PadstackRef.empty());
    EXPECT_TRUE(pads[4].PadstackRef.empty());
}

TEST(PadChoice, CancelledOrEmptyChoiceKeepsTheAssignments) {
    PadTable pads(3);
    ASSERT_TRUE(AssignChoice(LibraryChoice("a.lib"), false, false, pads, 1, 2));
    PadstackChoice none;
    EXPECT_FALSE(AssignChoice(none, false, false, pads, 1, 2));
    EXPECT_FALSE(AssignChoice(LibraryChoice("b.lib"), true, false, pads, 1, 2));
    EXPECT_EQ(pads[1].PadstackLibrary, "a.lib");
    EXPECT_FALSE(AssignChoice(LibraryChoice("b.lib"), false, false, pads, 3, 9));  // no such rows
}

TEST(PadChoice, ExplicitChoiceReplacesAnEarlierLibraryPadstack) {
    PadTable pads(2);
    ASSERT_TRUE(AssignChoice(LibraryChoice("a.lib"), false, false, pads, 1, 1));
    PadstackChoice made;
    made.ChosenPadstackRef = "RND60H32/lib";  // left over from the earlier choice
    made.ChosenLayerRows = 31;
    made.ChosenLayers[0] = {" ROUND ", 150, 150};
    made.ChosenLayersXY[0] = {"RECT", 1, 1};
    ASSERT_TRUE(AssignChoice(made, false, true, pads, 1, 1));
    EXPECT_TRUE(pads[1].PadstackRef.empty());
    EXPECT_EQ(pads[1].PadLayers[0], (WizardLayerShape{"ROUND", 150, 150}));
    // The row count selects the source: 31 copies from ChosenLayers, 16 from ChosenLayersXY. That
    // is why slot 0 turns from ROUND to RECT, and why the shape put into ChosenLayers[20] never
    // reaches the pad.
    made.ChosenLayerRows = 16;
    made.ChosenLayers[20] = {"ROUND", 5, 5};
    ASSERT_TRUE(AssignChoice(made, false, true, pads, 1, 1));
    EXPECT_EQ(pads[1].PadLayers[0].ShapeName, "RECT");
    EXPECT_EQ(pads[1].PadLayers[20].SizeX, 0);  // slots past 16 keep what they held
}

TEST(PadChoice, RotationsOfThePadsPage) {
    PadTable pads(9);
    // The step is rounded before it is multiplied: pad 8 is seven steps from pad 1, and 7 * 22 =
    // 154, not 157.5.
    SetToRotations(pads, 8, 22.5);  // 22 to the even neighbour
    EXPECT_EQ(pads[8].PadRotation, 154);
    SetToRotations(pads, 8, 45);
    EXPECT_EQ(pads[8].PadRotation, 315);
    bool accepted = true;
    EXPECT_EQ(ReadPadRotation(400, accepted), 0);
    EXPECT_FALSE(accepted);
    // A refused 0 and a refused 400 both return 0, so only the flag tells the caller that the
    // input was rejected.
    EXPECT_EQ(ReadPadRotation(0, accepted), 0);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(ReadPadRotation(45, accepted), 45);
    EXPECT_TRUE(accepted);
}

}  // namespace
}  // namespace editor::wizards
