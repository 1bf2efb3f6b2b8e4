/*
 * Checks which side of the package each pad is assigned to, and the side counts and outline
 * offsets computed from the same parameters. Assigning comes first: CountSidePads reads the sides
 * already stored in the table. Sides are compared as strings with one digit per pad, where 1 is
 * left, 2 right, 3 top, 4 bottom and 0 no side. Pad numbers start at 1, so tables have one row
 * more than there are pins.
 */
#include "editor/wizards/package/pad_sides.h"

#include <gtest/gtest.h>

#include <string>

namespace editor::wizards {
namespace {

// The sides of pads 1..n as digits.
std::string Sides(const PadTable& pads) {
    std::string text;
    for (std::size_t i = 1; i < pads.size(); ++i) text += static_cast<char>('0' + pads[i].PadSide);
    return text;
}

PadTable Assigned(std::int32_t type, std::int32_t n, std::int32_t orientation = kHorizontal) {
    PackageParams params;
    params.PackageType = type;
    params.PinCount = n;
    params.Orientation = orientation;
    PadTable pads(static_cast<std::size_t>(n) + 1);
    AssignPadSides(params, pads);
    return pads;
}

// An odd D connector puts the extra pad in its first row, 5 and 4 for 9 pins. PLCC goes round from
// the left side over bottom and right to the top, a quarter of the pins on each.
TEST(PadSides, GroupsAndOddEvenTypes) {
    const struct {
        std::int32_t Type, Pins, Orientation;
        const char* Sides;
    } cases[] = {
        {kDip, 14, 0, "22222221111111"},
        {kSip, 3, 0, "111"},
        {kPlcc, 8, 0, "11442233"},
        {kDConnector, 9, kVertical, "111112222"},
        {kDConnector, 9, kHorizontal, "444443333"},
        {kDilConnector, 6, kVertical, "121212"},
        {kDilConnector, 6, kHorizontal, "434343"},
        {kFingerConnector, 3, kHorizontal, "444"},
        {kFingerConnector, 3, kVertical, "111"},
        {kToSeries, 3, 0, "000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sides(Assigned(c.Type, c.Pins, c.Orientation)), c.Sides) << c.Type;
}

// The 36 pads split into rings of 20, 12 and 4. The outer ring divides as 6, 4, 6, 4, but the next
// one as 4, 2, 3, 3: inside, the corner between top row and left column counts as left.
TEST(PadSides, GridRingsFromTheBottomRowInwards) {
    PackageParams params;
    params.PackageType = kPinGridArray;
    params.BottomRowPins = 6;
    params.PinCount = 36;
    PadTable pads(37);
    ASSERT_TRUE(AssignGridSides(params, pads));
    EXPECT_EQ(Sides(pads),
              "444444"
              "2222"
              "333333"
              "1111"
              "4444"
              "22"
              "333"
              "111"
              "44"
              "3"
              "1");
}

// The rings of a 5 by 5 grid take 16 and 8 pads, and the single pad left in the centre counts as
// bottom row. A bottom row of 7 needs 4 * 7 - 4 = 24 pads for the outer ring alone, more than the
// 20 pins given.
TEST(PadSides, FilledOddGridIsAcceptedAndTooFewPinsRefused) {
    PackageParams params;
    params.PackageType = kPinGridArray;
    params.BottomRowPins = 5;
    params.PinCount = 25;
    PadTable pads(26);
    ASSERT_TRUE(AssignGridSides(params, pads));
    EXPECT_EQ(Sides(pads),
              "44444"
              "222"
              "33333"
              "111"
              "444"
              "2"
              "33"
              "11"
              "4");
    params.BottomRowPins = 7;
    params.PinCount = 20;
    EXPECT_FALSE(AssignGridSides(params, pads));
}

TEST(PadSides, ZigzagQuarters) {
    PackageParams params;
    params.PinCount = 20;
    PadTable pads(21);
    AssignZigzagSides(params, pads);
    EXPECT_EQ(Sides(pads),
              "44444"
              "22222"
              "33333"
              "11111");
}

TEST(PadSides, PlccTurnsItsRowPads) {
    PackageParams params;
    params.PackageType = kPlcc;
    params.PinCount = 8;
    PadTable pads(9);
    AssignPlccSides(params, pads);
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_EQ(pads[i].PadRotation, pads[i].PadSide >= kTopRow ? 90 : 0) << i;
}

TEST(PadSides, CountsOnlyWhatTheGeneratorReads) {
    PackageParams params;
    params.PackageType = kPlcc;
    params.PinCount = 12;
    PadTable pads = Assigned(kPlcc, 12);
    EXPECT_EQ(CountSidePads(params, pads).RowPadsMax, 3);
    params.PackageType = kDip;
    pads = Assigned(kDip, 12);
    const SideCounts dip = CountSidePads(params, pads);
    EXPECT_EQ(dip.SidePadCount[0], 6);
    EXPECT_EQ(dip.SidePadCount[1], 6);
    // RowPadsMax stays 0 for a DIP, which has pads on the left and right only; the PLCC above has
    // 12 / 4 = 3 in each row.
    EXPECT_EQ(dip.RowPadsMax, 0);
}

TEST(PadSides, OutlineOffsetsCentreTheOutline) {
    PackageParams params;
    params.PackageType = kDip;
    params.PinCount = 14;
    params.PadPitch = 100;
    params.RowPitch = 300;
    params.OutlineLength = 700;
    params.OutlineWidth = 251;
    // x: (300 - 251) / 2 = 24.5 -> 24; y: (700 - 600) / 2 = 50
    EXPECT_EQ(ComputeOutlineOffsets(params, {}).X, 24);
    EXPECT_EQ(ComputeOutlineOffsets(params, {}).Y, 50);
    // Halves go to the even neighbour on both sides of zero, so 24.5 and -24.5 give 24 and -24.
    params.OutlineWidth = 349;  // -(49 / 2) = -24.5 -> -24
    EXPECT_EQ(ComputeOutlineOffsets(params, {}).X, -24);
    params.PackageType = kPinGridArray;
    params.BottomRowPins = 6;
    params.OutlineWidth = 600;
    params.OutlineLength = 600;
    // -((600 - 5 * 300) / 2) = 450 and -((600 - 5 * 100) / 2) = -50
    EXPECT_EQ(ComputeOutlineOffsets(params, {}).X, 450);
    EXPECT_EQ(ComputeOutlineOffsets(params, {}).Y, -50);
    // No offset is computed for this type; the one passed in comes back.
    params.PackageType = kDConnector;
    EXPECT_EQ(ComputeOutlineOffsets(params, {7, 8}).X, 7);
}

}  // namespace
}  // namespace editor::wizards
