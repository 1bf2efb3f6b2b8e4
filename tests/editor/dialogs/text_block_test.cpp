/*
 * Checks the pitch reader at the edges of its range and the toggling of a dragged run of layer
 * rows.
 */
#include "editor/dialogs/text_block.h"

#include <gtest/gtest.h>

#include "editor/workspace/units.h"

namespace editor::dialogs {
namespace {

TEST(TextBlock, PitchBounds) {
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    // A comma counts as the decimal sign too.
    EXPECT_EQ(ReadPitch(settings, "0,5"), 50000);
    EXPECT_EQ(ReadPitch(settings, "25.4"), 2540000);
    EXPECT_FALSE(ReadPitch(settings, "0"));
    // 25.4 mm is still allowed; just above it is refused.
    EXPECT_FALSE(ReadPitch(settings, "25.41"));
    EXPECT_FALSE(ReadPitch(settings, "x"));
}

TEST(TextBlock, DraggedRowsToggleDownwardsOnly) {
    common::LayerTable layers{};
    layers[3].Flag = 1;
    // Rows count from 1, so rows 3 to 5 are indices 2 to 4.
    ToggleLayerRows(layers, 3, 5);
    EXPECT_EQ(layers[2].Flag, 1);
    EXPECT_EQ(layers[3].Flag, 0);
    EXPECT_EQ(layers[4].Flag, 1);
    EXPECT_EQ(layers[5].Flag, 0);
    ToggleLayerRows(layers, 5, 3);
    EXPECT_EQ(layers[4].Flag, 1);
    // Row 32 is the last; the rows past it are ignored.
    ToggleLayerRows(layers, 32, 40);
    EXPECT_EQ(layers[31].Flag, 1);
}

}  // namespace
}  // namespace editor::dialogs
