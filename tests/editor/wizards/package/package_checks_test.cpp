/*
 * Checks the wizard's input rules on plain values, without a kernel or a design. The Check
 * functions return an optional message code, empty when the input passes, while the Accept
 * functions answer yes or no for a single field. Where several rules apply, the expected code also
 * fixes which rule is tested first. Only ParamMemory keeps state between calls, so the order of
 * calls matters in its test.
 */
#include "editor/wizards/package/package_checks.h"

#include <gtest/gtest.h>

namespace editor::wizards {
namespace {

struct PinCase {
    std::int32_t Type;
    std::int32_t Pins;
    std::int32_t Message;  // 0: passes
};

// PLCC with 4 pins gets 129 although 4 divides evenly, so the minimum comes before the
// multiple-of-four rule. A zigzag grid of 24 is refused while 28 passes: a multiple of four is not
// enough there.
TEST(PackageChecks, FirstPagePinRulesOfEveryType) {
    const PinCase cases[] = {
        {kDip, 15, 120},
        {kDip, 16, 0},
        {kSip, 1, 0},
        {kPlcc, 4, 129},
        {kPlcc, 5, 129},
        {kPlcc, 6, 121},
        {kPlcc, 7, 121},
        {kPlcc, 8, 0},
        {kPlcc, 10, 121},
        {kPinGridArray, 19, 122},
        {kPinGridArray, 20, 0},
        {kZigzagGridArray, 16, 122},
        {kZigzagGridArray, 24, 123},
        {kZigzagGridArray, 28, 0},
        {kZigzagGridArray, 21, 123},
        {kDConnector, 1, 126},
        {kDConnector, 9, 0},
        {kDConnector, 10, 127},
        {kDilConnector, 9, 128},
        {kDilConnector, 10, 0},
        {kFingerConnector, 1, 126},
        {kFingerConnector, 2, 0},
        {kToSeries, 1, 126},
        {kToSeries, 3, 0},
    };
    for (const PinCase& c : cases)
        EXPECT_EQ(CheckFirstPagePins(c.Type, c.Pins).value_or(0), c.Message) << c.Type << " with " << c.Pins;
}

TEST(PackageChecks, BottomRowOfAPinGridArray) {
    EXPECT_FALSE(CheckBottomRowPins(20, 6));
    EXPECT_EQ(CheckBottomRowPins(20, 7), kMsgPgaShape);
    EXPECT_EQ(CheckBottomRowPins(10, 4), kMsgPgaShape);  // before the pin count is looked at
    // A bottom row of 5 needs 4 * 5 - 4 = 16 pads, which 19 pins can fill, so the shape passes and
    // the minimum count refuses.
    EXPECT_EQ(CheckBottomRowPins(19, 5), kMsgPgaMinimumPins);
}

TEST(PackageChecks, ToPadsFitOneTurnAndTheProposedStepPasses) {
    PackageParams params;
    params.PinCount = 8;
    params.PadAngleStep = 45;
    EXPECT_EQ(CheckTOPackage(params), kMsgToShape);  // no radius taken yet
    params.PadCircleRadius = 100000;
    EXPECT_FALSE(CheckTOPackage(params));
    params.PadAngleStep = 46;
    EXPECT_EQ(CheckTOPackage(params), kMsgToShape);
    // 360/7 is shown and read back as 51.43, whose sevenfold is a hair above a turn.
    params.PinCount = 7;
    params.PadAngleStep = 51.43;
    EXPECT_FALSE(CheckTOPackage(params));
    // A step of 0 means none was chosen yet and gives an even division of the turn; a step already
    // set is kept.
    EXPECT_DOUBLE_EQ(ProposedPadAngle(0, 7), 360.0 / 7);
    EXPECT_DOUBLE_EQ(ProposedPadAngle(45, 7), 45);
}

TEST(PackageChecks, FieldRanges) {
    EXPECT_TRUE(AcceptPitch(2540000.08));  // one inch typed in millimetres, after the float scale
    EXPECT_TRUE(AcceptPitch(1));
    EXPECT_FALSE(AcceptPitch(0.4));
    EXPECT_FALSE(AcceptPitch(2541000));
    EXPECT_FALSE(AcceptOutline(440000000));
    EXPECT_TRUE(AcceptOutline(439999000));
    EXPECT_FALSE(AcceptOutline(0));
    EXPECT_TRUE(AcceptBottomRowPins(0.4));
    EXPECT_FALSE(AcceptBottomRowPins(100));
    EXPECT_FALSE(AcceptPadAngle(0.5));
    EXPECT_TRUE(AcceptPadAngle(360));
}

TEST(PackageChecks, NameIsCutBeforeItIsLookedUp) {
    // Leading blanks go before the cut to 15 characters; cutting first would leave only 13
    // letters. In the next case the X is character 16, and the blanks left at the end are trimmed
    // after the cut.
    EXPECT_EQ(KeptPackageName("  ABCDEFGHIJKLMNOPQRST "), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(KeptPackageName("DIP14          X"), "DIP14");
    EXPECT_EQ(KeptPackageName("   "), "");
}

TEST(PackageChecks, TrackingKeepsTheGridUntilNameTypeOrCountChange) {
    ParamMemory memory;
    EXPECT_TRUE(memory.TrackParamChanges("DIP14", kDip, 14));
    EXPECT_TRUE(memory.TrackParamChanges("DIP14", kDip, 14));
    // A changed call also stores the new values, which is why the same call repeated returns true.
    EXPECT_FALSE(memory.TrackParamChanges("DIP14", kDip, 16));
    EXPECT_TRUE(memory.TrackParamChanges("DIP14", kDip, 16));
    EXPECT_FALSE(memory.TrackParamChanges("DIP14", kSip, 16));
    EXPECT_FALSE(memory.TrackParamChanges("DIP16", kSip, 16));
}

}  // namespace
}  // namespace editor::wizards
