/*
 * Checks the shapes of the reference markers and the sizes they are drawn in. The index picks a
 * triangle or a circled cross; the corners are computed from the point and the size.
 */
#include "editor/workspace/reference_markers.h"

#include <gtest/gtest.h>

#include <limits>

namespace editor {
namespace {

TEST(ReferenceMarkers, TrianglesPointAtTheirPoint) {
    struct Case {
        int Index;
        std::array<std::int32_t, 6> Corners;
    };
    // Corners holds three x, y pairs, the marked point first. The body lies to the right, above or
    // to the left of it.
    const Case cases[] = {
        {0, {10, 20, 15, 25, 15, 15}},
        {1, {10, 20, 5, 25, 15, 25}},
        {2, {10, 20, 5, 25, 5, 15}},
    };
    for (const Case& c : cases) {
        const MarkerShape shape = ReferenceMarker(c.Index, 10, 20, 5);
        EXPECT_TRUE(shape.Triangle) << c.Index;
        EXPECT_EQ(shape.Corners, c.Corners) << c.Index;
    }
}

TEST(ReferenceMarkers, ReferencePointAndOriginAreCircledCrosses) {
    const MarkerShape plus = ReferenceMarker(3, 10, 20, 5);
    EXPECT_FALSE(plus.Triangle);
    // The radius is half the size in whole numbers: 5 gives 2. For size 1 the half would be 0, so
    // it is raised to 1.
    EXPECT_EQ(plus.Radius, 2);
    ASSERT_EQ(plus.Lines.size(), 2u);
    EXPECT_EQ(plus.Lines[0].X1, 10);
    EXPECT_EQ(plus.Lines[0].Y1, 25);
    EXPECT_EQ(plus.Lines[1].X2, 5);
    const MarkerShape cross = ReferenceMarker(kOriginMarker, 0, 0, 1);
    EXPECT_EQ(cross.Radius, 1) << "a radius never drops below one unit";
    EXPECT_EQ(cross.Lines[0].X1, -1);
    EXPECT_EQ(cross.Lines[0].Y2, -1);
}

TEST(ReferenceMarkers, SizesAndCornersStayWithin32Bits) {
    EXPECT_EQ(MarkerSize(100, true), 800);
    EXPECT_EQ(MarkerSize(100, false), 1600);
    EXPECT_EQ(MarkerSize(2540000, false), 40640000);
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // kMax - 10 + 1000 would overflow, so the corner stops at the limit.
    const MarkerShape shape = ReferenceMarker(0, kMax - 10, 0, 1000);
    EXPECT_EQ(shape.Corners[2], kMax);
}

// The arm is 32 times the first argument, and each flag halves it.
TEST(ReferenceMarkers, ACrossArmIsSmallerInTheLayoutModeAndWhenSmall) {
    EXPECT_EQ(CrossMarkerHalf(100, false, false), 3200);
    EXPECT_EQ(CrossMarkerHalf(100, true, false), 1600);
    EXPECT_EQ(CrossMarkerHalf(100, false, true), 1600);
    EXPECT_EQ(CrossMarkerHalf(100, true, true), 800);
}

}  // namespace
}  // namespace editor
