/*
 * Checks the geometry and text helpers used for drawing: angle and length of a vector, splitting
 * text into lines, the wording and position of entry labels, and text sizes written in the chosen
 * unit. The helpers for vectors, lines and labels work from their arguments alone, while the size
 * texts need settings whose units and defaults were set up first.
 */
#include "editor/workspace/drawing_math.h"

#include <gtest/gtest.h>

#include "editor/workspace/units.h"

namespace editor {
namespace {

TEST(DrawingMath, VectorAngleCoversEveryQuadrant) {
    const struct {
        double dx, dy, angle;
    } cases[] = {{0, 0, 90},    {0, -1, 270}, {-1, 0, 180}, {1, -1, 315},
                 {-1, -1, 225}, {1, 1, 45},   {-1, 1, 135}};
    // Degrees run counterclockwise from the positive x axis, so (1, 1) is 45 and (1, -1) is 315.
    // The zero vector has no direction and is given 90.
    for (const auto& c : cases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.angle, 1e-9) << c.dx << ',' << c.dy;
    EXPECT_DOUBLE_EQ(VectorLength(3, -4), 5);
}

TEST(DrawingMath, TextLinesSplitAtCrLfKeepingEmptyLines) {
    EXPECT_EQ(SplitTextLines("a\r\n\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(SplitTextLines("a\r\n"), (std::vector<std::string_view>{"a", ""}));
    EXPECT_EQ(SplitTextLines("a\nb"), (std::vector<std::string_view>{"a\nb"}));
}

TEST(DrawingMath, EntryLabelsByDomainAndPosition) {
    EXPECT_EQ(EntryLabelText(true, 5, "A1"), "#5(A1)");
    EXPECT_EQ(EntryLabelText(false, 5, "A1"), "5");

    const kernel::ExtentRec frame{0, 0, 1000, 1000};
    const struct {
        std::int32_t x, y;
        LabelPlacement at;
    } cases[] = {
        {1000, 500, {1010, 490, 0}},      // right of the centre: starts beyond the pin
        {0, 500, {-110, 490, 0}},         // left: ends before the pin
        {500, 0, {510, -110, 90000}},     // bottom edge: upright, below
        {500, 1000, {510, 1010, 90000}},  // top edge: upright, above
        {0, 0, {-110, -10, 0}},           // a corner is not strictly between
    };
    for (const auto& c : cases) {
        // The label is 100 long and 20 high with a gap of 10. At the right edge X is 1000 + 10 and
        // Y is 500 - 20 / 2 = 490; at the left edge X is 0 - 10 - 100 = -110. On the bottom edge
        // the text is turned, so its length counts downwards: Y is 0 - 10 - 100 = -110.
        const LabelPlacement at = PlaceEntryLabel(frame, c.x, c.y, 100, 20, 10);
        EXPECT_EQ(at.X, c.at.X) << c.x << ',' << c.y;
        EXPECT_EQ(at.Y, c.at.Y) << c.x << ',' << c.y;
        EXPECT_EQ(at.Angle, c.at.Angle) << c.x << ',' << c.y;
    }
    EXPECT_EQ(PlaceEntryLabel({}, 500, 0, 100, 20, 10).Angle, 0) << "no marked entry: nothing is turned";
}

TEST(DrawingMath, TextSizesInTheDisplayUnit) {
    EditorSettings settings;
    InitEditUnits(settings);
    ResetEditDefaults(settings, 0);
    settings.UnitIndex = kUnitMm;
    settings.EditTextSizes[17].CharHeight = 50000;
    const auto texts = TextSizeTexts(settings);
    ASSERT_EQ(texts.size(), 15U);
    EXPECT_EQ(texts[0], "3.000mm");
}

}  // namespace
}  // namespace editor
